// The data mixin DataProperties: its class table, the dispatch of its overridable operations
// to host methods and the bodies of its hidden host methods.
#include "chart/mixins/DataProperties/DataProperties.h"

#include <array>

#include "chart/data/MethodArguments.h"
#include "chart/framework/ClassDef.h"
#include "host/tlox/ObjectManager.h"
#include "host/util/StringArray.h"
#include "host/util/Utf.h"

namespace graphics::mixin {
namespace {

namespace fw = ::chart::framework;
using T = DataProperties;
using ::chart::data::logicalArgument;
using ::chart::data::textArgument;
using ::chart::data::textArray;

constexpr const char* kText = "asciiString";
constexpr const char* kLogical = "logical scalar";

// One element without fields, so that the default fits the "struct scalar" type declared for
// DataPropertiesStorage. The release passes the array to the caller.
zqArray* emptyStruct() {
    const std::array<zqIndex, 2> dims{1, 1};
    return matrix::detail::do_create_struct(dims, {}).release();
}
zqArray* defaultTable() {
    return T::createDefaultTable().release();
}

// The method names in this table are also the names that the dispatch functions below look up by
// text, so an entry and its dispatch call must be renamed together. Five operations run both ways:
// C++ code calls, for example, processLoadedData, which calls the host method of that name, and
// the entry here leads to the base body unless a subclass has its own method. Where an entry has
// optionalInputs{1}, its last input may be absent, which is why those bodies test nrhs before they
// read it.
const fw::ClassDef<T> kDataProperties =
    fw::ClassDef<T>("DataProperties", &graphics::mixin::getNamespace)
        .superclass(&fw::mixinSuperclassName)
        .answers(fw::traits{true, false})
        .logger("graphics::mixin::DataProperties::gqclassgen")
        .source("chart/mixins/DataProperties")
        .traces({
            .constructor = {"__cdecl graphics::mixin::DataProperties::DataProperties(void)", 1129},
            .destructor = {"__cdecl graphics::mixin::DataProperties::~DataProperties(void)", 1155},
            .allocateInstance =
                {"void *__cdecl graphics::mixin::DataProperties::COSInfo::allocateInstance(class "
                 "tlox::COSInterface *)",
                 944},
            .deallocateInstance =
                {"void __cdecl graphics::mixin::DataProperties::COSInfo::deallocateInstance(class "
                 "tlox::COSInterface *,void *)",
                 955},
            .setup = {"void __cdecl graphics::mixin::DataProperties::Setup(class tlox::COSInterfacePtr)",
                      1176},
            .applyingDefaults = {"void __cdecl graphics::mixin::DataProperties::ApplyingDefaults(class "
                                 "tlox::COSInterfacePtr)",
                                 1248},
            .defaultsApplied = {"void __cdecl graphics::mixin::DataProperties::DefaultsApplied(class "
                                "tlox::COSInterfacePtr,bool)",
                                1275},
            .creationComplete = {"void __cdecl graphics::mixin::DataProperties::CreationComplete(class "
                                 "tlox::COSInterfacePtr)",
                                 1303},
        })
        .constructor<gqutils::PublicConstructorAccess>()
        .property<fw::Accessor<&T::getSourceTableValue, &T::setSourceTableValue, &T::releasePropertyValue>>(
            "SourceTable", fw::type{"any"}, fw::word{0x2E4E}, fw::described{"Tabular data source"},
            fw::arrayDefaultFrom{&defaultTable})
        .property<fw::Accessor<&T::getStorageValue, &T::setStorageValue, &T::releasePropertyValue>>(
            "DataPropertiesStorage", fw::type{"struct scalar"}, fw::getAccess{1}, fw::setAccess{1},
            fw::word{0x4040}, fw::described{"Data storage for save/load"}, fw::arrayDefaultFrom{&emptyStruct})
        .method<&T::resetDataCacheProperties>("resetDataCacheProperties", fw::hidden,
                                              fw::placeholderDescription)
        .method<&T::setSourceTableMethod>("setSourceTable", fw::hidden, fw::access{1},
                                          fw::placeholderDescription)
        .method<&T::getSourceTableMethod>("getSourceTable", fw::hidden, fw::access{1},
                                          fw::placeholderDescription, fw::outputs{"any"})
        .gatewayMethod<&T::dataPropertyValueChangedMethod>("dataPropertyValueChanged", fw::hidden,
                                                           fw::access{1}, fw::placeholderDescription,
                                                           fw::inputs{kText}, fw::anyInputCount)
        .method<&T::processLoadedDataMethod>("processLoadedData", fw::hidden, fw::access{1},
                                             fw::placeholderDescription)
        .method<&T::prepareDataToSaveMethod>("prepareDataToSave", fw::hidden, fw::access{1},
                                             fw::placeholderDescription, fw::outputs{"any"})
        .gatewayMethod<&T::validateDataPropertyValueMethod>("validateDataPropertyValue", fw::hidden,
                                                            fw::access{1}, fw::inputs{kText, "any"},
                                                            fw::outputs{"any"})
        .gatewayMethod<&T::setDataPropertyModeMethod>(
            "setDataPropertyMode", fw::hidden, fw::access{1},
            fw::inputs{kText, "vextal.graphics.datatype.AutoManual"})
        .gatewayMethod<&T::getDataPropertyModeMethod>("getDataPropertyMode", fw::hidden, fw::access{1},
                                                      fw::inputs{kText}, fw::outputs{"any"})
        .gatewayMethod<&T::setDataPropertyValueMethod>("setDataPropertyValue", fw::hidden, fw::access{1},
                                                       fw::inputs{kText, "any", kLogical},
                                                       fw::optionalInputs{1})
        .gatewayMethod<&T::getDataPropertyValueMethod>("getDataPropertyValue", fw::hidden, fw::access{1},
                                                       fw::inputs{kText, kLogical}, fw::outputs{"any"},
                                                       fw::optionalInputs{1})
        .gatewayMethod<&T::getDataPropertyNumericValueMethod>("getDataPropertyNumericValue", fw::hidden,
                                                              fw::access{1}, fw::inputs{kText, kLogical},
                                                              fw::outputs{"any"}, fw::optionalInputs{1})
        .gatewayMethod<&T::linkDataPropertyToChannelMethod>("linkDataPropertyToChannel", fw::hidden,
                                                            fw::access{1}, fw::inputs{kText, kText, "any"},
                                                            fw::optionalInputs{1})
        .gatewayMethod<&T::getRulerForDimensionMethod>("getRulerForDimension", fw::hidden, fw::access{1},
                                                       fw::inputs{kText}, fw::outputs{"any"})
        .gatewayMethod<&T::getNonNumericConverterForChannelMethod>(
            "getNonNumericConverterForChannel", fw::hidden, fw::access{1}, fw::inputs{kText},
            fw::outputs{"any", kLogical})
        .gatewayMethod<&T::setSourceDataMethod>("setSourceData", fw::hidden, fw::access{1},
                                                fw::inputs{"any", kLogical}, fw::optionalInputs{1})
        .gatewayMethod<&T::getSourceDataMethod>("getSourceData", fw::hidden, fw::access{1},
                                                fw::outputs{"any"})
        .gatewayMethod<&T::setVariablePropertyValueMethod>("setVariablePropertyValue", fw::hidden,
                                                           fw::access{1}, fw::inputs{kText, "any", kLogical},
                                                           fw::optionalInputs{1})
        .gatewayMethod<&T::getVariablePropertyValueMethod>("getVariablePropertyValue", fw::hidden,
                                                           fw::access{1}, fw::inputs{kText, kLogical},
                                                           fw::outputs{"any"}, fw::optionalInputs{1})
        .gatewayMethod<&T::isDataComingFromDataSourceMethod>(
            "isDataComingFromDataSource", fw::hidden, fw::sealed, fw::inputs{"any"}, fw::outputs{"logical"})
        .gatewayMethod<&T::getChannelDisplayNamesMethod>("getChannelDisplayNames", fw::hidden,
                                                         fw::inputs{"string"}, fw::outputs{"string"});

// Output 1 of a method that produces it only when exactly one output is asked for.
void returnOne(int nlhs, zqArray* plhs[], matrix::unique_array value) {
    // With any other output count the value is not handed out, and its owner frees it on return.
    if (nlhs == 1) plhs[0] = value.release();
}

// One host-method call on the object's own class, so that a host-language subclass's method
// runs; the outputs the call makes are the caller's.
struct HostCall {
    // Two is the largest output count asked for below, by getNonNumericConverterForChannel. The
    // array given to the host call has this size, so a call with a larger nlhs needs this constant
    // raised first.
    static constexpr int kMaxOutputs = 2;
    std::array<matrix::unique_array, kMaxOutputs> outputs;

    // The object serves only to find the class. It is not added to the inputs, so for a call that
    // is not static the caller must put the object first in the list itself.
    void run(const tlox::COSInterfacePtr& object, const char* method, tlox::COSClient* client, int nlhs,
             std::vector<matrix::unique_array> inputs, bool isStatic) {
        if (!object || !object->getClass()) return;  // no host object to call: no outputs
        // These raw pointers only borrow the arrays. The inputs parameter owns them until run
        // returns, so they stay valid for the whole host call and are freed afterwards.
        std::vector<zqArray*> in;
        for (auto& a : inputs) in.push_back(a.get());
        std::array<zqArray*, kMaxOutputs> out{};
        int count = nlhs;
        omCallMethod(object->getClass(), tlox::internal::makeInterned(method), client, count, out.data(),
                     static_cast<int>(in.size()), in.data(), isStatic);
        // Each owner takes over its slot, and a slot the call did not fill becomes a null owner.
        // Callers must therefore be ready for a missing output even after a call that ran.
        for (int k = 0; k < kMaxOutputs; ++k) outputs[k].reset(out[k]);
    }
};

matrix::unique_array objectArray(const tlox::COSInterfacePtr& object) {
    return matrix::unique_array(omCreateTLOXScalar(object));
}

}  // namespace

const chart::framework::ClassDescription& DataProperties::definition() {
    return kDataProperties;
}

// Gives the client that the dispatch functions use for calls on this class: the one of the class
// info when there is such an info, otherwise the public client.
tlox::COSClient* DataProperties::classClient() const {
    auto* info = fw::getClassInfo<DataProperties>();
    return info ? info->getClient() : COSGetPublicClient();
}

// --- dispatch to host methods ---

DataProperties::Owned DataProperties::validateDataPropertyValue(const std::string& name,
                                                                const zqArray* value) {
    std::vector<Owned> inputs;
    inputs.push_back(textArray(name));
    // A null value travels as a 0-by-0 double array, so the host method gets an array in either
    // case.
    inputs.push_back(value ? matrix::detail::do_shared_copy(value)
                           : Owned(zqCreateDoubleMatrix(0, 0, zqREAL)));
    HostCall call;
    // This call is made as a static one, so no object heads the inputs; the other dispatch
    // functions pass the object first. Without a host object the call does nothing and the result
    // is a null owner.
    call.run(getCOSReference(), "validateDataPropertyValue", classClient(), 1, std::move(inputs), true);
    return std::move(call.outputs[0]);
}

// Works in two host calls: the first asks this object's class for the channel's converter and a
// cache flag, the second has that converter turn the data into numbers. The result is true only
// when a converter was found and called. wantCache is set in either case, so it can be true
// together with a false result, for example when the channel has a live ruler that is no
// converter.
bool DataProperties::getNonNumericConverterForChannel(const std::string& channel, Owned& data,
                                                      bool& wantCache) {
    std::vector<Owned> inputs;
    inputs.push_back(objectArray(getCOSReference()));
    inputs.push_back(textArray(channel));
    HostCall call;
    call.run(getCOSReference(), "getNonNumericConverterForChannel", classClient(), 2, std::move(inputs),
             false);
    // A missing second output counts as false.
    wantCache = call.outputs[1] && zqIsLogicalScalarTrue(call.outputs[1].get());
    const tlox::COSInterfacePtr converter = ::chart::data::singleObject(call.outputs[0].get());
    // The base method answers with a 0-by-0 placeholder when the ruler is no converter. That holds
    // no object, so the function ends here and the caller's data keeps its value.
    if (!::chart::data::isLiveOfClass(converter, kNonNumericConverterClass)) return false;
    std::vector<Owned> convertInputs;
    convertInputs.push_back(objectArray(converter));
    // The converter gets a shared copy, so the caller's array stays in place until the result
    // replaces it below.
    convertInputs.push_back(data ? matrix::detail::do_shared_copy(data.get()) : Owned());
    HostCall convert;
    convert.run(converter, "makeNumeric", COSGetPublicClient(), 1, std::move(convertInputs), false);
    // The data is replaced by whatever the converter returned, which may be a null owner. A true
    // result says that the converter was called, not that an array came back, so callers have to
    // test the data as well.
    data = std::move(convert.outputs[0]);
    return true;
}

// Only a notification: no output is asked for. The base method behind it has an empty body, so the
// call has an effect only when a subclass defines its own method.
void DataProperties::dataPropertyValueChanged(const std::string& channel) {
    const tlox::COSInterfacePtr object = getCOSReference();
    if (!object) return;
    std::vector<Owned> inputs;
    inputs.push_back(objectArray(object));
    inputs.push_back(textArray(channel));
    HostCall call;
    call.run(object, "dataPropertyValueChanged", classClient(), 0, std::move(inputs), false);
}

void DataProperties::processLoadedData(const zqArray* data) {
    // Only a single struct or object is passed on. Null, other classes and arrays of another size
    // are dropped without an error; a 1-by-2 struct array, for example, has two elements and ends
    // here.
    if (!data || (zqGetClassID(data) != zqSTRUCT_CLASS && zqGetClassID(data) != zqOBJECT_CLASS) ||
        zqGetNumberOfElements(data) != 1)
        return;
    std::vector<Owned> inputs;
    inputs.push_back(objectArray(getCOSReference()));
    inputs.push_back(matrix::detail::do_shared_copy(data));
    HostCall call;
    call.run(getCOSReference(), "processLoadedData", classClient(), 0, std::move(inputs), false);
}

// Returns what the host method hands out, unchecked. The result is a null owner when there is no
// host object or the method gives no output.
DataProperties::Owned DataProperties::prepareDataToSave() {
    std::vector<Owned> inputs;
    inputs.push_back(objectArray(getCOSReference()));
    HostCall call;
    call.run(getCOSReference(), "prepareDataToSave", classClient(), 1, std::move(inputs), false);
    return std::move(call.outputs[0]);
}

// --- hidden host methods ---

void DataProperties::dataPropertyValueChangedMethod(int, zqArray*[], int, zqArray*[]) {}

void DataProperties::validateDataPropertyValueMethod(int nlhs, zqArray* plhs[], int, zqArray* prhs[]) {
    // The base validation has to be called here. validateDataPropertyValue would dispatch to the
    // host method of that name, which leads back to this body, and the calls would never end.
    Owned value = validateDataPropertyValueBase(textArgument(prhs[0]), prhs[1]);
    returnOne(nlhs, plhs, std::move(value));
}

void DataProperties::setDataPropertyModeMethod(int, zqArray*[], int, zqArray* prhs[]) {
    // The name is the first input and the mode the second, the same order as in the C++ operation.
    // The mode is converted by modeArgument, the counterpart of the modeResult used for reading.
    setDataPropertyMode(textArgument(prhs[0]), ::chart::data::modeArgument(prhs[1]));
}

void DataProperties::getDataPropertyModeMethod(int nlhs, zqArray* plhs[], int, zqArray* prhs[]) {
    // Leaving early spares the read when its result would not be handed out.
    if (nlhs != 1) return;
    // The coding is 0 for auto and 1 for anything else, the same as the two mode bytes behind the
    // XDataMode property.
    const std::uint8_t mode = isDataPropertyModeAuto(textArgument(prhs[0])) ? 0 : 1;
    returnOne(nlhs, plhs, ::chart::data::modeResult(mode));
}

void DataProperties::setDataPropertyValueMethod(int, zqArray*[], int nrhs, zqArray* prhs[]) {
    // With only two inputs the flag is false and the set acts as one on the public property, such
    // as XData. A true third input makes it act as one on XData_I.
    const bool internal = nrhs >= 3 && logicalArgument(prhs[2]);
    // The two closing true arguments are the same as in the property's own setValue, so both
    // routes set the value in the same way.
    setDataPropertyValue(textArgument(prhs[0]), prhs[1], internal, true, true);
}

void DataProperties::getDataPropertyValueMethod(int nlhs, zqArray* plhs[], int nrhs, zqArray* prhs[]) {
    if (nlhs != 1) return;
    // The input is negated before it is passed on. With one input ignoreRename is false and the
    // third argument true, which reads like XData; with a true second input the third argument is
    // false, which reads like XData_I.
    const bool ignoreRename = nrhs >= 2 && logicalArgument(prhs[1]);
    returnOne(nlhs, plhs, getDataPropertyValue(textArgument(prhs[0]), true, !ignoreRename));
}

void DataProperties::getDataPropertyNumericValueMethod(int nlhs, zqArray* plhs[], int nrhs, zqArray* prhs[]) {
    if (nlhs != 1) return;
    // When the input is absent the flag is false, the value that the cache property's getValue
    // passes too.
    const bool noRefresh = nrhs >= 2 && logicalArgument(prhs[1]);
    returnOne(nlhs, plhs, getDataPropertyNumericValue(textArgument(prhs[0]), noRefresh));
}

// The optional third input: absent or unreadable, a plain link; a logical scalar, whether the
// link hands the mode to this object; a text, the index source.
void DataProperties::linkDataPropertyToChannelMethod(int, zqArray*[], int nrhs, zqArray* prhs[]) {
    // The property name comes before the channel name, and both link operations below take them in
    // that order.
    const std::string property = textArgument(prhs[0]);
    const std::string channel = textArgument(prhs[1]);
    const zqArray* third = nrhs >= 3 ? prhs[2] : nullptr;
    // The logical case needs exactly one element. A third input of true calls
    // setDataPropertyChannel with true as its last argument; a false one gives the same call as no
    // third input at all.
    if (third && zqIsLogical(third) && zqGetNumberOfElements(third) == 1) {
        setDataPropertyChannel(property, channel, zqIsLogicalScalarTrue(third));
    } else if (third && Vantorium::String::isNonMissingScalarText(third)) {
        // The host text is read as UTF-16, while linkDataPropertyToChannel is given its index
        // source as UTF-8, hence the conversion.
        const std::u16string source = ::chart::readTextArgumentCopy(third, true);
        linkDataPropertyToChannel(property, channel, util::utf16ToUtf8(source));
    } else {
        // Inputs that fit neither case also arrive here without an error, such as a logical array
        // of two elements or a missing string.
        setDataPropertyChannel(property, channel, false);
    }
}

void DataProperties::getRulerForDimensionMethod(int nlhs, zqArray* plhs[], int, zqArray* prhs[]) {
    if (nlhs != 1) return;
    const tlox::COSInterfacePtr ruler = getRulerForDimension(textArgument(prhs[0]));
    // A channel without a live ruler is answered with the 0-by-0 placeholder array, so the caller
    // gets an output either way and can tell the cases apart by its size.
    returnOne(nlhs, plhs, ::chart::data::isLive(ruler) ? objectArray(ruler) : placeholderArray());
}

// The base answer to the dispatch function of the same name. The channel's ruler doubles as the
// converter if its class allows it. Outputs are set directly and not through returnOne, because
// one or two may be asked for.
void DataProperties::getNonNumericConverterForChannelMethod(int nlhs, zqArray* plhs[], int, zqArray* prhs[]) {
    if (nlhs < 1) return;
    const tlox::COSInterfacePtr ruler = getRulerForDimension(textArgument(prhs[0]));
    const bool converter = ::chart::data::isLiveOfClass(ruler, kNonNumericConverterClass);
    plhs[0] = (converter ? objectArray(ruler) : placeholderArray()).release();
    // This flag reports a live ruler of any class, not a converter. A live ruler that is no
    // converter gives the placeholder and true; no ruler gives the placeholder and false. The
    // dispatch function reads it back as wantCache.
    if (nlhs >= 2) plhs[1] = zqCreateLogicalScalar(::chart::data::isLive(ruler));
}

void DataProperties::setSourceDataMethod(int, zqArray*[], int nrhs, zqArray* prhs[]) {
    // Anything but a single host object is ignored without an error, and the present source stays.
    // The test also has to come before omGetArrayElement, which reads element 0.
    if (!prhs[0] || !omIsTLOX(prhs[0]) || zqGetNumberOfElements(prhs[0]) != 1) return;
    setSourceData(omGetArrayElement(prhs[0], 0), nrhs >= 2 && logicalArgument(prhs[1]));
}

void DataProperties::getSourceDataMethod(int nlhs, zqArray* plhs[], int, zqArray*[]) {
    if (nlhs != 1) return;
    // The source is made on the first read, or again when the earlier one is no longer live, and
    // is stored in sourceTable. Later reads thus return the same object, and the read itself
    // changes this object's state.
    if (!::chart::data::isLive(sourceTable)) {
        if (tlox::COSClass* cls = tlox::findClassByName(tlox::internal::makeInterned(kDataSourceClass))) {
            Owned made(omConstructObjectWithClient(cls, 0, nullptr, COSGetPublicClient()));
            sourceTable = omGetArrayElement(made.get(), 0);
        }
    }
    // When the data source class is not registered and no source was set, there is nothing to
    // return and the output stays unset.
    if (sourceTable) returnOne(nlhs, plhs, objectArray(sourceTable));
}

void DataProperties::setVariablePropertyValueMethod(int, zqArray*[], int nrhs, zqArray* prhs[]) {
    // An absent third input means false, so the call then acts like a set of the public property,
    // such as XVariable.
    const bool internal = nrhs >= 3 && logicalArgument(prhs[2]);
    setVariablePropertyValue(textArgument(prhs[0]), prhs[1], internal);
}

void DataProperties::getVariablePropertyValueMethod(int nlhs, zqArray* plhs[], int nrhs, zqArray* prhs[]) {
    if (nlhs != 1) return;
    const bool ignoreRename = nrhs >= 2 && logicalArgument(prhs[1]);
    // The flag goes through unchanged, unlike in getDataPropertyValueMethod, which negates it. A
    // true second input reads like XVariable_I and an absent one like XVariable.
    returnOne(nlhs, plhs, getVariablePropertyValue(textArgument(prhs[0]), ignoreRename));
}

void DataProperties::isDataComingFromDataSourceMethod(int nlhs, zqArray* plhs[], int, zqArray* prhs[]) {
    if (nlhs != 1) return;
    std::vector<zqIndex> dims;
    const std::vector<std::string> names = ::chart::data::stringArgument(prhs[0], &dims);
    Owned result(zqCreateLogicalMatrix(0, 0));
    zqSetDimensions(result.get(), dims.data(), dims.size());
    for (std::size_t k = 0; k < names.size(); ++k)
        zqGetLogicals(result.get())[k] = isDataComingFromDataSource(names[k]);
    returnOne(nlhs, plhs, std::move(result));
}

void DataProperties::getChannelDisplayNamesMethod(int nlhs, zqArray* plhs[], int, zqArray* prhs[]) {
    if (nlhs != 1) return;
    std::vector<zqIndex> shape;
    // The shape of the input is kept beside the names because the names themselves come back as a
    // flat list; it gives the output its dimensions.
    const std::vector<std::u16string> names =
        getChannelDisplayNames(::chart::data::stringArgument(prhs[0], &shape));
    const std::span<const zqIndex> dims(shape);
    Owned result(Vantorium::String::createStringArray(dims));
    Vantorium::String::StringArray* out = Vantorium::String::getString(result.get());
    // The output is sized from the input's shape but filled by the number of names returned.
    // getChannelDisplayNames must therefore not return more names than there were inputs: a 1-by-3
    // input leaves room for three. Element k of the output takes name k.
    for (std::size_t k = 0; k < names.size(); ++k)
        out->setElement(k, new Vantorium::String::detail::StringArrayVariant(names[k]));
    returnOne(nlhs, plhs, std::move(result));
}

// --- class-level operations ---

DataProperties* asDataProperties(tlox::COSInterfacePtr object) {
    // The channel property infos come through here on each get and set. They read a null result as
    // an object without the data part and then fall back to the default or ignore the set.
    return fw::castTo<DataProperties>(object.get());
}

void registerDataPropertiesClass() {
    fw::registerClass<DataProperties>();
}

}  // namespace graphics::mixin
