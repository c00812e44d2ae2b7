// A test-only mixin: its class table.
#include "tests/chart/framework/TestChartable.h"

#include "chart/framework/ClassDef.h"

namespace testing_support {
namespace {

namespace fw = chart::framework;
using T = TestChartable;

// Shared by the XData and XData_I rows, so that the channel and its stored value keep the same
// type.
constexpr const char* kAnyData = "vextal.graphics.datatype.AnyData";

// Rows differ in where a value lives. Mode and Internal rows name a field directly, Stub rows go
// through the hand-written accessor pairs, and the Dependent rows XData and XDataSource name no
// member. XData_I reports its changes as XData. The default of RecomputeNeeded comes from
// defaults::on while its field starts at 1, so the two have to change together. XDataSource_I is
// listed twice, as a property and as a datatypeField, with asciiString both times.
const fw::ClassDef<T> kTestChartable =
    fw::ClassDef<T>("TestChartable", &graphics::mixin::getNamespace)
        .superclass(&fw::mixinSuperclassName)
        .allowedSubclass("vextal.graphics.chart.primitive.Line")
        .allowedSubclass("vextal.graphics.chart.primitive.Stem")
        .answers(fw::traits{true, false})
        .logger("testing_support::TestChartable::gqclassgen")
        .source("tests/chart/framework/TestChartable")
        .traces({
            .constructor = {"__cdecl testing_support::TestChartable::TestChartable(void)", 11},
            .destructor = {"__cdecl testing_support::TestChartable::~TestChartable(void)", 12},
            .allocateInstance = {"allocateInstance", 13},
            .deallocateInstance = {"deallocateInstance", 14},
            .setup = {"Setup", 15},
            .applyingDefaults = {"ApplyingDefaults", 16},
            .defaultsApplied = {"DefaultsApplied", 17},
            .creationComplete = {"CreationComplete", 18},
        })
        .property<fw::Dependent>("XData", fw::type{kAnyData}, fw::word{0x2B44})
        .property<fw::Mode<&T::XDataMode>>("XDataMode", fw::word{0xB4C})
        .property<fw::Stub<&T::getXDataImpl, &T::setXDataImpl>>(
            "XData_I", fw::type{kAnyData}, fw::word{0x24C}, fw::valueNotice, fw::reportsAs{"XData"})
        .property<fw::Stub<&T::getXDataCacheImpl, &T::setXDataCacheImpl>>(
            "XDataCache", fw::type{"vextal.graphics.datatype.VectorData"}, fw::setAccess{1}, fw::word{0x324})
        .property<fw::Dependent>("XDataSource", fw::type{"asciiString"}, fw::word{0x2F44})
        .property<fw::Mode<&T::XDataSourceMode>>("XDataSourceMode", fw::word{0x24C})
        .property<fw::Internal<&T::XDataSource_I>>("XDataSource_I", fw::type{"asciiString"}, fw::word{0x64C})
        .property<fw::Internal<&T::RecomputeNeeded>>(
            "RecomputeNeeded", fw::type{"vextal.graphics.datatype.on_off"}, fw::getAccess{2},
            fw::setAccess{2}, fw::word{0xF4C}, fw::defaultFrom{&fw::defaults::on})
        .method<&T::countCalls>("countCalls", fw::hidden, fw::outputs{"any"})
        .event("DataChanged")
        .datatypeField<&T::XDataSource_I>("asciiString");

}  // namespace

// The reference is to a file-level constant, so it stays valid after the call and for each later
// registration.
const chart::framework::ClassDescription& TestChartable::definition() {
    return kTestChartable;
}

// Call it after the test datatypes are registered, as the fixture does, and before the class is
// looked up.
void registerTestChartableClass() {
    chart::framework::registerClass<TestChartable>();
}

}  // namespace testing_support
