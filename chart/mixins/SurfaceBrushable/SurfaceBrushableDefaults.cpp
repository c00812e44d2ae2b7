// The text-given defaults of SurfaceBrushable.
#include "chart/mixins/SurfaceBrushable/SurfaceBrushableDefaults.h"

#include "chart/datatypes/ParseFailure.h"
#include "chart/framework/props/ValueWord.h"
#include "host/guiobj/ConvertFromString.h"
#include "host/zq/matrix.h"

namespace graphics::chart::mixin {
namespace {

namespace parser = gui_objects::convert_from_string_utils;

// The double matrix the text describes; none for an empty size.
matrix::unique_array parsedMatrix(const char* text) {
    // The size is read first because parse_matrix takes the row and column counts as arguments:
    // "[1 0 0; 0 1 0; 0 0 1]" asks for 3 and 3. A ParseException is not handled here, so each
    // caller has to catch it.
    const parser::ArrayDimensions size = parser::parse_array_dimensions(text);
    // The empty holder gives a null pointer from get(), so the datatype is then constructed from
    // null and parse_matrix is never called with a zero dimension.
    if (size.rows == 0 || size.columns == 0) return matrix::unique_array();
    return matrix::unique_array(parser::parse_matrix(size.rows, size.columns, zqDOUBLE_CLASS, text));
}

// The value of the text, or the datatype's empty value when the parser cannot read it.
template <class V>
V parsedOrEmpty(const char* text) {
    try {
        // The parsed array belongs to a temporary that dies at the end of this statement, so the V
        // returned must not rely on that holder to keep the data alive.
        return V(parsedMatrix(text).get());
    } catch (const parser::ParseException&) {
        return V();
    }
}

template <class V>
tlox::COSValue copied(tlox::COSDataType* type, const V& value) {
    // The default builders pass a temporary that is destroyed when their return statement ends.
    // The word made from it must therefore not be returned itself; the datatype's copy is what
    // outlives the call.
    return type->copyInternal(::chart::framework::wordOf(value));
}

}  // namespace

graphics::datatype::SurfaceCData makeDefaultCData() {
    // The catch branch has no return value, so it relies on throwParseException leaving by an
    // exception.
    try {
        return graphics::datatype::SurfaceCData(parsedMatrix("[1 0 0; 0 1 0; 0 0 1]").get());
    } catch (const parser::ParseException&) {
        ::chart::throwParseException(::chart::datatypes::makeParseExceptionMessage("SurfaceBrushable"));
    }
}

graphics::datatype::NumericOrLogicalMatrix makeDefaultAlphaData() {
    return parsedOrEmpty<graphics::datatype::NumericOrLogicalMatrix>("[1]");
}

graphics::datatype::NumericMatrix makeDefaultBrushData() {
    return parsedOrEmpty<graphics::datatype::NumericMatrix>("[ ]");
}

tlox::COSValue cdataDefault(tlox::COSDataType* type) {
    return copied(type, makeDefaultCData());
}
tlox::COSValue alphaDataDefault(tlox::COSDataType* type) {
    return copied(type, makeDefaultAlphaData());
}
tlox::COSValue brushDataDefault(tlox::COSDataType* type) {
    return copied(type, makeDefaultBrushData());
}

}  // namespace graphics::chart::mixin
