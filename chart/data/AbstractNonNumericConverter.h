// The library object of a vextal.graphics.data.AbstractNonNumericConverter, its class table (a
// hidden, abstract, host-level handle class whose host-language subclasses convert a channel's
// non-numeric values and back), and the call of a converter's own makeNumeric through which
// data properties convert a channel's values.
#pragma once

#include "chart/framework/ClassDescription.h"
#include "host/tlox/COSInterface.h"
#include "host/zq/matrix.h"

namespace graphics::data {

class AbstractNonNumericConverter {
  public:
    explicit AbstractNonNumericConverter(tlox::COSInterface* self) : self_(self) {}
    AbstractNonNumericConverter(const AbstractNonNumericConverter&) = delete;  // one per host object
    AbstractNonNumericConverter& operator=(const AbstractNonNumericConverter&) = delete;

    // The abstract methods makeNumeric and makeNonNumeric; no superclass, property or allowed
    // subclass (chart::framework::HostLevelClassInfo).
    static const ::chart::framework::ClassDescription& definition();

    tlox::COSInterfacePtr strongSelf() const { return tlox::COSInterfacePtr(self_); }

  private:
    // The host object owns this library object and outlives it: a weak reference by nature.
    tlox::COSInterface* self_;
};

// Calls makeNumeric of the converter's own class with the data (which stay the caller's) and
// returns its output. Null when the method gave no output: no conversion was made, and the
// caller treats the data as not converted.
matrix::unique_array callMakeNumeric(const AbstractNonNumericConverter& converter, const zqArray* data);

// The library object of a live object of vextal.graphics.data.AbstractNonNumericConverter (or
// of a subclass), or null.
AbstractNonNumericConverter* asAbstractNonNumericConverter(tlox::COSInterfacePtr ref);

}  // namespace graphics::data
