// The library's entry points: registration count, registrar, data package and metadata.
#include "chart/chartutil/ChartApp.h"

#include <string>
#include <utility>
#include <vector>

#include "chart/chartutil/RegisterGeneratedTLOXClasses.h"
#include "chart/data/AbstractDataSource.h"
#include "chart/data/AbstractNonNumericConverter.h"
#include "chart/framework/HostArrayRoutines.h"
#include "chart/framework/HostLevelClassInfo.h"
#include "chart/framework/Namespaces.h"
#include "chart/framework/PerContextCell.h"
#include "host/foundation/diag/Diagnostics.h"
#include "host/gqdatatypes/RegisterNamespace.h"
#include "host/gqscene/MetaDataRegistry.h"
#include "host/gqutils/GQUtilsLibrary.h"
#include "host/tlox/COSPackage.h"

namespace chart {
namespace {

constexpr const char* kDataPackage = "vextal.graphics.data";
constexpr const char* kLineClass = "vextal.graphics.chart.primitive.Line";
constexpr const char* kSurfaceClass = "vextal.graphics.chart.primitive.Surface";

const char* describeDataNamespace(const char*) { return "The data namespace"; }
const char* describeDataNamespaceDetails(const char*) { return "No details"; }

// Marks a class as data-annotatable; appends without looking for an earlier entry.
void dataAnnotatableMetaDataProvider(gq::MetaData& metaData) {
    metaData.emplace_back("isDataAnnotatable", gq::MetaDataValue(true));
}

gq::MetaDataProvider metaDataProvider() { return gq::MetaDataProvider(&dataAnnotatableMetaDataProvider); }

// The registrar of the current context, or of the process when class objects are process-wide.
// A registrar whose constructor throws is not kept, so the next initialisation tries again.
void ensureRegistrar() {
    if (!omGetTloxUsingVRK()) {
        static const RegisterGeneratedTLOXClasses processRegistrar;
        return;
    }
    if (PerContextCell<RegisterGeneratedTLOXClasses>::find()) return;
    PerContextCell<RegisterGeneratedTLOXClasses>::get();  // constructing it registers
}

// Adds the class to the data package unless the package holds one of its name already (for
// example one the host registered).
void addDataClassOnce(tlox::COSPackage& package, const framework::ClassDescription& description) {
    const tlox::COSInterned name = internName(description.shortName);
    if (tlox::COSClassPtrHelper::getObject(package.findClass(name, 0))) return;
    package.addClassInfo(new framework::HostLevelClassInfo(description), 0, 2);
    package.findClass(name, 0);  // looked up once more, as after every class registration
}

// The one-time step of a context: the chart package, the data package and its two classes.
void registerPackagesOnce(RegInit& record) {
    if (record.registered) return;
    record.registered = true;  // set first: a failure below is never retried in this context
    graphics::chart::getNamespace();
    const tlox::COSInterned dataName = internName(kDataPackage);
    tlox::COSPackage* data = tlox::COSPackage::getNamespace(dataName);
    if (!data)
        data = graphics::datatype::register_namespace(kDataPackage, describeDataNamespace, describeDataNamespaceDetails);
    addDataClassOnce(*data, graphics::data::AbstractDataSource::definition());
    addDataClassOnce(*data, graphics::data::AbstractNonNumericConverter::definition());
}

}  // namespace

RegInit& getRegInit() { return PerContextCell<RegInit>::get(); }

}  // namespace chart

void QZInitialize_libqvchart() {
    chart::RegInit& record = chart::getRegInit();
    ++record.count;  // first: the count rises even when a later step throws
    QZInitialize_gqutils();
    chart::ensureRegistrar();
    chart::registerPackagesOnce(record);
    gq::MetaDataRegistry::insertMetaData(chart::internName(chart::kLineClass), chart::metaDataProvider());
    gq::MetaDataRegistry::insertMetaData(chart::internName(chart::kSurfaceClass), chart::metaDataProvider());
}

void QZTerminate_libqvchart() {
    chart::RegInit& record = chart::getRegInit();
    --record.count;
    if (record.count < 0) {
        if (foundation::core::diag::fatalChecksEnabled())
            foundation::core::diag::terminate("getRegInit().count >= 0", "chart/chartutil/ChartApp", 125,
                                              "void __cdecl QZTerminate_libqvchart(void)");
        record.count = 0;  // an unmatched terminate never leaves the count below zero
    } else if (record.count == 0) {
        QZTerminate_gqutils();
    }
    gq::MetaDataRegistry::removeMetaData(chart::internName(chart::kLineClass), chart::metaDataProvider());
    gq::MetaDataRegistry::removeMetaData(chart::internName(chart::kSurfaceClass), chart::metaDataProvider());
}

void chart2Init(int, zqArray*[], int, const zqArray* const[]) {}
