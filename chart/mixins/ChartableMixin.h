// The data mixin graphics::mixin::Chartable: the X, Y and Z data of a chart object, each with
// its mode, numeric cache and data-source name, and the RecomputeNeeded flag of the automatic X
// data. Registered as "Chartable" of the host's graphics mixin package.
#pragma once

#include "chart/mixins/XYDataChannels.h"

namespace graphics::mixin {

// X and Y convert as dimensions 0 and 1 on every object of the class.
struct ChartableXYRule {
    static bool dimensionsOf(tlox::COSInterface*, XYDimensions& out) {
        out = {0, 1};
        return true;
    }
    // XData and YData answer nothing while a data primitive shows them renamed: the typed
    // getters read the companions.
    static constexpr bool kReadsCompanions = true;
    static constexpr bool kYStoreEmptiesXCache = true;
};

class Chartable : public XYDataChannels<Chartable, ChartableXYRule> {
  public:
    static const ::chart::framework::ClassDescription& definition();

    // Typed accessors of Z, as those of X and Y.
    virtual void setZData(const AnyData& value, ClientEnum client);
    virtual const AnyData& getZData() const;
    virtual void setZDataCache(const VectorData& value, ClientEnum client);
    virtual const VectorData& getZDataCache() const;
    virtual void setZDataSource(const char* value, ClientEnum client);
    virtual const char* getZDataSource() const { return ZDataSource_I; }

    AutoManual getZDataMode() const { return ZDataMode; }
    AutoManual getZDataSourceMode() const { return ZDataSourceMode; }
    void setZDataMode(AutoManual mode);
    void setZDataSourceMode(AutoManual mode);

    // The stub accessors of Z: converted as dimension 2, with no automatic data.
    tlox::COSValue getZDataImpl(const tlox::COSPropInfo*, tlox::COSClient*, tlox::COSInterface* object);
    void setZDataImpl(const tlox::COSPropInfo*, tlox::COSClient*, tlox::COSInterface* object,
                      tlox::COSValue value);
    tlox::COSValue getZDataCacheImpl(const tlox::COSPropInfo*, tlox::COSClient*, tlox::COSInterface* object);
    void setZDataCacheImpl(const tlox::COSPropInfo*, tlox::COSClient*, tlox::COSInterface*,
                           tlox::COSValue value);

    // Reads X, Y and Z (a pending automatic X is made, numeric values return to their
    // non-numeric form), then empties the three caches and marks a data primitive not dirty.
    void resetDataCacheProperties();

    // The starting Z data: a 1-by-0 double.
    static AnyData initialZData();

    // Fields of Z, after those of X and Y.
    AnyData ZData_I = initialZData();
    AutoManual ZDataMode = datatype::kAuto;
    VectorData ZDataCache;
    char* ZDataSource_I = nullptr;
    AutoManual ZDataSourceMode = datatype::kAuto;
};

// The Chartable part of a live host object of the class (or of a class derived from it), or null.
Chartable* asChartable(tlox::COSInterfacePtr object);

// Registers the class into the host's graphics mixin package; called only by the registrar.
void registerChartableClass();

}  // namespace graphics::mixin
