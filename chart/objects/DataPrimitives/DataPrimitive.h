// What the exported data primitives Data2D and Data3D share: classes over the host's data
// primitive graphics::primitive::Data (one object for the class and its scene parts) whose
// channels convert as dimensions 0, 1 and 2, keep no automatic data and are read through
// their companions; their own answers; the words of their channel rows and the head of their
// class tables.
#pragma once

#include <array>

#include "chart/data/ChannelRows.h"
#include "chart/framework/NamedClassDef.h"
#include "chart/framework/Namespaces.h"
#include "chart/framework/SceneClass.h"
#include "host/gqscene/DataPrimitive.h"

namespace graphics::chart::primitive {

// The typed getters read "<L>Data_I", so they answer while a subclass shows XData or YData
// under another name.
struct DataPrimitiveChannelRule {
    static bool dimensionOf(tlox::COSInterface*, ::chart::data::Axis axis, int& dimension) {
        dimension = static_cast<int>(axis);
        return true;
    }
    static constexpr bool readsCompanion(::chart::data::Axis) { return true; }
    static constexpr bool kAutomaticX = false;
    static constexpr bool kYStoreEmptiesXCache = false;
};

template <class T>
class DataPrimitiveClass : public ::chart::framework::SceneClass<T, graphics::primitive::Data> {
  public:
    // No property of a data primitive holds a child; the base is not asked.
    bool isChildProperty(const char*) const override { return false; }
    // The host's teardown leaves the object as it is.
    void Teardown(tlox::COSInterfacePtr) {}

    // Empty values of the X and Y channels' datatypes; the object is not changed.
    graphics::datatype::AnyData destroyXDataImpl() const { return {}; }
    graphics::datatype::VectorData destroyXDataCacheImpl() const { return {}; }
    graphics::datatype::AnyData destroyYDataImpl() const { return {}; }
    graphics::datatype::VectorData destroyYDataCacheImpl() const { return {}; }
};

// The words of every channel's rows, X, Y and Z alike.
inline constexpr ::chart::data::ChannelWords kDataPrimitiveWords{0x2BC4, 0x24C, 0x24C, 0x3A4,
                                                                 0x2FC4, 0x24C, 0x64C};

// The head of the class table of "vextal.graphics.chart.primitive.<Short>": the superclass Data,
// the three subclasses allowed while graphics classes are sealed, both class traits, the
// logger, source path and trace texts, and the public constructor. The channel rows and the
// method follow in the class's own table.
template <class T, ::chart::framework::PropertyName Short>
::chart::framework::ClassDef<T> dataPrimitiveClass(const std::array<const char*, 3>& allowedSubclasses) {
    namespace fw = ::chart::framework;
    auto def = fw::namedObjectClass<T, "graphics::chart::primitive", Short>(
        &graphics::chart::primitive::getNamespace);
    std::move(def).superclass(&fw::classNameOf<graphics::primitive::Data>);
    for (const char* allowed : allowedSubclasses) std::move(def).allowedSubclass(allowed);
    return std::move(def).answers(fw::traits{true, true});
}

}  // namespace graphics::chart::primitive

// The bases of the data primitive C that its X and Y channels stand on, made once in the
// library and exported with C: `extern template class QVCHART_EXPORT` in C's header, `template
// class` in its unit. C's own header adds the Z channel where it has one.
#define QVCHART_DATA_PRIMITIVE_BASES(instantiation, C)                                                     \
    instantiation ::chart::framework::HostClass<C, ::graphics::primitive::Data>;                           \
    instantiation ::chart::framework::SceneClass<C, ::graphics::primitive::Data>;                          \
    instantiation ::graphics::chart::primitive::DataPrimitiveClass<C>;                                     \
    instantiation ::chart::data::XYDataChannels<C, ::graphics::chart::primitive::DataPrimitiveChannelRule, \
                                                ::graphics::chart::primitive::DataPrimitiveClass<C>>
