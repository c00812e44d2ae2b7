// The data mixin graphics::mixin::Chartable: the X, Y and Z data of a chart object, each with
// its mode, numeric cache and data-source name, and the RecomputeNeeded flag of the automatic X
// data. Registered as "Chartable" of the host's graphics mixin package.
#pragma once

#include "chart/framework/MixinClass.h"
#include "host/gqdatatypes/GraphicsDatatypes.h"

namespace graphics::mixin {

class Chartable : public ::chart::framework::MixinClass<Chartable> {
  public:
    using AnyData = datatype::AnyData;
    using VectorData = datatype::VectorData;
    using AutoManual = datatype::AutoManual;
    using on_off = datatype::on_off;
    using ClientEnum = datatype::ClientEnum;

    static const ::chart::framework::ClassDescription& definition();

    // Typed accessors. A setter with client 0 writes the "_I" companion as the class's own
    // client; any other client writes the public property, whose mode becomes manual.
    virtual void setXData(const AnyData& value, ClientEnum client);
    virtual const AnyData& getXData() const;
    virtual void setXDataCache(const VectorData& value, ClientEnum client);
    virtual const VectorData& getXDataCache() const;
    virtual void setXDataSource(const char* value, ClientEnum client);
    virtual const char* getXDataSource() const { return XDataSource_I; }
    virtual void setYData(const AnyData& value, ClientEnum client);
    virtual const AnyData& getYData() const;
    virtual void setYDataCache(const VectorData& value, ClientEnum client);
    virtual const VectorData& getYDataCache() const;
    virtual void setYDataSource(const char* value, ClientEnum client);
    virtual const char* getYDataSource() const { return YDataSource_I; }
    virtual void setZData(const AnyData& value, ClientEnum client);
    virtual const AnyData& getZData() const;
    virtual void setZDataCache(const VectorData& value, ClientEnum client);
    virtual const VectorData& getZDataCache() const;
    virtual void setZDataSource(const char* value, ClientEnum client);
    virtual const char* getZDataSource() const { return ZDataSource_I; }
    virtual void setRecomputeNeeded(on_off value, ClientEnum client);
    virtual on_off getRecomputeNeeded() const { return RecomputeNeeded; }

    // Mode accessors: the getters read the byte, the setters write the mode property through
    // the host with the public client.
    AutoManual getXDataMode() const { return XDataMode; }
    AutoManual getXDataSourceMode() const { return XDataSourceMode; }
    AutoManual getYDataMode() const { return YDataMode; }
    AutoManual getYDataSourceMode() const { return YDataSourceMode; }
    AutoManual getZDataMode() const { return ZDataMode; }
    AutoManual getZDataSourceMode() const { return ZDataSourceMode; }
    void setXDataMode(AutoManual mode);
    void setXDataSourceMode(AutoManual mode);
    void setYDataMode(AutoManual mode);
    void setYDataSourceMode(AutoManual mode);
    void setZDataMode(AutoManual mode);
    void setZDataSourceMode(AutoManual mode);

    // The stub properties' accessors: a get answers a value referring to the field it read.
    tlox::COSValue getXDataImpl(const tlox::COSPropInfo*, tlox::COSClient*, tlox::COSInterface* object);
    void setXDataImpl(const tlox::COSPropInfo*, tlox::COSClient*, tlox::COSInterface* object,
                      tlox::COSValue value);
    tlox::COSValue getXDataCacheImpl(const tlox::COSPropInfo*, tlox::COSClient*, tlox::COSInterface* object);
    void setXDataCacheImpl(const tlox::COSPropInfo*, tlox::COSClient*, tlox::COSInterface*,
                           tlox::COSValue value);
    tlox::COSValue getYDataImpl(const tlox::COSPropInfo*, tlox::COSClient*, tlox::COSInterface* object);
    void setYDataImpl(const tlox::COSPropInfo*, tlox::COSClient*, tlox::COSInterface* object,
                      tlox::COSValue value);
    tlox::COSValue getYDataCacheImpl(const tlox::COSPropInfo*, tlox::COSClient*, tlox::COSInterface* object);
    void setYDataCacheImpl(const tlox::COSPropInfo*, tlox::COSClient*, tlox::COSInterface*,
                           tlox::COSValue value);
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

    // Fields, in declaration order.
    AnyData XData_I;
    AutoManual XDataMode = datatype::kAuto;
    VectorData XDataCache;
    char* XDataSource_I = nullptr;  // owned, in the "asciiString" internal form
    AutoManual XDataSourceMode = datatype::kAuto;
    AnyData YData_I;
    AutoManual YDataMode = datatype::kAuto;
    VectorData YDataCache;
    char* YDataSource_I = nullptr;
    AutoManual YDataSourceMode = datatype::kAuto;
    AnyData ZData_I = initialZData();
    AutoManual ZDataMode = datatype::kAuto;
    VectorData ZDataCache;
    char* ZDataSource_I = nullptr;
    AutoManual ZDataSourceMode = datatype::kAuto;
    on_off RecomputeNeeded = datatype::kOn;

  private:
    // Rebuilds X from Y while X is automatic and stale.
    void checkAutomaticX(tlox::COSInterface* object);
};

// The Chartable part of a live host object of the class (or of a class derived from it), or null.
Chartable* asChartable(tlox::COSInterfacePtr object);

// Registers the class into the host's graphics mixin package; called only by the registrar.
void registerChartableClass();

}  // namespace graphics::mixin
