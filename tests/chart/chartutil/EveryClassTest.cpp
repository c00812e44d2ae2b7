// Every class the library registers, and a host-language subclass of each mixin, as the host
// language meets them: constructed with name-value pairs from their own property tables, holding
// their factory defaults when new, and kept past the context that made them.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "chart/chartutil/ChartApp.h"
#include "host/gqdatatypes/GraphicsDatatypes.h"
#include "host/gqutils/GQHandle.h"
#include "host/tlox/COSClient.h"
#include "host/tlox/FundamentalTypes.h"
#include "host/tlox/ObjectManager.h"
#include "host/zq/matrix.h"
#include "tests/support/HostFixture.h"
#include "tests/support/MessageIdAssertions.h"
#include "tests/support/PropertyValues.h"
#include "tests/support/RegisteredClasses.h"

namespace testing_support {
namespace {

using tlox::internal::makeInterned;

tlox::COSInterfacePtr construct(tlox::COSClass* cls, std::vector<zqArray*> pairs = {}) {
    const matrix::unique_array made(omConstructObjectWithClient(cls, static_cast<int>(pairs.size()), pairs.data(),
                                                                COSGetPublicClient()));
    return omGetArrayElement(made.get(), 0);
}

tlox::COSClass* classNamed(const char* name) {
    return tlox::findClassByName(makeInterned(name));
}

tlox::COSPropInfo* propertyOf(tlox::COSClass* cls, const char* name) {
    return cls->findPropInfo(makeInterned(name)).get();
}

class EveryClass : public HostFixture {
  protected:
    void SetUp() override {
        HostFixture::SetUp();
        QZInitialize_libqvchart();
    }
    void TearDown() override {
        QZTerminate_libqvchart();
        HostFixture::TearDown();
    }
};

// The values given to a constructor are the values its object holds: arrays of a data value,
// texts and switches alike (read here as the property infos hand them out).
TEST_F(EveryClass, ConstructorPairsSetTheValuesGiven) {
    const matrix::unique_array xData(zqCreateString("XData")), xSource(zqCreateString("XDataSource")),
        exchange(zqCreateString("ExchangeXY")), abc(zqCreateString("abc")), no(zqCreateLogicalScalar(false)),
        yes(zqCreateLogicalScalar(true));
    matrix::unique_array grid(zqCreateDoubleMatrix(2, 2, zqREAL));
    for (int k = 0; k < 4; ++k) zqGetPr(grid.get())[k] = k + 1;
    tlox::COSClass* chartable = classNamed("vextal.graphics.mixin.Chartable");
    tlox::COSClass* chartable2D = classNamed("vextal.graphics.mixin.Chartable2D");
    ASSERT_NE(chartable, nullptr);
    ASSERT_NE(chartable2D, nullptr);
    const auto get = [](const tlox::COSInterfacePtr& object, const char* name) {
        return object->getProperty(COSGetPublicClient(), propertyOf(object->getClass(), name));
    };
    const std::vector<tlox::COSClass*> subclasses = mixinSubclasses({chartable});
    for (tlox::COSClass* cls : {chartable, subclasses.at(0)}) {
        SCOPED_TRACE(cls->getName().str());
        const tlox::COSInterfacePtr object = construct(cls, {xData.get(), grid.get(), xSource.get(), abc.get()});
        EXPECT_EQ(describeArray(get(object, "XData").as<const graphics::datatype::ArrayBase>()->getPtr()),
                  describeArray(grid.get()));
        EXPECT_STREQ(get(object, "XDataSource").as<const char>(), "abc");
    }
    for (const zqArray* value : {no.get(), yes.get()}) {
        const tlox::COSInterfacePtr object = construct(chartable2D, {exchange.get(), const_cast<zqArray*>(value)});
        EXPECT_EQ(get(object, "ExchangeXY").byte(), zqIsLogicalScalarTrue(value) ? 1 : 0);
    }
}

// For every property of every class and every kind of value, the constructor answers as a set
// after construction does: the same error, or objects that read the same in every property.
// Every property can be given as an array, and only the system's own identifiers come back.
TEST_F(EveryClass, ConstructorPairsAnswerAsASetAfterConstruction) {
    const std::vector<tlox::COSClass*> classes = classesToConstruct();
    ASSERT_GE(classes.size(), 14u);
    const SampleArrays values = sampleArrays(construct(classes.front()));
    std::vector<std::string> unsettable;
    for (tlox::COSClass* cls : classes) {
        const std::vector<tlox::COSPropInfo*> table = propertyTable(cls);
        for (tlox::COSPropInfo* info : table) {
            const std::string name = info->getName().str();
            const tlox::COSDataType* type = info->getDataType().resolve();
            if (type && !gqutils::GQHandle::takesHostArrays(type) &&
                !tlox::COSTypeRepository::getConversion(makeInterned("any"), info->getDataType().name()))
                unsettable.push_back(cls->getName().str() + "." + name);
            const matrix::unique_array nameArray(zqCreateString(name.c_str()));
            for (const auto& sample : values) {
                const zqArray* value = sample.second.get();
                SCOPED_TRACE(cls->getName().str() + "." + name + " = " + sample.first);
                tlox::COSInterfacePtr constructed;
                const std::string byConstructor =
                    raisedIdentifier([&] { constructed = construct(cls, {nameArray.get(), const_cast<zqArray*>(value)}); });
                const tlox::COSInterfacePtr set = construct(cls);
                const std::string bySet = raisedIdentifier(
                    [&] { gqutils::GQHandle::setPropertyFromArray(COSGetPublicClient(), set.get(), info, value); });
                EXPECT_EQ(byConstructor, bySet);
                EXPECT_TRUE(byConstructor == "<none>" || byConstructor.rfind("VEXTAL:", 0) == 0) << byConstructor;
                if (constructed && bySet == "<none>") {
                    EXPECT_EQ(readProperties(constructed, table), readProperties(set, table));
                }
            }
        }
    }
    EXPECT_EQ(unsettable, std::vector<std::string>{});
}

// Whether `value` is no value of the property's datatype: no word, a null address, an empty
// text, or a value that the host language reads as an empty array.
bool holdsNothing(const tlox::COSPropInfo& info, tlox::COSValue value) {
    if (value.isEmpty() || !value.pointer()) return true;
    const tlox::COSDataTypePtr type = info.getDataType();
    if (type.name().str() == "asciiString") return *value.as<const char>() == '\0';
    if (type.resolve() == tlox::anyType()) return zqIsEmpty(value.as<const zqArray>());
    if (tlox::COSTypeConversion* c = tlox::COSTypeRepository::getConversion(makeInterned("any"), type.name())) {
        const matrix::unique_array array(c->to(value).as<zqArray>());
        return !array || zqIsEmpty(array.get());
    }
    return false;
}

// A class's factory defaults and the values a new object holds are said in two places (the
// class table and the object's fields): for every stored "_I" value of every class they agree,
// by the property's datatype or as both no value.
TEST_F(EveryClass, NewObjectsHoldTheFactoryDefaultsOfTheirStoredValues) {
    // A new surface's edge lighting is its datatype's default; the fixed default the host reads
    // for it (none) differs, as it was laid down.
    const std::set<std::string> apart = {"EdgeLighting_I"};
    std::vector<std::string> compared, differing;
    for (tlox::COSClass* cls : classesToConstruct()) {
        const tlox::COSInterfacePtr object = construct(cls);
        for (tlox::COSPropInfo* info : propertyTable(cls)) {
            const std::string name = info->getName().str();
            const tlox::COSDataType* type = info->getDataType().resolve();
            if (name.size() < 3 || name.compare(name.size() - 2, 2, "_I") != 0 || !type || apart.count(name)) continue;
            const tlox::COSValue factory = info->getDefaultValue();
            if (factory.isEmpty()) continue;  // no default of its own: an object link
            const tlox::COSValue held = info->getValue(object.get());
            const std::string where = cls->getShortName().str() + "." + name;
            compared.push_back(where);
            if (!type->isEqual(factory, held) && !(holdsNothing(*info, factory) && holdsNothing(*info, held)))
                differing.push_back(where);
            info->releaseValue(object.get(), held);
        }
    }
    EXPECT_EQ(differing, std::vector<std::string>{});
    for (const char* row : {"Line.LineWidth_I", "SurfaceBrushable.AmbientStrength_I", "SurfaceBrushable.CData_I",
                            "Chartable.XData_I", "Data3D.ZDataSource_I"})
        EXPECT_NE(std::find(compared.begin(), compared.end(), row), compared.end()) << row;
}

// Dropping a context while its objects are held is allowed; the objects stay whole and free
// everything when they go, whichever context is current then.
TEST(EveryClassPastItsContext, ObjectsOutliveTheirContext) {
    host::setTloxUsingVRK(true);
    const ThrowingAsserts asserts;
    for (const bool anotherContextCurrent : {false, true}) {
        SCOPED_TRACE(anotherContextCurrent ? "another context current" : "no context current");
        std::vector<tlox::COSInterfacePtr> kept;
        std::vector<std::string> names;
        {
            host::Context made;
            made.makeCurrent();
            QZInitialize_libqvchart();
            for (tlox::COSClass* cls : classesToConstruct()) {
                kept.push_back(construct(cls));
                names.push_back(cls->getName().str());
                readProperties(kept.back(), propertyTable(cls));  // what is made on first read, too
            }
            QZTerminate_libqvchart();
        }
        ASSERT_GE(kept.size(), 14u);
        host::Context other;
        if (anotherContextCurrent) {
            other.makeCurrent();
            QZInitialize_libqvchart();
        }
        for (std::size_t k = 0; k < kept.size(); ++k) {
            EXPECT_EQ(kept[k]->getClass()->getName().str(), names[k]);
            EXPECT_FALSE(kept[k]->isDeleted()) << names[k];
            kept[k].reset();
        }
        if (anotherContextCurrent) QZTerminate_libqvchart();
    }
}

}  // namespace
}  // namespace testing_support
