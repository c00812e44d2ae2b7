// Default providers of definition rows: what the public, "_I" and "_IS" infos of one property
// definition answer as their factory default. A fixed word (DefaultProvider), the word a
// function builds once through the datatype (UserFcnDefaultProvider, freed with the provider), or
// the datatype's own default (DataTypeDefaultProvider).
#pragma once

#include <memory>

#include "chart/framework/ClassDescription.h"
#include "host/tlox/COSDataType.h"

namespace gqutils {

class DefaultProvider {
  public:
    explicit DefaultProvider(tlox::COSValue fixed = {}) : fixed_(fixed) {}
    DefaultProvider(const DefaultProvider&) = delete;
    DefaultProvider& operator=(const DefaultProvider&) = delete;
    virtual ~DefaultProvider() = default;

    virtual tlox::COSValue getDefaultValue() { return fixed_; }

  private:
    tlox::COSValue fixed_;
};

class UserFcnDefaultProvider final : public DefaultProvider {
  public:
    UserFcnDefaultProvider(chart::framework::DefaultBuilder build, tlox::COSDataTypePtr type)
        : build_(std::move(build)), type_(type) {}
    ~UserFcnDefaultProvider() override;

    // Built on the first call and kept; an unregistered datatype raises std::logic_error.
    tlox::COSValue getDefaultValue() override;

  private:
    chart::framework::DefaultBuilder build_;
    tlox::COSDataTypePtr type_;
    tlox::COSDataType* builtBy_ = nullptr;  // set once built
    tlox::COSValue built_;
};

class DataTypeDefaultProvider final : public DefaultProvider {
  public:
    explicit DataTypeDefaultProvider(tlox::COSDataTypePtr type) : type_(type) {}
    // The datatype's own default; the null word while the datatype is not registered.
    tlox::COSValue getDefaultValue() override;

  private:
    tlox::COSDataTypePtr type_;
};

// The provider a definition row declares: its fixed word, its builder, or its datatype's default.
std::shared_ptr<DefaultProvider> makeDefaultProvider(const chart::framework::PropertyRecord& row);

}  // namespace gqutils
