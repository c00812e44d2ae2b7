// Factory default initializers of the generated property infos (a default built once per
// property info and kept, and the BadInitialValue failure of a builder) and the shared base of
// the kinds that cache their default.
#pragma once

#include "chart/framework/ClassDescription.h"
#include "chart/framework/props/RecordPropInfo.h"

namespace gqutils {

// Dependent kind: the companion "<P>_I" (looked up once) that holds the value.
class DependentPropertyFactoryDefaultInitializer {
  public:
    virtual ~DependentPropertyFactoryDefaultInitializer() = default;

  protected:
    tlox::COSInterfacePtr companion_;
    bool lookedUp_ = false;
};

// Mode kind: the default mode, auto.
class ModePropertyFactoryDefaultInitializer {
  public:
    virtual ~ModePropertyFactoryDefaultInitializer() = default;

  protected:
    std::uint8_t defaultMode_ = 0;
};

// Stub and internal kinds: the built default, cached after the first successful build.
class InternalPropertyFactoryDefaultInitializer {
  public:
    // The built default is the datatype's internal copy: it is freed with the property info.
    virtual ~InternalPropertyFactoryDefaultInitializer();

  protected:
    // Builds the default on the first call (the record's builder, or the datatype's own
    // default copied for internal storage); any failure, a builder's own message-ID error
    // included, becomes "VEXTAL:gq:BadInitialValue" with the reported name. Nothing is cached
    // after a failure: the next request builds again.
    tlox::COSValue cachedDefault(const chart::framework::PropertyRecord& record,
                                 const tlox::COSDataTypePtr& type);

  private:
    tlox::COSValue default_;
    bool computed_ = false;
    tlox::COSDataType* type_ = nullptr;  // the datatype that built default_
};

// The common base of the stub, object and internal kinds: a property info built from its
// record whose default is the cached one, with nothing to do after a set.
template <class Kind>
class CachedDefaultPropInfo : public chart::framework::RecordPropInfo<Kind>,
                              public InternalPropertyFactoryDefaultInitializer {
  public:
    using chart::framework::RecordPropInfo<Kind>::RecordPropInfo;

    tlox::COSValue getDefaultValue() override { return cachedDefault(this->record_, this->getDataType()); }
    void afterSet(tlox::COSInterface*) override {}
};

}  // namespace gqutils

namespace chart::framework::defaults {
// The builder of an on/off property whose default is on.
tlox::COSValue on(tlox::COSDataType* type);
}  // namespace chart::framework::defaults
