// The data mixin Chartable2D: its class table, the accessors of ExchangeXY and the dimension
// rule that ExchangeXY sets (the channels are DataChannels.h's).
#include "chart/mixins/ChartableMixin2D.h"

#include "chart/framework/ClassDef.h"

namespace graphics::mixin {
namespace {

namespace fw = ::chart::framework;
using T = Chartable2D;
using ::chart::data::channelRows;
using tlox::COSValue;

// Defines the two-dimensional data class for the host and decides which dimension each of its axes
// converts as. The table lists the X and Y channels, the recompute flag and the three ExchangeXY
// properties: the dependent public one, its mode and the stored ExchangeXY_I. Setters go through
// the host by property name, whereas the getters read the fields directly. When channel data is
// converted, dimensionOf looks up the Chartable2D part of the host object and swaps the two
// dimensions if the exchange is on.
constexpr const char* kOnOff = "vextal.graphics.datatype.on_off";

// No allowed subclass: the definition is the same whether graphics classes are sealed or not.
const fw::ClassDef<T> kChartable2D =
    fw::ClassDef<T>("Chartable2D", &graphics::mixin::getNamespace)
        .superclass(&fw::mixinSuperclassName)
        .answers(fw::traits{true, true})
        .logger("graphics::mixin::Chartable2D::gqclassgen")
        .source("chart/mixins/ChartableMixin2D")
        .traces({
            .constructor = {"__cdecl graphics::mixin::Chartable2D::Chartable2D(void)", 1502},
            .destructor = {"__cdecl graphics::mixin::Chartable2D::~Chartable2D(void)", 1528},
            .allocateInstance =
                {"void *__cdecl graphics::mixin::Chartable2D::COSInfo::allocateInstance(class "
                 "tlox::COSInterface *)",
                 1277},
            .deallocateInstance = {"void __cdecl graphics::mixin::Chartable2D::COSInfo::deallocateInstance("
                                   "class tlox::COSInterface *,void *)",
                                   1288},
            .setup = {"void __cdecl graphics::mixin::Chartable2D::Setup(class tlox::COSInterfacePtr)", 1561},
            .applyingDefaults = {"void __cdecl graphics::mixin::Chartable2D::ApplyingDefaults(class "
                                 "tlox::COSInterfacePtr)",
                                 1633},
            .defaultsApplied = {"void __cdecl graphics::mixin::Chartable2D::DefaultsApplied(class "
                                "tlox::COSInterfacePtr,bool)",
                                1660},
            .creationComplete = {"void __cdecl graphics::mixin::Chartable2D::CreationComplete(class "
                                 "tlox::COSInterfacePtr)",
                                 1688},
        })
        .constructor<gqutils::PublicConstructorAccess>()
        .rows(channelRows<T::XChannel>(kChartableXWords))
        .rows(channelRows<T::YChannel>(kChartableWords))
        .property<fw::Internal<&T::RecomputeNeeded>>("RecomputeNeeded", fw::type{kOnOff}, fw::getAccess{2},
                                                     fw::setAccess{2}, fw::word{0xF4C},
                                                     fw::defaultFrom{&fw::defaults::on})
        // ExchangeXY
        .property<fw::Dependent>("ExchangeXY", fw::type{kOnOff}, fw::word{0x2744})
        .property<fw::Mode<&T::ExchangeXYMode>>("ExchangeXYMode", fw::word{0x24C})
        .property<fw::Internal<&T::ExchangeXY_I>>("ExchangeXY_I", fw::type{kOnOff}, fw::word{0x64C})
        .method<&T::resetDataCacheProperties>("resetDataCacheProperties", fw::hidden,
                                              fw::placeholderDescription);

}  // namespace

// Hands out the one static table by reference, so callers share it and need no copy.
const chart::framework::ClassDescription& Chartable2D::definition() {
    return kChartable2D;
}

// --- typed accessors of ExchangeXY ---

void Chartable2D::setExchangeXY(datatype::on_off value, datatype::ClientEnum client) {
    // Both names are given because the public property is dependent and ExchangeXY_I holds the
    // value that getExchangeXY and the dimension rule read. They must match the names in the
    // table.
    fw::setPair<T, "ExchangeXY", "ExchangeXY_I">(*this, COSValue::fromByte(value), client);
}
void Chartable2D::setExchangeXYMode(datatype::AutoManual mode) {
    // Goes through the named property instead of assigning the ExchangeXYMode field, so the change
    // is made on the host's property road.
    fw::setMode<T, "ExchangeXYMode">(*this, mode);
}

// --- the dimension rule ---

bool Chartable2DChannelRule::dimensionOf(tlox::COSInterface* object, ::chart::data::Axis axis,
                                         int& dimension) {
    const Chartable2D* self = asChartable2D(tlox::COSInterfacePtr(object));
    // On this path `dimension` is left untouched, so a caller must check the answer before using
    // it.
    if (!self) return false;
    const int own = static_cast<int>(axis);
    // With the exchange on, X goes from 0 to 1 and Y from 1 to 0; otherwise each axis keeps its
    // own number. The formula holds for these two axes only, as an axis numbered 2 would give -1.
    // Any value other than kOff counts as on.
    dimension = self->getExchangeXY() != datatype::kOff ? 1 - own : own;
    return true;
}

// Called on each dimension lookup, where the null answer is what marks an object of another class.
Chartable2D* asChartable2D(tlox::COSInterfacePtr object) {
    return fw::castTo<Chartable2D>(object.get());
}

void registerChartable2DClass() {
    fw::registerClass<Chartable2D>();
}

}  // namespace graphics::mixin
