// The host graphics value types of chart and primitive properties that hold numbers or text:
// bounded scalars (Positive, LightingStrength, MeshAlpha), colours with a style (RGBAColor,
// RGBAutoNoneColor, MarkerColor, MeshColor), each with the rules of its datatype, and text. A
// styled value either has its explicit style and numbers, or a named style and no numbers.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <span>

#include "host/guiobj/UTF16String.h"

namespace graphics::datatype {

// A text property's value (a tick format): the GUI object library's UTF-16 text.
using UTF16String = gui_objects::UTF16String;

// A named style of a value and its text.
struct StyleText {
    std::uint8_t style;
    const char* text;
};

// A style byte and N numbers; the numbers count only in the style `Tag::numbersStyle`.
template <class Tag, std::size_t N>
class StyledValue {
  public:
    using Style = typename Tag::Style;
    static constexpr std::size_t kNumbers = N;

    Style getStyle() const { return style_; }
    bool hasNumbers() const { return style_ == Tag::numbersStyle; }
    const std::array<double, N>& numbers() const { return numbers_; }

    friend bool operator==(const StyledValue& a, const StyledValue& b) {
        return a.style_ == b.style_ && (!a.hasNumbers() || a.numbers_ == b.numbers_);
    }

  protected:
    constexpr StyledValue(Style style, std::array<double, N> numbers) : style_(style), numbers_(numbers) {}

  private:
    Style style_;
    std::array<double, N> numbers_;
};

// --- scalars ---

// What a scalar datatype accepts: a real number in [low, high] (low excluded when lowOpen;
// non-finite numbers refused when finite), or a style text.
struct ScalarRule {
    const char* name;
    double low;
    double high;
    bool lowOpen;
    bool finite;
    double defaultValue;
    std::span<const StyleText> styles;
};

template <class Tag>
class ScalarValue : public StyledValue<Tag, 1> {
    using Base = StyledValue<Tag, 1>;

  public:
    using Style = typename Base::Style;
    ScalarValue() : ScalarValue(Tag::rule.defaultValue) {}
    ScalarValue(double v) : Base(Tag::numbersStyle, {v}) {}  // implicit: a scalar reads as its number
    explicit ScalarValue(Style s) : Base(s, {Tag::rule.defaultValue}) {}

    bool isValue() const { return this->hasNumbers(); }
    double getValue() const { return this->numbers()[0]; }
    operator double() const { return getValue(); }
};

struct PositiveTag {
    enum class Style : std::uint8_t { value = 0 };
    static constexpr Style numbersStyle = Style::value;
    static constexpr ScalarRule rule{"vextal.graphics.datatype.Positive", 0.0, std::numeric_limits<double>::max(),
                                     true, true, 1.0, {}};
};
struct LightingStrengthTag {
    enum class Style : std::uint8_t { value = 0 };
    static constexpr Style numbersStyle = Style::value;
    static constexpr ScalarRule rule{"vextal.graphics.datatype.LightingStrength", 0.0, 1.0, false, true, 0.0, {}};
};
struct MeshAlphaTag {
    enum class Style : std::uint8_t { value = 0, flat = 1, interp = 2, texturemap = 3 };
    static constexpr Style numbersStyle = Style::value;
    static constexpr StyleText texts[] = {{1, "flat"}, {2, "interp"}, {3, "texturemap"}};
    static constexpr ScalarRule rule{"vextal.graphics.datatype.MeshAlpha", 0.0, 1.0, false, true, 1.0, texts};
};

using Positive = ScalarValue<PositiveTag>;                  // a line width, a marker size
using LightingStrength = ScalarValue<LightingStrengthTag>;  // in [0, 1]
using MeshAlpha = ScalarValue<MeshAlphaTag>;                // in [0, 1], or flat, interp, texturemap

// --- colours ---

// What a colour datatype accepts: 3 numbers (red, green, blue) or, with alpha, 4, each in
// [0, 1]; or a style text.
struct ColorRule {
    const char* name;
    bool takesAlpha;
    std::span<const StyleText> styles;
};

template <class Tag>
class ColorValue : public StyledValue<Tag, 4> {
    using Base = StyledValue<Tag, 4>;

  public:
    using Style = typename Base::Style;
    ColorValue() : ColorValue(Tag::defaultStyle) {}
    explicit ColorValue(Style s) : Base(s, {0.0, 0.0, 0.0, 1.0}) {}
    ColorValue(double r, double g, double b, double a = 1.0) : Base(Tag::numbersStyle, {r, g, b, a}) {}

    bool isNone() const { return this->getStyle() == Style::none; }
    bool isColor() const { return this->hasNumbers(); }
    double red() const { return this->numbers()[0]; }
    double green() const { return this->numbers()[1]; }
    double blue() const { return this->numbers()[2]; }
    double alpha() const { return this->numbers()[3]; }
    const std::array<double, 4>& rgba() const { return this->numbers(); }
};

struct RGBAColorTag {
    enum class Style : std::uint8_t { none = 0, explicitColor = 1 };
    static constexpr Style numbersStyle = Style::explicitColor;
    static constexpr Style defaultStyle = Style::explicitColor;
    static constexpr StyleText texts[] = {{0, "none"}};
    static constexpr ColorRule rule{"vextal.graphics.datatype.RGBAColor", true, texts};
};
struct RGBAutoNoneColorTag {
    enum class Style : std::uint8_t { autoColor = 0, none = 1, explicitColor = 2 };
    static constexpr Style numbersStyle = Style::explicitColor;
    static constexpr Style defaultStyle = Style::autoColor;
    static constexpr StyleText texts[] = {{0, "auto"}, {1, "none"}};
    static constexpr ColorRule rule{"vextal.graphics.datatype.RGBAutoNoneColor", true, texts};
};
struct MarkerColorTag {
    enum class Style : std::uint8_t { none = 0, explicitColor = 1, autoColor = 2, flat = 3 };
    static constexpr Style numbersStyle = Style::explicitColor;
    static constexpr Style defaultStyle = Style::none;
    static constexpr StyleText texts[] = {{0, "none"}, {2, "auto"}, {3, "flat"}};
    static constexpr ColorRule rule{"vextal.graphics.datatype.MarkerColor", false, texts};
};
struct MeshColorTag {
    enum class Style : std::uint8_t { none = 0, flat = 1, interp = 2, texturemap = 3, explicitColor = 4 };
    static constexpr Style numbersStyle = Style::explicitColor;
    static constexpr Style defaultStyle = Style::explicitColor;
    static constexpr StyleText texts[] = {{0, "none"}, {1, "flat"}, {2, "interp"}, {3, "texturemap"}};
    static constexpr ColorRule rule{"vextal.graphics.datatype.MeshColor", true, texts};
};

using RGBAColor = ColorValue<RGBAColorTag>;                // a colour, or none
using RGBAutoNoneColor = ColorValue<RGBAutoNoneColorTag>;  // automatic, none or a colour
using MarkerColor = ColorValue<MarkerColorTag>;            // none, a colour, automatic or flat
using MeshColor = ColorValue<MeshColorTag>;                // none, flat, interp, texturemap or a colour

}  // namespace graphics::datatype
