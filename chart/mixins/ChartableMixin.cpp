// The data mixin Chartable: its class table (the channels are DataChannels.h's).
#include "chart/mixins/ChartableMixin.h"

#include "chart/framework/ClassDef.h"

namespace graphics::mixin {
namespace {

namespace fw = ::chart::framework;
using T = Chartable;
using ::chart::data::channelRows;
using ::chart::data::kRenamedOnDataPrimitive;

// Describes the Chartable class to the host in one static table: its package, the three chart
// primitives listed as allowed subclasses, the trace names, the properties and one method. Each
// channelRows call yields the rows of a whole channel, while the flag row binds straight to the
// RecomputeNeeded field, which starts on and is turned off once automatic X data has been
// computed. The functions below hand out this table, cast host objects to the class and register
// it. Names, types and words are what the host sees, so changing one changes the class for its
// users.
const fw::ClassDef<T> kChartable =
    fw::ClassDef<T>("Chartable", &graphics::mixin::getNamespace)
        .superclass(&fw::mixinSuperclassName)
        .allowedSubclass("vextal.graphics.chart.primitive.Line")
        .allowedSubclass("vextal.graphics.chart.primitive.Stem")
        .allowedSubclass("vextal.graphics.chart.primitive.Scatter")
        .answers(fw::traits{true, true})
        .logger("graphics::mixin::Chartable::gqclassgen")
        .source("chart/mixins/ChartableMixin")
        .traces({
            .constructor = {"__cdecl graphics::mixin::Chartable::Chartable(void)", 1794},
            .destructor = {"__cdecl graphics::mixin::Chartable::~Chartable(void)", 1820},
            .allocateInstance = {"void *__cdecl graphics::mixin::Chartable::COSInfo::allocateInstance(class "
                                 "tlox::COSInterface *)",
                                 1548},
            .deallocateInstance =
                {"void __cdecl graphics::mixin::Chartable::COSInfo::deallocateInstance(class "
                 "tlox::COSInterface *,void *)",
                 1559},
            .setup = {"void __cdecl graphics::mixin::Chartable::Setup(class tlox::COSInterfacePtr)", 1859},
            .applyingDefaults = {"void __cdecl graphics::mixin::Chartable::ApplyingDefaults(class "
                                 "tlox::COSInterfacePtr)",
                                 1931},
            .defaultsApplied = {"void __cdecl graphics::mixin::Chartable::DefaultsApplied(class "
                                "tlox::COSInterfacePtr,bool)",
                                1958},
            .creationComplete = {"void __cdecl graphics::mixin::Chartable::CreationComplete(class "
                                 "tlox::COSInterfacePtr)",
                                 1986},
        })
        .constructor<gqutils::PublicConstructorAccess>()
        .rows(channelRows<T::XChannel>(kChartableXWords, kRenamedOnDataPrimitive))
        .rows(channelRows<T::YChannel>(kChartableWords, kRenamedOnDataPrimitive))
        .rows(channelRows<T::ZChannel>(kChartableWords))  // Z: no rename rule
        .property<fw::Internal<&T::RecomputeNeeded>>(
            "RecomputeNeeded", fw::type{"vextal.graphics.datatype.on_off"}, fw::getAccess{2},
            fw::setAccess{2}, fw::word{0xF4C}, fw::defaultFrom{&fw::defaults::on})
        .method<&T::resetDataCacheProperties>("resetDataCacheProperties", fw::hidden,
                                              fw::placeholderDescription);

}  // namespace

// The table has static storage, so the reference stays good after the call. Ask for it only once
// static initialization is over, since the table is itself a namespace-scope object.
const chart::framework::ClassDescription& Chartable::definition() {
    return kChartable;
}

// The answer is a plain pointer that keeps nothing alive: test it for null, and do not hold it
// beyond the life of the host object.
Chartable* asChartable(tlox::COSInterfacePtr object) {
    return fw::castTo<Chartable>(object.get());
}

void registerChartableClass() {
    fw::registerClass<Chartable>();
}

}  // namespace graphics::mixin
