// The host array API's change of column count.
#include "host/zq/zqResize.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>
#include <stdexcept>

namespace {

// Element-major slots of a cell or struct array: one per element (per field for structs).
std::size_t slotsPerElement(const zqArray* a) {
    // A struct array without fields has no slots at all, whatever its element count.
    return a->classId == zqSTRUCT_CLASS ? a->storage->fieldNames.size() : 1;
}

// A storage of its own for `a`, a copy of the shared one (plain data copied, elements duplicated).
void ownStorage(zqArray* a) {
    // A sole owner needs no copy, and zqSetN then changes the storage in place.
    if (a->storage.use_count() <= 1) return;
    const zq::Storage& shared = *a->storage;
    auto own = std::make_shared<zq::Storage>();
    if (shared.dataBytes) {
        own->data = std::malloc(shared.dataBytes);
        if (!own->data) throw std::bad_alloc();
        std::memcpy(own->data, shared.data, shared.dataBytes);
        own->dataBytes = shared.dataBytes;
    }
    own->fieldNames = shared.fieldNames;
    own->objects = shared.objects;
    own->elements.reserve(shared.elements.size());
    // The elements are duplicated, not just their pointers, because zqSetN destroys the slots it
    // cuts off and would otherwise free elements that the other arrays still hold. Empty slots
    // stay null.
    for (const zqArray* e : shared.elements) own->elements.push_back(e ? zqDuplicateArray(e) : nullptr);
    // Replaced last, so that an allocation that throws above leaves `a` on the shared storage.
    a->storage = std::move(own);
}

void resizeData(zq::Storage& s, std::size_t bytes) {
    if (bytes == s.dataBytes) return;
    // The zeroed block is what makes the new columns zero; a size of 0 leaves no block.
    void* block = bytes ? std::calloc(bytes, 1) : nullptr;
    if (bytes && !block) throw std::bad_alloc();
    // Skipped when nothing is kept, since either pointer may then be null.
    if (const std::size_t kept = std::min(bytes, s.dataBytes)) std::memcpy(block, s.data, kept);
    std::free(s.data);
    s.data = block;
    s.dataBytes = bytes;
}

}  // namespace

void zqSetN(zqArray* a, zqIndex n) {
    if (a->sparse) throw std::invalid_argument("zqSetN: sparse arrays keep their own column layout");
    const zqIndex m = zqGetM(a);
    const zqIndex count = m * n;
    const zqIndex before = zqGetNumberOfElements(a);
    // With equal counts only the dimensions change and shared data stay shared: 2-by-3-by-2 set to
    // 6 columns has 12 elements before and after.
    if (count != before) {
        ownStorage(a);
        zq::Storage& s = *a->storage;
        if (s.data || s.dataBytes) {
            // The element size comes from the block itself: 2-by-3 doubles hold 48 bytes, 48 / 6
            // is 8, and 5 columns need 8 * 10 = 80. With no elements before, it comes from the
            // class, doubled for complex data.
            resizeData(s, before ? s.dataBytes / before * count : zqGetElementSize(a) * (a->complex ? 2 : 1) * count);
        } else if (a->classId == zqOBJECT_CLASS) {
            s.objects.resize(count);
        } else if (a->classId == zqCELL_CLASS || a->classId == zqSTRUCT_CLASS) {
            const std::size_t slots = count * slotsPerElement(a);
            // Must run before the resize, which drops the pointers without freeing what they point
            // to.
            for (std::size_t i = slots; i < s.elements.size(); ++i) zqDestroyArray(s.elements[i]);
            s.elements.resize(slots, nullptr);
        } else if (count) {
            resizeData(s, zqGetElementSize(a) * (a->complex ? 2 : 1) * count);
        }
    }
    a->dims = {m, n};
}
