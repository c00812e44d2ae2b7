// A context with one data mixin (Chartable or Chartable2D) registered, a host object of it, and
// helpers to set and read its properties through the host and to build and read data values.
#pragma once

#include <string>
#include <vector>

#include "chart/framework/ClassLookup.h"
#include "host/gqdatatypes/GraphicsDatatypes.h"
#include "host/gqscene/DataPrimitive.h"
#include "host/gqscene/NonNumericConversion.h"
#include "host/gqutils/Mixin.h"
#include "host/gqutils/WebPropertySetCheck.h"
#include "host/tlox/COSClient.h"
#include "host/tlox/ObjectManager.h"
#include "host/tlox/ScriptClass.h"
#include "tests/support/DataValues.h"
#include "tests/support/HostFixture.h"

namespace testing_support {

using graphics::datatype::AnyData;
using graphics::datatype::VectorData;

// Gives the tests of one data mixin a new object each time and routes their sets and gets through
// the host's property infos, the way a client would reach them. SetUp registers the class, looks
// it up, constructs the object and only then clears the host's records, so a test sees the notices
// and calls that it caused itself. Notices are flattened to text, the property name followed by
// its two flags, as in "XData:TF". A derived fixture supplies registerClass, which has to make the
// class findable before the lookup.
inline std::vector<std::string> noticeNames() {
    std::vector<std::string> out;
    for (const auto& n : host::postSetNotices().items())
        out.push_back(n.property + (n.first ? ":T" : ":F") + (n.second ? "T" : "F"));
    return out;
}

template <class Mixin>
class DataMixinFixture : public HostFixture {
  protected:
    void SetUp() override {
        HostFixture::SetUp();
        registerClass();
        cls = chart::framework::getClassPtr<Mixin>();
        // A fatal failure leaves SetUp at this point, so construct is not run with a null class.
        ASSERT_NE(cls, nullptr);
        object = construct(cls);
        clearRecords();
    }
    void TearDown() override {
        // Both resets undo settings held by the host rather than by the fixture, so a functor or
        // conversion installed by one test does not reach the next.
        host::resetCheckWebPropertySetSupportFunctor();
        host::resetNonNumericConversions();
        object.reset();
        HostFixture::TearDown();
    }
    virtual void registerClass() = 0;

    static void clearRecords() {
        host::postSetNotices().clear();
        host::webPropertySetChecks().clear();
        host::nonNumericCalls().clear();
    }
    static tlox::COSInterfacePtr construct(tlox::COSClass* of) {
        // The array is freed on return; the caller keeps the element through its own handle.
        matrix::unique_array array(omConstructObjectWithClient(of, 0, nullptr, COSGetPublicClient()));
        return omGetArrayElement(array.get(), 0);
    }
    // A host-language class deriving from the mixin and, when asked, from the data primitive.
    tlox::COSClass* scriptSubclass(bool dataPrimitive) {
        // The name depends on the flag, so one test can define both variants without a clash.
        host::ScriptClassDef def{
            "demo", dataPrimitive ? "DataChart" : "PlainChart", {cls->getName().str()}, {}, {}};
        if (dataPrimitive) {
            // The data primitive's class is brought into being before its name is listed as a
            // superclass.
            graphics::primitive::Data::getClassInstance();
            def.superclasses.push_back(graphics::primitive::kDataClass);
        }
        return host::defineScriptClass(def);
    }

    tlox::COSPropInfo* info(const char* name) {
        PropInfoPtr p = cls->findPropInfo(tlox::internal::makeInterned(name));
        EXPECT_TRUE(!!p) << name;
        return p.get();
    }
    void set(const char* name, tlox::COSValue value, const tlox::COSInterfacePtr& on) {
        on->setProperty(COSGetPublicClient(), info(name), value);
    }
    void set(const char* name, tlox::COSValue value) { set(name, value, object); }
    void setData(const char* name, const AnyData& value) { set(name, tlox::COSValue::fromPointer(&value)); }
    // The value carries the address of the local parameter, valid only until this call returns, so
    // a setter has to copy the byte. The same holds for the data passed by setData.
    void setMode(const char* name, std::uint8_t mode) { set(name, tlox::COSValue::fromPointer(&mode)); }
    tlox::COSValue get(const char* name, const tlox::COSInterfacePtr& on) {
        return on->getProperty(COSGetPublicClient(), info(name));
    }
    tlox::COSValue get(const char* name) { return get(name, object); }
    // The array that a data or cache property's get refers to, described.
    std::string read(const char* name) {
        const tlox::COSValue v = get(name);
        // A value that holds nothing reads "empty", which keeps it apart from an array without
        // elements, described by its size and class.
        if (v.isEmpty()) return "empty";
        return describe(*v.as<const graphics::datatype::ArrayBase>());
    }
    Mixin& lib() { return lib(object); }
    // The object must belong to the mixin's class or a subclass, because the cast result is
    // dereferenced at once.
    static Mixin& lib(const tlox::COSInterfacePtr& on) { return *chart::framework::castTo<Mixin>(on.get()); }

    tlox::COSClass* cls = nullptr;
    tlox::COSInterfacePtr object;
};

}  // namespace testing_support
