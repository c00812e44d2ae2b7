// The registration routines of the 26 chart datatypes.
#include "chart/datatypes/ChartDatatypeRegistration.h"

#include <memory>
#include <string>

#include "chart/framework/HostArrayRoutines.h"
#include "host/tlox/JavaTypeConversion.h"

namespace chart::datatypes {
namespace {

// Takes ownership of both converters and moves them into the repository under the same target
// name. The "any" entry is the one the data-tip checks look up, for instance when isValidDirection
// converts to TipDirectionType.
void addConversions(const std::string& fullName, std::unique_ptr<tlox::COSTypeConversion> fromAny,
                    std::unique_ptr<tlox::COSTypeConversion> fromText) {
    const tlox::COSInterned full = internName(fullName.c_str());
    tlox::COSTypeRepository::addConversion(tlox::internal::makeInterned("any"), full, std::move(fromAny));
    tlox::COSTypeRepository::addConversion(tlox::internal::makeInterned("asciiString"), full,
                                           std::move(fromText));
}

}  // namespace

template <class T>
requires ChartEnumeration<T>
void registerTypeConversions() {
    // Both converters below receive this one datatype object.
    graphics::datatype::GQTypedEnumStringType* type = getEnumType<T>();
    const std::string fullName = fullDatatypeName(EnumTraits<T>::shortName);
    EnumTraits<T>::registerInPackage(type);
    addConversions(fullName, std::make_unique<graphics::datatype::EnumValueQC<T>>(type),
                   std::make_unique<graphics::datatype::EnumValueSC<T>>(type));
    tlox::JavaTypeConversion::addConversion(
        internName(fullName.c_str()),
        graphics::datatype::GQTypedEnumStringType::createJavaConverter(type, fullName.c_str()));
}

// Both overloads share a name and an empty parameter list, so only the constraints choose between
// them.
template <class T>
requires std::derived_from<T, graphics::datatype::ArrayBase>
void registerTypeConversions() {
    tlox::COSDataType* type = ShapedArrayDataType<T>::getType();
    // Leaves before anything is registered, so a datatype is never left with conversions but no
    // package entry.
    if (!type) return;
    const std::string fullName = ShapedArrayDataType<T>::getDataTypeName();
    scribe::registerChartDatatype(type);
    addConversions(fullName, std::make_unique<ShapedArrayQC<T>>(), std::make_unique<ShapedArraySC<T>>());
    tlox::JavaTypeConversion::addConversion(
        internName(fullName.c_str()),
        graphics::datatype::ArrayBase::createJavaConverter(type, fullName.c_str()));
}

// The templates are defined in this source file only, so each type needs an explicit instantiation
// for callers elsewhere to link. The visibility column is not used here.
#define QVCHART_INSTANTIATE_ENUM_REGISTRATION_(Namespace, Name, Visibility) \
    template void registerTypeConversions<Namespace::Name>();
// A row added to the enumeration list is instantiated here without further edits.
QVCHART_CHART_ENUMERATIONS(QVCHART_INSTANTIATE_ENUM_REGISTRATION_)

#define QVCHART_INSTANTIATE_SHAPED_REGISTRATION_(Name) template void registerTypeConversions<scribe::Name>();
QVCHART_SHAPED_ARRAYS(QVCHART_INSTANTIATE_SHAPED_REGISTRATION_)

}  // namespace chart::datatypes
