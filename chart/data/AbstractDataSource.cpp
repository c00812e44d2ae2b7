// The library object of a data source, the routines behind its methods and its class table.
#include "chart/data/AbstractDataSource.h"

#include <cmath>
#include <map>

#include "chart/data/DataSourceClassNames.h"
#include "chart/data/DataSourceMessages.h"
#include "chart/framework/GeneratedMethodInfo.h"
#include "chart/framework/HostLevelClassDef.h"
#include "chart/framework/SharedMessages.h"
#include "host/interp/Interpreter.h"
#include "host/tlox/COSClient.h"
#include "host/tlox/ObjectManager.h"
#include "host/util/StringArray.h"
#include "host/zq/zqMustBe.h"

namespace graphics::data {
namespace {

using ::chart::HeldArray;
using ::chart::throwDirect;
using StringRef = boost::intrusive_ptr<Vantorium::String::detail::StringArrayVariant>;

// Keeps named variables as two parallel lists, names and values, and answers requests for values,
// sizes and names by position. Setting data settles every name and value first and then stores
// both lists, so their lengths stay equal. A read has two stages: the subscript goes through the
// host to the object's own subscriptToIndex method, then the checked positions pick the entries.
// The invoke functions near the end connect host calls to these routines, and the class table
// lists them. Other code can run during a read, so the variable count is read after that call.
StringRef newString(std::u16string text) {
    return StringRef(new Vantorium::String::detail::StringArrayVariant(std::move(text)));
}

// A count of 0 gives the 1-by-0 array that stands for a source without names. Callers fill the
// elements afterwards.
HeldArray stringRow(std::size_t n) {
    const std::size_t dims[2] = {1, n};
    return HeldArray(Vantorium::String::createStringArray(dims));
}

// The reference points into the array that the holder owns, so the holder must outlive it. Callers
// therefore keep a converted array in a named local while they read its strings.
Vantorium::String::StringArray& stringsOf(const HeldArray& a) {
    return *Vantorium::String::getString(a.get());
}

matrix::unique_array doubleRow(std::size_t n) {
    return matrix::unique_array(zqCreateDoubleMatrix(1, n, zqREAL));
}

[[noreturn]] void throwMissingNotSupported() {
    throwDirect(VEXTAL::string::MissingNotSupported());
}

// The values of a double array as a dense row of real parts; `imaginary` tells for each value
// whether its imaginary part is not zero. Sparse arrays are expanded first, so that every value
// is read from a full block of the array's own size.
struct DoubleValues {
    // Both vectors have one entry per element, in the array's memory order, so index k means the
    // same element in each.
    std::vector<double> real;
    std::vector<bool> imaginary;
};
DoubleValues readDoubleValues(const zqArray* a) {
    // The conversion gives null when nothing had to be expanded, and then the input itself is
    // read. When it does give an array, that array must live until the loops end, because the data
    // pointer below points into it.
    const matrix::unique_array full = matrix::convert_to_full_if_needed(a);
    const zqArray* src = full ? full.get() : a;
    const std::size_t n = zqGetNumberOfElements(src);
    const double* d = zqGetPr(src);
    DoubleValues out{std::vector<double>(n), std::vector<bool>(n, false)};
    if (!zqIsComplex(src)) {
        std::copy(d, d + n, out.real.begin());
        return out;
    }
    // Stored doubles 3, 0, 4, 1 are two values: real parts 3 and 4, with imaginary flags false and
    // true. A complex array whose imaginary parts are all zero therefore reads like a real one.
    for (std::size_t k = 0; k < n; ++k) {  // interleaved (real, imaginary) pairs
        out.real[k] = d[2 * k];
        out.imaginary[k] = d[2 * k + 1] != 0;
    }
    return out;
}

// A character array, a string array, or a cell array whose elements are all character arrays.
bool isTextSubscript(const zqArray* s) {
    if (zqIsChar(s) || Vantorium::String::isString(s)) return true;
    // A cell array with no elements passes the loop and counts as text; a cell element that holds
    // no array does not.
    if (!zqIsCell(s)) return false;
    for (std::size_t k = 0; k < zqGetNumberOfElements(s); ++k) {
        const zqArray* e = zqGetCell(s, k);
        if (!e || !zqIsChar(e)) return false;
    }
    return true;
}

}  // namespace

// Starts with zero names and zero values, which sets up the rule the other methods rely on: names_
// has exactly as many elements as data_.
AbstractDataSource::AbstractDataSource(tlox::COSInterface* self) : names_(stringRow(0)), self_(self) {}

// --- setting variables ---

void AbstractDataSource::setData(const zqArray* data, const zqArray* names) {
    // This check precedes the two resets, so if it raises, the earlier variables are still in
    // place.
    zqMustBe(data, zqCELL_CLASS);  // the method declares its data as a cell array
    names_ = stringRow(0);
    data_.clear();
    appendDataSourceItems(data, names);
}

void AbstractDataSource::appendDataSourceItems(const zqArray* data, const zqArray* names) {
    // The caller, setData, has just emptied the source, so the count of existing variables is 0 on
    // that path. The code below still keeps existing entries in front and numbers default names
    // after them.
    const std::size_t n = zqGetNumberOfElements(data);
    const std::size_t before = data_.size();

    // Decide every name, and which value each keeps, before the source changes.
    std::vector<std::u16string> added;
    // Runs parallel to the added names: entry j is the index in the incoming cell array of the
    // value that name j keeps.
    std::vector<std::size_t> valueOf;
    // With no existing variables and three values, this yields Var1, Var2, Var3 paired with cell
    // indices 0, 1, 2.
    if (!names) {
        for (std::size_t k = 0; k < n; ++k) {
            added.push_back(makeDefaultVarName(before + 1 + k));
            valueOf.push_back(k);
        }
    } else {
        const HeldArray given(Vantorium::String::mustBeString(names));
        const Vantorium::String::StringArray& strings = stringsOf(given);
        if (strings.getNumberOfElements() != n) throwSizeMismatch();
        // Names a, b, a with values 10, 20, 30 add a and b in order of first appearance, while the
        // map ends with a at 2 and b at 1. The result is two variables, a = 30 and b = 20, so
        // fewer variables than values can be stored.
        std::map<std::u16string, std::size_t> lastIndexOf;  // a name given twice keeps its later value
        for (std::size_t k = 0; k < n; ++k) {
            const StringRef& name = strings.element(k);
            if (!name) throwMissingName();
            if (name->text().empty()) throwEmptyName();
            if (lastIndexOf.find(name->text()) == lastIndexOf.end()) added.push_back(name->text());
            lastIndexOf[name->text()] = k;
        }
        for (const std::u16string& name : added) valueOf.push_back(lastIndexOf[name]);
    }

    // The longer name list is built in a separate array. A failure while copying names or values
    // then leaves the members as setData's reset left them.
    HeldArray newNames = stringRow(before + added.size());
    for (std::size_t k = 0; k < before; ++k) stringsOf(newNames).setElement(k, stringsOf(names_).element(k));
    for (std::size_t j = 0; j < added.size(); ++j)
        stringsOf(newNames).setElement(before + j, newString(added[j]));
    std::vector<HeldArray> newData;
    // With the capacity reserved, adding an element does not reallocate, so a released raw array
    // goes straight into its holder with no allocation by the vector in between.
    newData.reserve(added.size());
    for (std::size_t k : valueOf) {
        const zqArray* value = zqGetCell(data, k);
        // A cell element that holds no array is the empty value.
        newData.emplace_back(value ? matrix::detail::do_shared_copy(value).release()
                                   : zqCreateDoubleMatrix(0, 0, zqREAL));
    }

    // Growing the vector is the step that can run out of memory, so it comes before names_ is
    // replaced. After it, the moves below need no reallocation, and names and values change
    // together.
    data_.reserve(before + newData.size());
    names_ = std::move(newNames);
    for (HeldArray& value : newData) data_.push_back(std::move(value));
}

std::u16string makeDefaultVarName(std::uint64_t number) {
    std::u16string name = u"Var";
    // The digits are ASCII, so widening each char gives the matching UTF-16 unit: 12 becomes
    // Var12.
    for (char c : std::to_string(number)) name += static_cast<char16_t>(c);
    return name;
}

std::int64_t AbstractDataSource::findVarIndex(std::u16string_view name) const {
    const Vantorium::String::StringArray& names = stringsOf(names_);
    // A linear search that compares the whole text exactly, case included. A missing name raises
    // an error only when it is reached before a match.
    for (std::size_t k = 0; k < names.getNumberOfElements(); ++k) {
        const StringRef& element = names.element(k);
        if (!element) throwMissingNotSupported();
        if (element->text() == name) return static_cast<std::int64_t>(k);
    }
    return -1;
}

// --- subscripts ---

matrix::unique_array AbstractDataSource::subscriptToIndex(const zqArray* subscript, bool allowZero) const {
    const std::size_t n = data_.size();
    // With three variables the row is 0, 1, 2; with none it is 1-by-0. The allowZero flag plays no
    // part here.
    if (!subscript) {
        matrix::unique_array row = doubleRow(n);
        for (std::size_t k = 0; k < n; ++k) zqGetPr(row.get())[k] = static_cast<double>(k);
        return row;
    }
    if (zqIsNumeric(subscript)) {
        const matrix::unique_array copy = matrix::detail::do_shared_copy(subscript);
        const DoubleValues values = readDoubleValues(zqMustBe(copy.get(), zqDOUBLE_CLASS));
        // Positions count from zero whatever the flag says; the flag only decides whether 0 itself
        // is accepted. With three variables, 0, 1 and 2 pass when it is set, and 1 and 2 when it
        // is not.
        const double lowest = allowZero ? 0 : 1;
        for (std::size_t k = 0; k < values.real.size(); ++k) {
            const double x = values.real[k];
            // This test comes first and so decides which error is raised: NaN, 1.5 and negative
            // infinity are invalid values, while positive infinity equals its own floor, passes
            // here and is refused as out of bounds below.
            if (std::isnan(x) || std::floor(x) != x || values.imaginary[k] || x < lowest)
                throwDirect(VEXTAL::graphics::chart::InvalidSubscriptValue());
            if (!(x < static_cast<double>(n))) throwDirect(VEXTAL::graphics::chart::SubscriptOutOfBounds());
        }
        matrix::unique_array row = doubleRow(values.real.size());
        std::copy(values.real.begin(), values.real.end(), zqGetPr(row.get()));
        return row;
    }
    if (isTextSubscript(subscript)) {
        const HeldArray names(Vantorium::String::mustBeString(subscript));
        const Vantorium::String::StringArray& strings = stringsOf(names);
        matrix::unique_array row = doubleRow(strings.getNumberOfElements());
        // Each text is looked up on its own, so a name given twice yields its position twice, and
        // one unknown name fails the whole request.
        for (std::size_t j = 0; j < strings.getNumberOfElements(); ++j) {
            const StringRef& name = strings.element(j);
            if (!name) throwMissingNotSupported();
            const std::int64_t found = findVarIndex(name->text());
            if (found < 0) throwDirect(VEXTAL::graphics::chart::VariableNotFound(name->text()));
            zqGetPr(row.get())[j] = static_cast<double>(found);
        }
        return row;
    }
    throwInvalidSubscriptType();
}

Positions AbstractDataSource::callSubscriptToIndex(const zqArray* subscript, bool allowZero) const {
    static const tlox::COSInterned method = ::chart::internName("subscriptToIndex");
    // This counted reference keeps the host object in existence during the call, so that its
    // deleted state can still be asked afterwards.
    const tlox::COSInterfacePtr self = strongSelf();
    const matrix::unique_array object(omCreateTLOXScalar(self));
    const matrix::unique_array zero(zqCreateLogicalScalar(allowZero));
    zqArray* inputs[3] = {object.get(), const_cast<zqArray*>(subscript), zero.get()};
    zqArray* outputs[1] = {nullptr};
    int nlhs = 1;
    // A null subscript is sent by passing the object alone. The flag is dropped with it, which
    // changes nothing for the default method, as selecting every variable ignores the flag.
    omCallMethod(self->getClass(), method, COSGetPublicClient(), nlhs, outputs, subscript ? 3 : 1, inputs,
                 false);
    // Taking ownership before the checks releases the answer even when one of them throws.
    const matrix::unique_array result(outputs[0]);
    // An override may have deleted the source, and with it this library object.
    if (self->isDeleted()) ::chart::throwDirect(component_VEXTAL::catalog_gq::key_InvalidObjectHandle());
    if (nlhs < 1 || !result || zqGetClassID(result.get()) != zqDOUBLE_CLASS)
        throwDirect(VEXTAL::gq::shaped_arrays::IndexVectorType());

    // An override answers what it likes: no position may lie outside the variables.
    const DoubleValues values = readDoubleValues(result.get());
    // Read after the call because an override may have changed the number of variables.
    const double n = static_cast<double>(data_.size());
    Positions positions(values.real.size());
    for (std::size_t k = 0; k < positions.size(); ++k) {
        const double x = values.real[k];
        // Unlike the default method, this accepts fractions. With three variables, 2.7 becomes 2,
        // -0.5 is an invalid value and 3 is out of bounds. The range tests must come before the
        // cast, since converting NaN or a negative whole number to an unsigned integer is
        // undefined.
        if (std::isnan(x) || x < 0 || values.imaginary[k])
            throwDirect(VEXTAL::graphics::chart::InvalidSubscriptValue());
        if (!(x < n)) throwDirect(VEXTAL::graphics::chart::SubscriptOutOfBounds());
        positions[k] = static_cast<std::uint64_t>(x);  // truncated
    }
    return positions;
}

// --- readers ---

void AbstractDataSource::checkPositions(const Positions& positions) const {
    // The readers are public and take positions from any caller, so each one checks them before
    // indexing. An empty list passes and gives a 1-by-0 result.
    for (std::uint64_t p : positions)
        if (p >= data_.size()) throwDirect(VEXTAL::graphics::chart::SubscriptOutOfBounds());
}

matrix::unique_array AbstractDataSource::getData(const Positions& positions) const {
    checkPositions(positions);
    matrix::unique_array cell(zqCreateCellMatrix(1, positions.size()));
    for (std::size_t j = 0; j < positions.size(); ++j)
        zqSetCopyInCell(cell.get(), j, data_[positions[j]].get());
    return cell;
}

matrix::unique_array AbstractDataSource::getDataSize(const Positions& positions) const {
    checkPositions(positions);
    // The host function "size" may change the source; the values asked about are held apart.
    std::vector<matrix::unique_array> values;
    values.reserve(positions.size());
    // After this loop data_ is not touched again, so a change made during a size call cannot
    // affect the values still to be measured.
    for (std::uint64_t p : positions) values.push_back(matrix::detail::do_shared_copy(data_[p].get()));

    matrix::unique_array cell(zqCreateCellMatrix(1, positions.size()));
    for (std::size_t j = 0; j < positions.size(); ++j) {
        zqArray* value = values[j].get();
        // Opaque values are objects whose class may define its own size, so the host function is
        // asked. For other values the dimensions are read directly: a 2-by-3-by-4 array gives the
        // row 2, 3, 4.
        if (::chart::arrayClassId(value) == zqOPAQUE_CLASS) {
            zqArray* out[1] = {nullptr};
            zqArray* in[1] = {value};
            inCallFcn(1, out, 1, in, "size");
            if (!out[0]) throwSizeCallFailed(positions[j]);
            zqSetCell(cell.get(), j, out[0]);
            continue;
        }
        const std::size_t d = ::chart::arrayDimensionCount(value);
        matrix::unique_array row = doubleRow(d);
        for (std::size_t k = 0; k < d; ++k)
            zqGetPr(row.get())[k] = static_cast<double>(::chart::arrayDimensions(value)[k]);
        // The cell takes ownership of the row, hence the release.
        zqSetCell(cell.get(), j, row.release());
    }
    return cell;
}

matrix::unique_array AbstractDataSource::getVarNames(const Positions& positions) const {
    checkPositions(positions);
    HeldArray out = stringRow(positions.size());
    for (std::size_t j = 0; j < positions.size(); ++j) {
        const StringRef& name = stringsOf(names_).element(positions[j]);
        if (!name) throwMissingNotSupported();
        // Each name is copied into a new string element, so the result does not share elements
        // with names_.
        stringsOf(out).setElement(j, newString(name->text()));
    }
    return matrix::unique_array(out.release());
}

// --- cast ---

AbstractDataSource* asAbstractDataSource(tlox::COSInterfacePtr ref) {
    if (!ref || ref->isDeleted()) return nullptr;
    tlox::COSClass* cls = ref->getClass();
    // The library object comes back as an untyped pointer, so this class test is what makes the
    // cast below valid. Subclasses pass it too.
    if (!cls || !cls->isA(kAbstractDataSourceName)) return nullptr;
    return static_cast<AbstractDataSource*>(ref->getLibraryObject(kAbstractDataSourceName));
}

// --- the class table ---

namespace {

namespace fw = ::chart::framework;

// The constructor's setData runs on behalf of the class itself, through its own client.
tlox::COSClient* classClient() {
    static tlox::COSClient client("vextal.graphics.data.AbstractDataSource", false);
    return &client;
}

// Unlike the generated methods, these act on every input count the signature allows; the
// object comes first, and a gone object is refused at once (no legacy error path).
AbstractDataSource& sourceOf(const fw::GeneratedMethodInfo& info, int nrhs, zqArray* prhs[]) {
    void* source = (nrhs >= 1 && prhs) ? info.getObject(prhs[0]) : nullptr;
    if (!source) ::chart::throwDirect(component_VEXTAL::catalog_gq::key_InvalidObjectHandle());
    return *static_cast<AbstractDataSource*>(source);
}

// A result is the first output; asked for none, the method still reports one.
void returnFirst(int& nlhs, zqArray* plhs[], matrix::unique_array result) {
    // Writes the first output slot even when the caller asked for no output, so plhs must have
    // room for one.
    if (nlhs == 0) nlhs = 1;
    plhs[0] = result.release();
}

const zqArray* subscriptOf(int nrhs, zqArray* prhs[]) {
    return nrhs == 2 ? prhs[1] : nullptr;
}

// The host has allocated the object and passes it as output 1: its own class's setData fills
// it, so that a subclass's setData runs.
void invokeConstructor(fw::GeneratedMethodInfo& info, tlox::COSClient*, int& nlhs, zqArray* plhs[], int nrhs,
                       zqArray* prhs[]) {
    static const tlox::COSInterned setData = ::chart::internName("setData");
    // Without inputs, or without an allocated object, nothing is set and an allocated source stays
    // empty.
    if (nrhs < 1 || nlhs < 1 || !plhs || !info.getObject(plhs[0])) return;
    const tlox::COSInterfacePtr object = omGetArrayElement(plhs[0], 0);
    // The constructor's own inputs do not include the object, so they move along by one: its first
    // input becomes setData's second.
    zqArray* inputs[3] = {plhs[0], prhs[0], nrhs >= 2 ? prhs[1] : nullptr};
    zqArray* outputs[1] = {nullptr};
    int noOutput = 0;
    omCallMethod(object->getClass(), setData, classClient(), noOutput, outputs, nrhs >= 2 ? 3 : 2, inputs,
                 false);
    matrix::destroyArray(outputs[0]);  // none was asked for
}

void invokeSetData(fw::GeneratedMethodInfo& info, tlox::COSClient*, int&, zqArray*[], int nrhs,
                   zqArray* prhs[]) {
    AbstractDataSource& source = sourceOf(info, nrhs, prhs);
    // The object is checked first, so a deleted object given without data raises the invalid
    // handle error, not the one for too few inputs.
    if (nrhs < 2) matrix::detail::error_minrhs();
    source.setData(prhs[1], nrhs == 3 ? prhs[2] : nullptr);
}

void invokeGetData(fw::GeneratedMethodInfo& info, tlox::COSClient*, int& nlhs, zqArray* plhs[], int nrhs,
                   zqArray* prhs[]) {
    AbstractDataSource& source = sourceOf(info, nrhs, prhs);
    // The subscript is resolved completely before getData starts, so the values are read as they
    // stand after any override has run.
    returnFirst(nlhs, plhs, source.getData(source.callSubscriptToIndex(subscriptOf(nrhs, prhs), true)));
}

void invokeGetDataSize(fw::GeneratedMethodInfo& info, tlox::COSClient*, int& nlhs, zqArray* plhs[], int nrhs,
                       zqArray* prhs[]) {
    AbstractDataSource& source = sourceOf(info, nrhs, prhs);
    returnFirst(nlhs, plhs, source.getDataSize(source.callSubscriptToIndex(subscriptOf(nrhs, prhs), true)));
}

void invokeGetVarNames(fw::GeneratedMethodInfo& info, tlox::COSClient*, int& nlhs, zqArray* plhs[], int nrhs,
                       zqArray* prhs[]) {
    AbstractDataSource& source = sourceOf(info, nrhs, prhs);
    returnFirst(nlhs, plhs, source.getVarNames(source.callSubscriptToIndex(subscriptOf(nrhs, prhs), true)));
}

void invokeSubscriptToIndex(fw::GeneratedMethodInfo& info, tlox::COSClient*, int& nlhs, zqArray* plhs[],
                            int nrhs, zqArray* prhs[]) {
    AbstractDataSource& source = sourceOf(info, nrhs, prhs);
    const zqArray* subscript = nrhs >= 2 ? prhs[1] : nullptr;
    // Without a third input zero is allowed, which matches the readers: they pass true, or leave
    // the flag out along with a null subscript.
    const bool allowZero = nrhs == 3 ? zqIsLogicalScalarTrue(prhs[2]) : true;
    returnFirst(nlhs, plhs, source.subscriptToIndex(subscript, allowZero));
}

// The optional count covers trailing inputs: the constructor may be called with none, setData
// needs the object and its data, and the readers need just the object. Of the readers, getData
// alone is sealed; a subclass changes what it selects through subscriptToIndex.
const fw::HostLevelClassDef<AbstractDataSource> kAbstractDataSource =
    fw::HostLevelClassDef<AbstractDataSource>("AbstractDataSource")
        .answers(fw::traits{true, true}, fw::okToDestroy, fw::hiddenClass)
        .method("AbstractDataSource", &invokeConstructor, fw::describedAs{"AbstractDataSource Constructor"},
                fw::namedInputs{{"data", "any"}, {"names", "any"}},
                fw::namedOutputs{{"obj", "vextal.graphics.data.AbstractDataSource"}}, fw::optionalInputs{2})
        .method("setData", &invokeSetData, fw::describedAs{"Set data items"},
                fw::namedInputs{{"obj", "handle scalar"}, {"data", "cell"}, {"names", "any"}},
                fw::optionalInputs{1})
        .method("getData", &invokeGetData, fw::describedAs{"Get some data"}, fw::sealed,
                fw::namedInputs{{"obj", "handle scalar"}, {"subscripts", "any"}},
                fw::namedOutputs{{"data", "cell"}}, fw::optionalInputs{1})
        .method("getDataSize", &invokeGetDataSize, fw::describedAs{"Get sizes of data"},
                fw::namedInputs{{"obj", "handle scalar"}, {"subscripts", "any"}},
                fw::namedOutputs{{"data", "cell"}}, fw::optionalInputs{1})
        .method("getVarNames", &invokeGetVarNames, fw::describedAs{"Get names of variables"},
                fw::namedInputs{{"obj", "handle scalar"}, {"subscript", "any"}},
                fw::namedOutputs{{"names", "string"}}, fw::optionalInputs{1})
        // Declares the output of getVarNames (name and type), though it returns a row of doubles.
        .method("subscriptToIndex", &invokeSubscriptToIndex, fw::describedAs{"Find index for a subscript"},
                fw::namedInputs{{"obj", "handle scalar"}, {"subscript", "any"}, {"allowZero", "any"}},
                fw::namedOutputs{{"names", "string"}}, fw::optionalInputs{2});

}  // namespace

const ::chart::framework::ClassDescription& AbstractDataSource::definition() {
    return kAbstractDataSource;
}

}  // namespace graphics::data
