// Default providers of definition rows.
#include "chart/framework/definitions/DefaultProviders.h"

#include <stdexcept>

namespace gqutils {

// Answers a property's default from the source that makeDefaultProvider picks for its row. A built
// value stays owned by its provider and goes back to the datatype that built it, so callers must
// neither free it nor outlive the provider with it.
UserFcnDefaultProvider::~UserFcnDefaultProvider() {
    if (builtBy_) builtBy_->destroyInternal(built_);
}

tlox::COSValue UserFcnDefaultProvider::getDefaultValue() {
    if (builtBy_) return built_;
    tlox::COSDataType* type = tlox::COSDataTypePtrHelper::getObject(type_);
    if (!type)
        throw std::logic_error("the datatype of a definition row is registered before its default is asked");
    built_ = build_(type);
    // Set only after the builder returns: if it throws, the next call builds again and the
    // destructor frees nothing.
    builtBy_ = type;
    return built_;
}

tlox::COSValue DataTypeDefaultProvider::getDefaultValue() {
    const tlox::COSDataType* type = tlox::COSDataTypePtrHelper::getObject(type_);
    return type ? type->getDefaultValue() : tlox::COSValue();
}

std::shared_ptr<DefaultProvider> makeDefaultProvider(const chart::framework::PropertyRecord& row) {
    const tlox::COSDataTypePtr type(row.datatype);
    // A fixed word wins over a builder.
    if (row.fixedWord) return std::make_shared<DefaultProvider>(*row.fixedWord);
    if (row.buildDefault) return std::make_shared<UserFcnDefaultProvider>(row.buildDefault, type);
    return std::make_shared<DataTypeDefaultProvider>(type);
}

}  // namespace gqutils
