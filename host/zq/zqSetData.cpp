// The host array API's hand-over of a data block.
#include "host/zq/zqSetData.h"

#include <cstdlib>
#include <stdexcept>

void zqSetDataAndSize(zqArray* a, void* data, zqIndex m, zqIndex n) {
    if (a->complex || a->sparse || !zqIsNumeric(a))
        throw std::invalid_argument("zqSetDataAndSize: the array must be real, full and numeric");
    if (!data && m * n != 0) throw std::invalid_argument("zqSetDataAndSize: no data for a nonempty matrix");
    // Both checks come before the old block is freed, so a refused call leaves the array as it was
    // and `data` still with the caller.
    std::free(a->storage->data);
    a->storage->data = data;
    a->storage->dataBytes = m * n * zqGetElementSize(a);
    a->dims = {m, n};
}
