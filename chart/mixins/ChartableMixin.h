// The data mixin graphics::mixin::Chartable: the X, Y and Z data of a chart object, each with
// its mode, numeric cache and data-source name, and the RecomputeNeeded flag of the automatic X
// data. Registered as "Chartable" of the host's graphics mixin package.
#pragma once

#include "chart/mixins/ChartableChannels.h"

namespace graphics::mixin {

// X, Y and Z convert as dimensions 0, 1 and 2 on every object of the class. XData and YData
// answer nothing while a data primitive shows them renamed, so the typed getters of X and Y
// read the companions; ZData has no rename rule and Z reads the public property.
struct ChartableChannelRule {
    static bool dimensionOf(tlox::COSInterface*, ::chart::data::Axis axis, int& dimension) {
        dimension = static_cast<int>(axis);
        return true;
    }
    static constexpr bool readsCompanion(::chart::data::Axis axis) { return axis != ::chart::data::Axis::Z; }
    static constexpr bool kAutomaticX = true;
    static constexpr bool kYStoreEmptiesXCache = true;
};

class Chartable
    : public ::chart::data::XYZDataChannels<Chartable, ChartableChannelRule, AutomaticXData<Chartable>> {
  public:
    static const ::chart::framework::ClassDescription& definition();
};

// The Chartable part of a live host object of the class (or of a class derived from it), or null.
Chartable* asChartable(tlox::COSInterfacePtr object);

// Registers the class into the host's graphics mixin package; called only by the registrar.
void registerChartableClass();

}  // namespace graphics::mixin
