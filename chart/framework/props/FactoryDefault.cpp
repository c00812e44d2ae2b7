// Factory default initializers of the generated property infos.
#include "chart/framework/props/FactoryDefault.h"

#include <stdexcept>

#include "chart/framework/SharedMessages.h"

namespace gqutils {
namespace {

// Supplies property defaults in the datatype's internal form. The first request builds the value,
// from the record's builder or by copying the datatype's own default; later requests get the same
// word back. The cache remembers which datatype built the value, because the destructor hands it
// back to that datatype to be freed.
tlox::COSValue datatypeDefault(tlox::COSDataType* type) {
    return type->copyInternal(type->getDefaultValue());
}

}  // namespace

InternalPropertyFactoryDefaultInitializer::~InternalPropertyFactoryDefaultInitializer() {
    if (computed_ && type_) type_->destroyInternal(default_);
}

tlox::COSValue InternalPropertyFactoryDefaultInitializer::cachedDefault(
    const chart::framework::PropertyRecord& record, const tlox::COSDataTypePtr& typePtr) {
    if (computed_) return default_;
    tlox::COSValue built;
    tlox::COSDataType* type = nullptr;
    try {
        type = tlox::COSDataTypePtrHelper::getObject(typePtr);
        if (!type) throw std::logic_error("the property's datatype is not registered");
        built = record.buildDefault ? record.buildDefault(type) : datatypeDefault(type);
    } catch (...) {
        const char* name = record.reportedName ? record.reportedName : record.name;
        chart::throwBadInitialValue(component_VEXTAL::catalog_gq::key_BadInitialValue(std::string(name)));
    }
    // These members are written only after the build has succeeded, so a failure leaves computed_
    // false and the destructor has nothing to free.
    default_ = built;
    type_ = type;
    computed_ = true;
    return default_;
}

}  // namespace gqutils

namespace chart::framework::defaults {
// The copy matters because cachedDefault's owner later passes the result to destroyInternal.
tlox::COSValue on(tlox::COSDataType* type) {
    return type->copyInternal(tlox::COSValue::fromByte(1));
}
}  // namespace chart::framework::defaults
