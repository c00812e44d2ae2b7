// A context with DataProperties and the test chart class registered, helpers to build objects of
// host-language subclasses (which may replace the overridable methods), to read and write the
// per-channel properties through the host, and to call the hidden methods.
#pragma once

#include <string>
#include <vector>

#include "chart/framework/ClassLookup.h"
#include "chart/mixins/DataAnnotatable/DataAnnotatable.h"
#include "chart/mixins/DataProperties/DataProperties.h"
#include "chart/objects/AnnotationData.h"
#include "host/tlox/COSClient.h"
#include "host/tlox/COSObject.h"
#include "host/tlox/ObjectManager.h"
#include "host/tlox/ScriptClass.h"
#include "tests/chart/mixins/DataProperties/TestDataChart.h"
#include "tests/support/DataValues.h"
#include "tests/support/HostFixture.h"

namespace testing_support {

using graphics::mixin::DataProperties;
using Owned = matrix::unique_array;

inline Owned row(std::vector<double> values) {
    Owned a(zqCreateDoubleMatrix(1, values.size(), zqREAL));
    for (std::size_t k = 0; k < values.size(); ++k) zqGetPr(a.get())[k] = values[k];
    return a;
}
inline Owned text(const char* t) {
    return Owned(zqCreateString(t));
}
inline Owned logical(bool v) {
    return Owned(zqCreateLogicalScalar(v));
}

class DataPropertiesFixture : public HostFixture {
  protected:
    void SetUp() override {
        HostFixture::SetUp();
        registerTestDataChartClass();
        chartClass = chart::framework::getClassPtr<TestDataChart>();
        ASSERT_NE(chartClass, nullptr);
    }
    void TearDown() override {
        objects.clear();
        HostFixture::TearDown();
    }

    // A new object of `cls`, linked as the line chart links its channels: X takes index data
    // from Y; the modes of X, Y and Z are kept by DataProperties.
    tlox::COSInterfacePtr make(tlox::COSClass* cls, bool linkLikeLine = true) {
        Owned array(omConstructObjectWithClient(cls, 0, nullptr, COSGetPublicClient()));
        tlox::COSInterfacePtr object = omGetArrayElement(array.get(), 0);
        if (linkLikeLine) {
            DataProperties& d = *graphics::mixin::asDataProperties(object);
            d.linkDataPropertyToChannel("XData", "X", "Y");
            d.setDataPropertyChannel("YData", "Y", true);
            d.setDataPropertyChannel("ZData", "Z", true);
        }
        objects.push_back(object);
        return object;
    }
    tlox::COSInterfacePtr make() { return make(chartClass); }
    // A host-language subclass of the test chart class (and of further classes).
    tlox::COSClass* subclass(const char* name, std::vector<host::ScriptMethodDef> methods,
                             std::vector<std::string> more = {}) {
        host::ScriptClassDef def{"demo", name, {chartClass->getName().str()}, std::move(methods), {}};
        for (auto& m : more) def.superclasses.push_back(m);
        return host::defineScriptClass(def);
    }
    static DataProperties& lib(const tlox::COSInterfacePtr& object) {
        return *graphics::mixin::asDataProperties(object);
    }

    static tlox::COSPropInfo* info(const tlox::COSInterfacePtr& object, const char* name) {
        PropInfoPtr p = object->getClass()->findPropInfo(tlox::internal::makeInterned(name));
        EXPECT_TRUE(!!p) << name;
        return p.get();
    }
    // The value of an array property, described; the host's copy is released.
    static std::string read(const tlox::COSInterfacePtr& object, const char* name) {
        tlox::COSPropInfo* p = info(object, name);
        const tlox::COSValue v = object->getProperty(COSGetPublicClient(), p);
        const std::string out = v.isEmpty() ? "empty" : describe(v.as<const zqArray>());
        p->releaseValue(object.get(), v);
        return out;
    }
    static int readMode(const tlox::COSInterfacePtr& object, const char* name) {
        return *object->getProperty(COSGetPublicClient(), info(object, name)).as<const std::uint8_t>();
    }
    static void set(const tlox::COSInterfacePtr& object, const char* name, const Owned& value) {
        object->setProperty(COSGetPublicClient(), info(object, name),
                            tlox::COSValue::fromPointer(value.get()));
    }
    static void setMode(const tlox::COSInterfacePtr& object, const char* name, std::uint8_t mode) {
        object->setProperty(COSGetPublicClient(), info(object, name), tlox::COSValue::fromPointer(&mode));
    }

    // Runs a hidden method with the given inputs (the object first, as an object array).
    struct Outputs {
        int count = 0;
        std::vector<Owned> values;
    };
    static Outputs call(tlox::COSClass* cls, const char* method, int nlhs, std::vector<zqArray*> inputs) {
        zqArray* out[2] = {nullptr, nullptr};
        Outputs result;
        result.count = nlhs;
        cls->findMethod(tlox::internal::makeInterned(method))
            ->invoke(COSGetPublicClient(), result.count, out, static_cast<int>(inputs.size()), inputs.data());
        for (zqArray* a : out) result.values.emplace_back(a);
        return result;
    }
    static Owned self(const tlox::COSInterfacePtr& object) { return Owned(omCreateTLOXScalar(object)); }

    // Counts the DataChanged events of an object.
    static void countDataChanged(const tlox::COSInterfacePtr& object, int& count) {
        static_cast<tlox::COSObject*>(object.get())
            ->addListener(
                tlox::internal::makeInterned("DataChanged"),
                [&count](tlox::COSInterface*, tlox::COSInterned, tlox::COSEventData*) { ++count; });
    }
    // The data-tip annotation mixin (and its event data), registered for a chart class that
    // also derives from it.
    static std::string dataAnnotatable() {
        graphics::chart::eventdata::registerAnnotationDataClass();
        graphics::chart::interaction::registerDataAnnotatableClass();
        return "vextal.graphics.chart.interaction.DataAnnotatable";
    }

    tlox::COSClass* chartClass = nullptr;
    std::vector<tlox::COSInterfacePtr> objects;
};

}  // namespace testing_support
