// The Line's hidden methods that call the host language through the line helper wrapper (the
// data-tip do-methods, code generation, the tick formats), its save data and its display-name
// update.
#include "chart/framework/ClassDef.h"
#include "chart/hostcalls/LineHelperWrapper.h"
#include "chart/mixins/DataProperties/DataProperties.h"
#include "chart/objects/Line/Line.h"
#include "host/gqscene/Legendable.h"
#include "host/guiobj/UTF16String.h"
#include "host/interp/Interpreter.h"
#include "host/tlox/ObjectManager.h"
#include "host/util/Utf.h"

namespace graphics::chart::primitive {
namespace {

namespace fw = ::chart::framework;
using Wrapper = ::chart::q_interface::LineHelperWrapper;
using Entry = int (Wrapper::*)(int nlhs, zqArray* plhs[], int nrhs, zqArray* prhs[]);

// Calls the wrapper entry with the Line as a 1-by-1 object array, then `inputs`; the outputs
// belong to the caller. The Line's array is freed on every path.
void callHelper(const Line& line, Entry entry, int nlhs, zqArray* plhs[], int nrhs, const zqArray* const inputs[]) {
    // Every helper call names the Line as its first argument. `all` stores only the raw pointer,
    // so this owner has to outlive the call below.
    const matrix::unique_array self(omCreateTLOXScalar(line.getCOSReference()));
    std::vector<zqArray*> all{self.get()};
    // The cast only satisfies the wrapper's non-const signature; the inputs stay the caller's and
    // are not freed here. Inputs {a, b} arrive as {self, a, b}, so the entry sees nrhs 3, not 2.
    for (int k = 0; k < nrhs; ++k) all.push_back(const_cast<zqArray*>(inputs[k]));
    (::chart::q_interface::getLineHelperWrapper()->*entry)(nlhs, plhs, static_cast<int>(all.size()), all.data());
}

// The first output of a one-result call.
zqArray* firstOutput(const Line& line, Entry entry, std::initializer_list<const zqArray*> inputs) {
    // The slot starts as null, so an entry that returns without filling it gives the caller null,
    // not a stray pointer.
    zqArray* out[1] = {nullptr};
    callHelper(line, entry, 1, out, static_cast<int>(inputs.size()), inputs.begin());
    return out[0];
}

// The same, with a host-language error answered by no result.
zqArray* firstOutputOrNone(const Line& line, Entry entry, std::initializer_list<const zqArray*> inputs) {
    // Only the host-language exception envelope is turned into null; any other C++ exception still
    // passes through to the caller.
    try {
        return firstOutput(line, entry, inputs);
    } catch (const Vantorium::QException::QExceptionEnvelope&) {
        return nullptr;
    }
}

// Shared by the two tick-format setters, which differ only in `kind`. The value is forwarded to
// the helper and not stored here, and an error from the helper reaches the code that set the
// property.
void passTickFormat(const Line& line, const char* kind, tlox::COSValue value) {
    const auto* text = value.as<const gui_objects::UTF16String>();
    const matrix::unique_array kindArray(zqCreateString(kind));
    // A value that is not a UTF16String leaves `text` null and is passed on as an empty format.
    // Both arrays are freed when the function ends, after the helper has returned.
    const matrix::unique_array format(zqCreateStringFromUtf16(text ? std::u16string_view(text->text()) : u""));
    const zqArray* inputs[] = {kindArray.get(), format.get()};
    callHelper(line, &Wrapper::setDatetimeDurationTickFormat, 0, nullptr, 2, inputs);
}

}  // namespace

// The result is the caller's to free. A host-language error leaves this method as an exception, as
// it does in the next three.
zqArray* Line::doGetDataDescriptors(const zqArray* a, const zqArray* b) {
    return firstOutput(*this, &Wrapper::getDataDescriptors, {a, b});
}
zqArray* Line::doGetNearestIndex(const zqArray* a) {
    return firstOutput(*this, &Wrapper::getNearestIndex, {a});
}
zqArray* Line::doGetNearestPoint(const zqArray* a) {
    return firstOutput(*this, &Wrapper::getNearestPoint, {a});
}
zqArray* Line::doGetEnclosedPoints(const zqArray* a) {
    return firstOutput(*this, &Wrapper::getEnclosedPoints, {a});
}
// Here and in doGetReportedPosition a host-language error becomes a null result, so a caller has
// to test for null before using the array.
zqArray* Line::doGetDisplayAnchorPoint(const zqArray* a, const zqArray* b) {
    return firstOutputOrNone(*this, &Wrapper::getDisplayAnchorPoint, {a, b});
}
zqArray* Line::doGetReportedPosition(const zqArray* a, const zqArray* b) {
    return firstOutputOrNone(*this, &Wrapper::getReportedPosition, {a, b});
}
void Line::qcodeConstructor(const zqArray* a) {
    const zqArray* inputs[] = {a};
    callHelper(*this, &Wrapper::qcodeConstructorChartLine, 0, nullptr, 1, inputs);
}
// This and the two methods below take argument lists of any length and pass the counts on
// unchanged, except that the Line is put in front: a caller's nrhs of 2 reaches the entry as 3.
// Outputs are written straight into the caller's plhs.
void Line::doGetInterpolatedPoint(int nlhs, zqArray* plhs[], int nrhs, zqArray* prhs[]) {
    callHelper(*this, &Wrapper::getInterpolatedPoint, nlhs, plhs, nrhs, prhs);
}
void Line::doGetInterpolatedPointInDataUnits(int nlhs, zqArray* plhs[], int nrhs, zqArray* prhs[]) {
    callHelper(*this, &Wrapper::getInterpolatedPointInDataUnits, nlhs, plhs, nrhs, prhs);
}
void Line::doIncrementIndex(int nlhs, zqArray* plhs[], int nrhs, zqArray* prhs[]) {
    callHelper(*this, &Wrapper::incrementIndex, nlhs, plhs, nrhs, prhs);
}

void Line::setDatetimeTickFormatImpl(const tlox::COSPropInfo*, tlox::COSClient*, tlox::COSInterface*,
                                     tlox::COSValue value) {
    passTickFormat(*this, "datetime", value);
}

void Line::setDurationTickFormatImpl(const tlox::COSPropInfo*, tlox::COSClient*, tlox::COSInterface*,
                                     tlox::COSValue value) {
    passTickFormat(*this, "duration", value);
}

zqArray* Line::prepareDataToSave() {
    // The mixin's own structure: its overridable form would call this method again.
    Owned saved = dataProperties().prepareDataToSaveBase();
    // Without a DataPropertyValues field there is nothing to strip, so the structure, or null, is
    // handed over as it came.
    if (!saved || zqGetFieldNumber(saved.get(), "DataPropertyValues") < 0) return saved.release();
    std::vector<const char*> names;
    std::vector<int> kept;
    // `kept` maps each new field number to its old one. Fields {A, DataPropertyValues, B} give
    // names {A, B} and kept {0, 2}, so new field 1 is filled from old field 2.
    for (int f = 0; f < zqGetNumberOfFields(saved.get()); ++f) {
        const char* name = zqGetFieldNameByNumber(saved.get(), f);
        if (std::string_view(name) == "DataPropertyValues") continue;
        // This is a borrowed pointer, not a copy of the name, so `saved` must stay alive while
        // `names` is in use.
        names.push_back(name);
        kept.push_back(f);
    }
    Owned out(zqCreateStructMatrix(1, 1, static_cast<int>(names.size()), names.data()));
    // Each value is added as a shared data copy, because `out` owns its fields while `saved` frees
    // its own on return. A field with no value is skipped and stays unset in the result.
    for (std::size_t k = 0; k < kept.size(); ++k)
        if (const zqArray* v = zqGetFieldByNumber(saved.get(), 0, kept[k]))
            zqSetFieldByNumber(out.get(), 0, static_cast<int>(k), zqCreateSharedDataCopy(v));
    return out.release();
}

void Line::updateDisplayNameBasedOnLabelHints(const zqArray* hints) {
    auto* legendable = static_cast<graphics::mixin::Legendable*>(
        fw::mixinPartOf<graphics::mixin::Legendable>(getCOSReference().get()));
    // A Line without a Legendable part has no display name to update, so the channel names are not
    // even fetched.
    if (!legendable) return;
    const std::vector<std::string> channels{"X", "Y", "Z"};
    std::vector<std::string> names;
    for (const std::u16string& name : dataProperties().getChannelDisplayNames(channels))
        names.push_back(util::utf16ToUtf8(name));
    // The helper takes the channels and their UTF-8 names as two parallel lists, so both have to
    // stay in X, Y, Z order.
    legendable->updateDisplayNameBasedOnLabelHintsHelper(channels, names, hints);
}

}  // namespace graphics::chart::primitive
