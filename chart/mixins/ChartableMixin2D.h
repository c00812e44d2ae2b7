// The data mixin graphics::mixin::Chartable2D: the X and Y data of a two-dimensional chart
// object, each with its mode, numeric cache and data-source name, the RecomputeNeeded flag of
// the automatic X data and the ExchangeXY switch, under which X converts as dimension 1 and Y
// as dimension 0. Registered as "Chartable2D" of the host's graphics mixin package.
#pragma once

#include "chart/mixins/ChartableChannels.h"

namespace graphics::mixin {

// X and Y convert as dimensions 0 and 1, or 1 and 0 while ExchangeXY is on. The stub bodies
// read ExchangeXY from the host object they are given; one that holds no Chartable2D gets an
// empty value and stores nothing. The typed getters read the public properties.
struct Chartable2DChannelRule {
    static bool dimensionOf(tlox::COSInterface* object, ::chart::data::Axis axis, int& dimension);
    static constexpr bool readsCompanion(::chart::data::Axis) { return false; }
    static constexpr bool kAutomaticX = true;
    // A Y store leaves the X cache until the next X read rebuilds it.
    static constexpr bool kYStoreEmptiesXCache = false;
};

class Chartable2D
    : public ::chart::data::XYDataChannels<Chartable2D, Chartable2DChannelRule, AutomaticXData<Chartable2D>> {
  public:
    static const ::chart::framework::ClassDescription& definition();

    // Typed accessors of ExchangeXY, as those of X and Y.
    virtual void setExchangeXY(datatype::on_off value, datatype::ClientEnum client);
    virtual datatype::on_off getExchangeXY() const { return ExchangeXY_I; }

    datatype::AutoManual getExchangeXYMode() const { return ExchangeXYMode; }
    void setExchangeXYMode(datatype::AutoManual mode);

    // The class's own client (null while the class is not registered).
    tlox::COSClient* getPrivateClient() const { return classClient(); }

    // Fields of ExchangeXY, after those of X and Y.
    datatype::on_off ExchangeXY_I = datatype::kOff;
    datatype::AutoManual ExchangeXYMode = datatype::kAuto;
};

// The Chartable2D part of a live host object of the class (or of a class derived from it), or null.
Chartable2D* asChartable2D(tlox::COSInterfacePtr object);

// Registers the class into the host's graphics mixin package; called only by the registrar.
void registerChartable2DClass();

}  // namespace graphics::mixin
