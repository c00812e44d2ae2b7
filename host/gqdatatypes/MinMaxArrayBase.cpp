// Numeric data values with cached answers about their elements.
#include "host/gqdatatypes/MinMaxArrayBase.h"

#include "host/gqdatatypes/NumericReader.h"

namespace graphics::datatype {

bool MinMaxArrayBase::hasFinite() const {
    const zqArray* a = getPtr();
    const void* block = a ? zqGetData(a) : nullptr;
    if (!block) return false;  // no array, or no elements
    if (finiteFor_ != block) {
        hasFinite_ = NumericReader(a).hasFinite();
        finiteFor_ = block;
    }
    return hasFinite_;
}

}  // namespace graphics::datatype
