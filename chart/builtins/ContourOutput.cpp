// The output of the contour built-ins: the structure builder and the packing of the strips.
#include "chart/builtins/ContourOutput.h"

#include "chart/builtins/ContourTracer.h"

namespace chart::contour_utils {

// Collects output fields as parallel lists of names and values, then turns them into one host
// structure. The tracer hands over its strips and adds them in pairs, vertices before strip
// starts, and makeStruct is called last, since it reads what was added by then.
void MyStructMaker::addField(const char* name, const zqArray* value) {
    fieldNames_.emplace_back(name);
    fieldValues_.push_back(matrix::detail::do_shared_copy(value));
}

void MyStructMaker::addEmptyField(const char* name) {
    fieldNames_.emplace_back(name);
    fieldValues_.emplace_back(zqCreateDoubleMatrix(1, 0, zqREAL));
}

matrix::unique_array MyStructMaker::makeStruct() {
    if (fieldNames_.empty()) return matrix::unique_array(zqCreateNumericMatrix(0, 0, zqDOUBLE_CLASS, zqREAL));
    if (fieldNames_.size() != fieldValues_.size()) return nullptr;
    std::vector<const char*> names;
    names.reserve(fieldNames_.size());
    for (const std::string& name : fieldNames_) names.push_back(name.c_str());
    // The name pointers are borrowed from the strings in fieldNames_, which must stay unchanged
    // until this call has used them.
    matrix::unique_array result(zqCreateStructMatrix(1, 1, static_cast<int>(names.size()), names.data()));
    // The structure owns each field's own shared-data copy; the builder's copies go with it.
    for (std::size_t i = 0; i < fieldValues_.size(); ++i)
        if (zqArray* copy = zqCreateSharedDataCopy(fieldValues_[i].get()))
            zqSetFieldByNumber(result.get(), 0, static_cast<int>(i), copy);
    return result;
}

void ContourTracer::buildContourOutput(StructMaker& maker) {
    if (!triangleStrips_.empty()) {
        // The arrays in this local die at the end of the block; the shared-data copies made by
        // addField keep the contents.
        const StripOutput triangles = triangleStrips_.takeOutput();
        maker.addField("TriangleVertices", triangles.vertices.get());
        maker.addField("TriangleStripData", triangles.starts.get());
    }
    // Must come before lineStrips_ is tested and taken: the open strip is its tail and may still
    // need turning round.
    flushLineStrip();
    if (!lineStrips_.empty()) {
        const StripOutput lines = lineStrips_.takeOutput();
        maker.addField("LineVertices", lines.vertices.get());
        maker.addField("LineStripData", lines.starts.get());
    }
}

}  // namespace chart::contour_utils
