// The host graphics datatypes, their conversions with host arrays and their lookup by name.
#include "host/gqdatatypes/HostDatatypes.h"

#include <strings.h>

#include <cmath>
#include <memory>
#include <string>
#include <type_traits>
#include <unordered_map>

#include "host/gqdatatypes/EnumCache.h"
#include "host/gqdatatypes/EnumErrors.h"
#include "host/gqdatatypes/GQTypedEnumStringType.h"
#include "host/gqdatatypes/ValueDatatype.h"
#include "host/util/StringArray.h"
#include "host/util/Utf.h"

namespace graphics::datatype {
namespace {

using tlox::COSValue;

// "VEXTAL:gq:dt_conv:Matrix_to_<short name>:BadValue"; a blank in the name becomes '_'.
class BadValue : public resource_core::BaseMsgID {
  public:
    // component is static because it runs to build the argument of the base constructor, before
    // this object exists.
    explicit BadValue(std::string_view datatypeName) : BaseMsgID(component(datatypeName), "BadValue") {}

  private:
    // Keeps what follows the last '.'. A name without a dot is kept whole, because rfind then
    // gives npos and npos + 1 wraps to 0. So "vextal.graphics.datatype.UTF16String" gives
    // "UTF16String" and "double scalar" gives "double_scalar".
    static std::string component(std::string_view name) {
        std::string shortName(name.substr(name.rfind('.') + 1));
        for (char& c : shortName)
            if (c == ' ') c = '_';
        return "VEXTAL:gq:dt_conv:Matrix_to_" + shortName;
    }
};

using BadValueError = foundation::core::except::Exception<BadValue>;

// A missing string does not count as text here, so callers treat it like any other array that is
// not text.
bool isText(const zqArray* a) {
    return zqIsChar(a) || Vantorium::String::isNonMissingScalarText(a);
}

bool isRealNumbers(const zqArray* a) {
    return zqIsNumeric(a) && !zqIsComplex(a) && !zqIsSparse(a);
}

bool inUnitRange(double v) {
    return v >= 0.0 && v <= 1.0;  // NaN fails
}

// How one value type reads a host array (refusing what its datatype does not take) and writes
// itself as one.
template <class V>
struct Codec;

// A styled value reads a text as the style it names and writes a style as its text; the
// numbers are the kind's own (`readNumbers`, `writeNumbers`).
template <class V, class Rule>
struct StyledCodec {
    // Once the array is text, only style names are considered: '0.5' is refused, not parsed as a
    // number. Letter case is ignored and the first matching entry of rule.styles wins.
    static V read(const zqArray* a, const Rule& rule) {
        if (!isText(a)) return Codec<V>::readNumbers(a, rule);
        const std::string text = utils::getStdStringFromTextZqArray(a);
        for (const StyleText& s : rule.styles)
            if (strcasecmp(s.text, text.c_str()) == 0) return V(static_cast<typename V::Style>(s.style));
        refuseValue(rule.name);
    }
    // Numbers take precedence over the style. For a style, the first entry with that style
    // supplies the spelling, so a text read in another letter case, or through a later entry for
    // the same style, is written back in the table's form.
    static zqArray* write(const V& v, const Rule& rule) {
        if (v.hasNumbers()) return Codec<V>::writeNumbers(v, rule);
        for (const StyleText& s : rule.styles)
            if (s.style == static_cast<std::uint8_t>(v.getStyle())) return zqCreateString(s.text);
        // A style without an entry in the rule gives an empty text, not an error.
        return zqCreateString("");
    }
};

template <class Tag>
struct Codec<ScalarValue<Tag>> {
    using V = ScalarValue<Tag>;
    static constexpr const char* name = Tag::rule.name;
    static V read(const zqArray* a) { return StyledCodec<V, ScalarRule>::read(a, Tag::rule); }
    static zqArray* write(const V& v) { return StyledCodec<V, ScalarRule>::write(v, Tag::rule); }
    // Takes one real, dense element within the rule's range. refuseValue does not return, so v is
    // read only from an array that passed the first test.
    static V readNumbers(const zqArray* a, const ScalarRule& r) {
        if (!isRealNumbers(a) || zqGetNumberOfElements(a) != 1) refuseValue(r.name);
        const double v = elementAsDouble(a, 0);
        // lowOpen excludes the lower bound itself: with low 0, the value 0 is refused when the
        // bound is open and taken when it is closed. NaN makes either comparison false.
        const bool above = r.lowOpen ? v > r.low : v >= r.low;
        // The upper test is a negated <= so that NaN is refused too. The finite flag is needed
        // separately because an infinite value passes against an infinite bound.
        if (!above || !(v <= r.high) || (r.finite && !std::isfinite(v))) refuseValue(r.name);
        return V(v);
    }
    static zqArray* writeNumbers(const V& v, const ScalarRule&) { return zqCreateDoubleScalar(v.getValue()); }
};

template <class Tag>
struct Codec<ColorValue<Tag>> {
    using V = ColorValue<Tag>;
    static constexpr const char* name = Tag::rule.name;
    static V read(const zqArray* a) { return StyledCodec<V, ColorRule>::read(a, Tag::rule); }
    static zqArray* write(const V& v) { return StyledCodec<V, ColorRule>::write(v, Tag::rule); }
    static V readNumbers(const zqArray* a, const ColorRule& r) {
        // An array of the wrong kind gets the count 0, so the length test below refuses it
        // together with wrong lengths.
        const std::size_t n = isRealNumbers(a) ? zqGetNumberOfElements(a) : 0;
        if (n != 3 && !(n == 4 && r.takesAlpha)) refuseValue(r.name);
        // Alpha starts at 1, so three components give an opaque color.
        double c[4] = {0.0, 0.0, 0.0, 1.0};
        for (std::size_t k = 0; k < n; ++k) {
            c[k] = elementAsDouble(a, k);
            // Components are fractions, not bytes: [1 0 0] is taken and [255 0 0] is refused. Only
            // the element count is checked before this, so a row and a column of three read alike.
            if (!inUnitRange(c[k])) refuseValue(r.name);
        }
        return V(c[0], c[1], c[2], c[3]);
    }
    static zqArray* writeNumbers(const V& v, const ColorRule& r) {
        // Alpha is written only when the rule takes it and it differs from 1. A value read from [1
        // 0 0 1] is therefore written as [1 0 0], which reads back as the same color.
        const std::size_t n = r.takesAlpha && v.alpha() != 1.0 ? 4 : 3;
        zqArray* row = zqCreateDoubleMatrix(1, n, zqREAL);
        for (std::size_t k = 0; k < n; ++k) zqGetPr(row)[k] = v.rgba()[k];
        return row;
    }
};

template <ArrayKind K>
struct Codec<RuledArray<K>> {
    using V = RuledArray<K>;
    static constexpr const char* name = V::rule.name;
    // followsArrayRule reports a refusal through error instead of throwing, so it is rethrown here
    // to let this codec refuse by exception like the others.
    static V read(const zqArray* a) {
        qvboost::exception_ptr error;
        if (!followsArrayRule(V::rule, a, error)) qvboost::rethrow_exception(error);
        return V(a);
    }
    static zqArray* write(const V& v) {
        // A value that holds no array is written as a 0-by-0 double, since a null result from
        // CodecConversion::to stands for a null value.
        return v.getPtr() ? zqCreateSharedDataCopy(v.getPtr()) : zqCreateDoubleMatrix(0, 0, zqREAL);
    }
};

template <>
struct Codec<UTF16String> {
    static constexpr const char* name = "vextal.graphics.datatype.UTF16String";
    // A char array must be a single row or empty, where an empty one may have any shape: a 1-by-3
    // char array is taken here, a 2-by-3 one is not. The row test keeps a char matrix from being
    // flattened into one text.
    static UTF16String read(const zqArray* a) {
        if (zqIsChar(a) && (zqIsEmpty(a) || (zqGetNumberOfDimensions(a) == 2 && zqGetM(a) == 1)))
            return UTF16String(zqGetUtf16String(a));
        if (Vantorium::String::isNonMissingScalarText(a))
            return UTF16String(std::u16string(Vantorium::String::getString(a)->element(0)->text()));
        refuseValue(name);
    }
    static zqArray* write(const UTF16String& v) { return zqCreateStringFromUtf16(v.text()); }
};

// A conversion between "any" and V through V's codec.
template <class V>
class CodecConversion final : public tlox::COSTypeConversion {
  public:
    // A null value becomes a null array without reaching the codec, so the codecs can rely on
    // having a value.
    COSValue to(COSValue value) const override {
        const V* v = value.as<const V>();
        return COSValue::fromPointer(v ? Codec<V>::write(*v) : nullptr);
    }
    // A null array gives a null value and is not refused; refusals come only from the codec's
    // read, as exceptions. The result is a new V that belongs to the caller.
    COSValue from(COSValue value) const override {
        const zqArray* a = value.as<const zqArray>();
        return COSValue::fromPointer(a ? new V(Codec<V>::read(a)) : nullptr);
    }
};

// An enumeration's conversion: a text names a value (letter case ignored); a value gives its
// text as a char row.
template <class E>
class EnumConversion final : public tlox::COSTypeConversion {
  public:
    COSValue to(COSValue value) const override {
        const E* v = value.as<const E>();
        return COSValue::fromPointer(v ? zqCreateString(type().getEnumString(value)) : nullptr);
    }
    // Each kind of failure has its own error: an array that is not text, an empty text, and a text
    // that names no value. The empty text is caught before the lookup, so it is never reported as
    // an unknown name.
    COSValue from(COSValue value) const override {
        const zqArray* a = value.as<const zqArray>();
        if (!a) return COSValue::fromPointer(nullptr);
        if (!isText(a)) errorForInvalidEnumValueFor(&type());
        const std::string text = utils::getStdStringFromTextZqArray(a);
        if (text.empty()) errorForInvalidValue(&type());
        const E* found = type().getEnumValue(text.c_str()).template as<const E>();
        if (!found) errorForInvalidEnumValue(text, &type());
        // The looked-up element is copied because the caller frees the result through the
        // datatype; returning the found pointer itself would let the caller free an element that
        // later lookups need.
        return type().copy(COSValue::fromPointer(found));
    }

  private:
    // The cast relies on datatypeOf building a GQTypedEnumStringType for enumerations; the two
    // must change together.
    static const GQTypedEnumStringType& type() { return *static_cast<GQTypedEnumStringType*>(datatypeOf<E>()); }
};

// Builds the datatype from the enumeration's table. Each named value gets an E of its own on the
// heap, added in table order, and the default comes from the table's defaultValue.
template <class E>
std::unique_ptr<GQTypedEnumStringType> makeEnumType() {
    const EnumTable& table = enumTable<E>();
    auto type = std::make_unique<GQTypedEnumStringType>(
        std::make_unique<ValueDatatype<E>>(table.name, static_cast<E>(table.defaultValue)));
    for (const EnumText& v : table.values) type->addElement(COSValue::fromPointer(new E(static_cast<E>(v.value))), v.text);
    return type;
}

// The double sits in the value word itself, so copying returns the same word and there is nothing
// to free. isEqual follows floating-point rules, so NaN differs from itself and 0 equals -0;
// isEqualWithEqualNans also accepts two NaNs.
class DoubleScalarType final : public tlox::COSDataType {
  public:
    const char* getName() const override { return "double scalar"; }
    COSValue getDefaultValue() const override { return COSValue::fromDouble(0.0); }
    bool isEqual(COSValue a, COSValue b) const override { return a.asDouble() == b.asDouble(); }
    bool isEqualWithEqualNans(COSValue a, COSValue b) const override {
        return isEqual(a, b) || (std::isnan(a.asDouble()) && std::isnan(b.asDouble()));
    }
    COSValue copy(COSValue v) const override {
        failCopyWhenAsked(getName());
        return v;
    }
};

class DoubleScalarConversion final : public tlox::COSTypeConversion {
  public:
    COSValue to(COSValue value) const override { return COSValue::fromPointer(zqCreateDoubleScalar(value.asDouble())); }
    COSValue from(COSValue value) const override {
        const zqArray* a = value.as<const zqArray>();
        // Unlike the pointer conversions, a null array is refused here, because a double has no
        // null value to return.
        if (!a || !isRealNumbers(a) || zqGetNumberOfElements(a) != 1) refuseValue("double scalar");
        return COSValue::fromDouble(elementAsDouble(a, 0));
    }
};

class GraphicsObjectsType final : public tlox::COSDataType {
  public:
    const char* getName() const override { return "vextal.graphics.Graphics"; }
    COSValue getDefaultValue() const override {
        // Every call hands out this same array, so a receiver must copy it before owning or
        // changing it; destroying it would leave later defaults dangling.
        static zqArray* const none = zqCreateDoubleMatrix(0, 0, zqREAL);  // kept to process exit
        return COSValue::fromPointer(none);
    }
    bool isEqual(COSValue a, COSValue b) const override {
        return zqAreMatricesEqualNanOptional(a.as<zqArray>(), b.as<zqArray>(), 0);
    }
    COSValue copy(COSValue v) const override {
        // Called before the duplicate is made, so an exception from it leaves no array behind.
        failCopyWhenAsked(getName());
        return COSValue::fromPointer(zqDuplicateArray(v.as<zqArray>()));
    }
    void destroy(COSValue v) const override { zqDestroyArray(v.as<zqArray>()); }
    bool canContainInterfaces() const override { return true; }
    // Lists the objects inside the array. An array of another class, such as the empty double
    // default, has none, and null elements are skipped. The list holds plain pointers without
    // references, so it must not outlive what keeps the objects alive.
    tlox::Enumeration<tlox::COSInterface*> getInterfaces(COSValue v) const override {
        tlox::Enumeration<tlox::COSInterface*> out;
        const zqArray* a = v.as<const zqArray>();
        if (a && zqGetClassID(a) == zqOBJECT_CLASS)
            for (zqIndex i = 0; i < zqGetNumberOfElements(a); ++i)
                if (tlox::COSInterface* o = zqGetObjectElement(a, i).get()) out.push_back(o);
        return out;
    }
};

tlox::COSTypeConversion* doubleScalarConversion() {
    static DoubleScalarConversion c;
    return &c;
}

tlox::COSTypeConversion* noConversion() {
    return nullptr;
}

// Holds functions rather than objects, so that the table itself builds nothing and each datatype
// or conversion is made on first use.
struct Row {
    tlox::COSDataType* (*type)();
    tlox::COSTypeConversion* (*conversion)();
};

// Every value type with a datatype of its own; each line is one datatype.
#define QVHOST_GRAPHICS_VALUE_TYPES(X)                                                                   \
    X(LineStyle) X(MarkerStyle) X(LineJoin) X(LineDetailReduction) X(HandleVisibility) X(PickableParts)   \
    X(CDataMapping) X(AlphaDataMapping) X(MeshStyle) X(Lighting) X(BackFaceLighting) X(ColorType)       \
    X(DataBinding) X(Positive) X(LightingStrength) X(MeshAlpha) X(RGBAColor) X(RGBAutoNoneColor)         \
    X(MarkerColor) X(MeshColor) X(IndexVector) X(PositiveVectorData) X(NumericMatrix)                    \
    X(NumericOrLogicalMatrix) X(SurfaceCData) X(SurfaceXYData) X(SurfaceVertexNormals) X(UTF16String)    \
    X(PrimitiveVertexData) X(PrimitiveStripData) X(PrimitiveIndexData) X(PrimitiveColorData)             \
    X(PrimitiveNormalsData) X(TextureColorData)

#define QVHOST_ROW(V) Row{&datatypeOf<V>, &conversionOf<V>},
// The last two rows stand outside the list macro because they have no value class for the
// datatypeOf and conversionOf templates.
const Row kRows[] = {QVHOST_GRAPHICS_VALUE_TYPES(QVHOST_ROW) Row{&doubleScalarType, &doubleScalarConversion},
                     Row{&graphicsObjectsType, &noConversion}};
#undef QVHOST_ROW

// The map is built on the first lookup, which calls type() on each row and so creates all the
// datatypes at once. The keys are views of the names, so a datatype's name must stay in place for
// the life of the process. With two equal names, emplace would keep the earlier row.
const Row* rowNamed(std::string_view name) {
    static const std::unordered_map<std::string_view, const Row*> byName = [] {
        std::unordered_map<std::string_view, const Row*> m;
        for (const Row& row : kRows) m.emplace(row.type()->getName(), &row);
        return m;
    }();
    const auto it = byName.find(name);
    return it == byName.end() ? nullptr : it->second;
}

}  // namespace

// Each V has one function-local static, so repeated calls give the same object and datatypes can
// be compared by address. An enumeration is built from its table; another type takes its name from
// its codec and its default from V().
template <class V>
tlox::COSDataType* datatypeOf() {
    if constexpr (std::is_enum_v<V>) {
        static const std::unique_ptr<GQTypedEnumStringType> type = makeEnumType<V>();
        return type.get();
    } else {
        static ValueDatatype<V> type(Codec<V>::name, V());
        return &type;
    }
}

// Conversions hold no state, so one shared object per V serves all callers, who must not delete
// it.
template <class V>
tlox::COSTypeConversion* conversionOf() {
    if constexpr (std::is_enum_v<V>) {
        static EnumConversion<V> conversion;
        return &conversion;
    } else {
        static CodecConversion<V> conversion;
        return &conversion;
    }
}

// The template bodies and codecs are visible only in this source file, so other sources link
// against these instantiations. A new value type must join the list above to be usable elsewhere
// and to be found by name.
#define QVHOST_INSTANTIATE(V)                             \
    template tlox::COSDataType* datatypeOf<V>();          \
    template tlox::COSTypeConversion* conversionOf<V>();
QVHOST_GRAPHICS_VALUE_TYPES(QVHOST_INSTANTIATE)
#undef QVHOST_INSTANTIATE

tlox::COSDataType* doubleScalarType() {
    static DoubleScalarType type;
    return &type;
}

tlox::COSDataType* graphicsObjectsType() {
    static GraphicsObjectsType type;
    return &type;
}

tlox::COSDataType* hostGraphicsDatatype(std::string_view name) {
    const Row* row = rowNamed(name);
    return row ? row->type() : nullptr;
}

// Null has two meanings: the name is unknown, or the datatype has no conversion, as with
// "vextal.graphics.Graphics". Ask hostGraphicsDatatype to tell them apart.
tlox::COSTypeConversion* hostGraphicsConversion(std::string_view datatypeName) {
    const Row* row = rowNamed(datatypeName);
    return row ? row->conversion() : nullptr;
}

// Gives the same error that refuseValue throws, for code that passes errors along instead of
// throwing.
qvboost::exception_ptr badValueError(const char* datatypeName) {
    return foundation::core::except::makeExceptionPtr(BadValueError(BadValue(datatypeName)));
}

void refuseValue(const char* datatypeName) {
    throw BadValueError(BadValue(datatypeName));
}

}  // namespace graphics::datatype
