// The data mixin graphics::mixin::Chartable2D: the X and Y data of a two-dimensional chart
// object, each with its mode, numeric cache and data-source name, the RecomputeNeeded flag of
// the automatic X data and the ExchangeXY switch, under which X converts as dimension 1 and Y
// as dimension 0. Registered as "Chartable2D" of the host's graphics mixin package.
#pragma once

#include "chart/framework/MixinClass.h"
#include "host/gqdatatypes/GraphicsDatatypes.h"

namespace graphics::mixin {

class Chartable2D : public ::chart::framework::MixinClass<Chartable2D> {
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
    virtual void setRecomputeNeeded(on_off value, ClientEnum client);
    virtual on_off getRecomputeNeeded() const { return RecomputeNeeded; }
    virtual void setExchangeXY(on_off value, ClientEnum client);
    virtual on_off getExchangeXY() const { return ExchangeXY_I; }

    AutoManual getXDataMode() const { return XDataMode; }
    AutoManual getXDataSourceMode() const { return XDataSourceMode; }
    AutoManual getYDataMode() const { return YDataMode; }
    AutoManual getYDataSourceMode() const { return YDataSourceMode; }
    AutoManual getExchangeXYMode() const { return ExchangeXYMode; }
    void setXDataMode(AutoManual mode);
    void setXDataSourceMode(AutoManual mode);
    void setYDataMode(AutoManual mode);
    void setYDataSourceMode(AutoManual mode);
    void setExchangeXYMode(AutoManual mode);

    // The class's own client (null while the class is not registered).
    tlox::COSClient* getPrivateClient() const;

    // The stub properties' accessors. They read ExchangeXY from the host object they are given;
    // one that holds no Chartable2D gets an empty value and stores nothing.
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

    // Reads X and Y, then empties both caches and marks a data primitive not dirty.
    void resetDataCacheProperties();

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
    on_off RecomputeNeeded = datatype::kOn;
    on_off ExchangeXY_I = datatype::kOff;
    AutoManual ExchangeXYMode = datatype::kAuto;

  private:
    struct Dimensions {
        int x;
        int y;
    };
    // The conversion dimensions that the object's ExchangeXY gives, or none without an object.
    static bool dimensionsOf(tlox::COSInterface* object, Dimensions& out);
    void checkAutomaticX(tlox::COSInterface* object, const Dimensions& d);
};

// The Chartable2D part of a live host object of the class (or of a class derived from it), or null.
Chartable2D* asChartable2D(tlox::COSInterfacePtr object);

// Registers the class into the host's graphics mixin package; called only by the registrar.
void registerChartable2DClass();

}  // namespace graphics::mixin
