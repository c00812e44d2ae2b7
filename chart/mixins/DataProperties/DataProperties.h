// The data mixin graphics::mixin::DataProperties: per channel ("X", "Y", ...) the stored value,
// an auto/manual mode, the numeric form, a link to a variable of a data source and whether the
// value came from it. Registered as "DataProperties" of the host's graphics mixin package.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "chart/framework/HostArrayRoutines.h"
#include "chart/framework/MixinClass.h"

namespace graphics::mixin {

inline constexpr const char* kAbstractDataSourceClass = "vextal.graphics.data.AbstractDataSource";
inline constexpr const char* kNonNumericConverterClass = "vextal.graphics.data.AbstractNonNumericConverter";
inline constexpr const char* kDataSourceClass = "vextal.graphics.data.DataSource";

class DataProperties : public ::chart::framework::MixinClass<DataProperties> {
  public:
    using Held = ::chart::HeldArray;
    using Owned = matrix::unique_array;

    static const ::chart::framework::ClassDescription& definition();

    DataProperties() = default;
    ~DataProperties() override = default;

    // --- the five operations a host-language subclass can replace (each calls the host method
    // of the same name on the object's own class) ---
    // The validated value (null when the method gave none).
    virtual Owned validateDataPropertyValue(const std::string& name, const zqArray* value);
    // Whether a converter replaced `data` by its numeric form; `wantCache` says whether the
    // numeric form is to be kept.
    virtual bool getNonNumericConverterForChannel(const std::string& channel, Owned& data, bool& wantCache);
    virtual void dataPropertyValueChanged(const std::string& channel);
    virtual void processLoadedData(const zqArray* data);
    virtual Owned prepareDataToSave();

    // --- channel values, modes and numeric caches ---
    // `value` may be null. Everything that can fail runs before the object changes.
    void setDataPropertyValue(const std::string& channel, const zqArray* value, bool internal, bool validate,
                              bool notify);
    Owned getDataPropertyValue(const std::string& channel, bool refresh, bool checkRename);
    Owned getDataPropertyNumericValue(const std::string& channel, bool noRefresh);
    bool isDataPropertyModeAuto(const std::string& channel);
    void setDataPropertyMode(const std::string& channel, std::uint8_t mode);
    void clearDataPropertyValue(const std::string& channel);
    void resetDataCacheProperties();
    std::uint64_t getDataPropertyNumElements(const std::string& channel);
    bool isDataPropertyEmpty(const std::string& channel) { return getDataPropertyNumElements(channel) == 0; }
    void notifyDataPropertyChange(const tlox::COSInterfacePtr& object, bool sendEvent, bool thirdFlag);

    // Names for messages: the channel's dimension name stands in on a data primitive's X, Y, Z.
    std::string getDefaultChannelDisplayName(const tlox::COSInterfacePtr& object, const std::string& channel,
                                             const std::string& baseName);
    std::string linkedPropertyDisplayName(const std::string& channel, bool withDimensionName);
    std::string variablePropertyDisplayName(const std::string& name, bool withDimensionName);
    bool isChannelRenamed(const tlox::COSInterfacePtr& object, const std::string& channel);
    std::uint8_t getModeOfLinkedProperty(const tlox::COSInterfacePtr& object, const std::string& property);
    void setModeOfLinkedProperty(const tlox::COSInterfacePtr& object, const std::string& property,
                                 std::uint8_t mode);

    // --- links, index data, variables and the data source ---
    void setDataPropertyChannel(const std::string& property, const std::string& channel, bool manageMode);
    void linkDataPropertyToChannel(const std::string& property, const std::string& channel,
                                   const std::string& indexSource);
    bool refreshDataPropertyValue(const std::string& channel);
    bool isDataComingFromDataSource(const std::string& channel) noexcept;
    Owned getVariablePropertyValue(const std::string& channel, bool skipRenameCheck);
    void setVariablePropertyValue(const std::string& channel, const zqArray* subscript, bool internal);
    // True for a subscript that selects something: present, not empty, not the empty string.
    // A missing string raises "VEXTAL:string:MissingNotSupported".
    static bool hasVariableSubscript(const zqArray* subscript);
    // The value of the one variable that the subscript selects in the source.
    static Owned resolveSourceSubscript(const tlox::COSInterfacePtr& source, const zqArray* subscript,
                                        const std::string& variableDisplayName);
    void setSourceData(const tlox::COSInterfacePtr& source, bool skipData);
    void setSourceTable(const zqArray* value);
    Owned getSourceTable();
    std::vector<std::u16string> getChannelDisplayNames(const std::vector<std::string>& channels);

    // A new empty table of the host class "table", or null when the host has no such class.
    static Owned createDefaultTable();

    // --- conversion, validation and rulers ---
    // A 0-by-0 object array of the class "vextal.graphics.GraphicsPlaceholder": no object.
    static Owned placeholderArray();
    tlox::COSInterfacePtr getRulerForDimension(const std::string& channel);
    static tlox::COSInterfacePtr rulerOfDataSpace(const tlox::COSInterfacePtr& dataSpace, int dimension);

    // --- accessors of the properties SourceTable and DataPropertiesStorage ---
    zqArray* getSourceTableValue() { return getSourceTable().release(); }
    void setSourceTableValue(zqArray* value) { setSourceTable(value); }
    zqArray* getStorageValue() { return prepareDataToSave().release(); }
    void setStorageValue(zqArray* value) { processLoadedData(value); }
    void releasePropertyValue(zqArray* value) { ::chart::releaseArray(value); }

    // --- hidden host methods (gateway form: the inputs after the object) ---
    Owned getSourceTableMethod() { return getSourceTable(); }
    void setSourceTableMethod(const zqArray* value) { setSourceTable(value); }
    Owned prepareDataToSaveMethod() { return prepareDataToSaveBase(); }
    void processLoadedDataMethod(const zqArray* data) { processLoadedDataBase(data); }
    void dataPropertyValueChangedMethod(int nlhs, zqArray* plhs[], int nrhs, zqArray* prhs[]);
    static void validateDataPropertyValueMethod(int nlhs, zqArray* plhs[], int nrhs, zqArray* prhs[]);
    void setDataPropertyModeMethod(int nlhs, zqArray* plhs[], int nrhs, zqArray* prhs[]);
    void getDataPropertyModeMethod(int nlhs, zqArray* plhs[], int nrhs, zqArray* prhs[]);
    void setDataPropertyValueMethod(int nlhs, zqArray* plhs[], int nrhs, zqArray* prhs[]);
    void getDataPropertyValueMethod(int nlhs, zqArray* plhs[], int nrhs, zqArray* prhs[]);
    void getDataPropertyNumericValueMethod(int nlhs, zqArray* plhs[], int nrhs, zqArray* prhs[]);
    void linkDataPropertyToChannelMethod(int nlhs, zqArray* plhs[], int nrhs, zqArray* prhs[]);
    void getRulerForDimensionMethod(int nlhs, zqArray* plhs[], int nrhs, zqArray* prhs[]);
    void getNonNumericConverterForChannelMethod(int nlhs, zqArray* plhs[], int nrhs, zqArray* prhs[]);
    void setSourceDataMethod(int nlhs, zqArray* plhs[], int nrhs, zqArray* prhs[]);
    void getSourceDataMethod(int nlhs, zqArray* plhs[], int nrhs, zqArray* prhs[]);
    void setVariablePropertyValueMethod(int nlhs, zqArray* plhs[], int nrhs, zqArray* prhs[]);
    void getVariablePropertyValueMethod(int nlhs, zqArray* plhs[], int nrhs, zqArray* prhs[]);
    void isDataComingFromDataSourceMethod(int nlhs, zqArray* plhs[], int nrhs, zqArray* prhs[]);
    void getChannelDisplayNamesMethod(int nlhs, zqArray* plhs[], int nrhs, zqArray* prhs[]);

    // The base implementations of the overridable host methods.
    static Owned validateDataPropertyValueBase(const std::string& name, const zqArray* value);
    Owned prepareDataToSaveBase();
    void processLoadedDataBase(const zqArray* data);

    // Fields, in declaration order; every map is keyed by channel name in byte-wise order.
    std::map<std::string, Held> dataPropertyValues;
    std::map<std::string, bool> dataPropertyAutoModes;
    std::map<std::string, Held> numericValueCache;  // an entry may hold no array
    std::map<std::string, std::string> channelDataProperties;
    std::string indexDataChannel;
    std::string indexLengthChannel;
    tlox::COSInterfacePtr sourceTable;
    std::map<std::string, Held> variablePropertyValues;
    std::map<std::string, bool> valueFromDataSource;

  private:
    // Set while the mode of a linked property is read or written through the host: a linked
    // property whose mode property asks this object back (a channel's own mode property)
    // answers auto and takes no set, instead of recursing without end.
    bool linkedModeBusy_ = false;
    // The class client of DataProperties, with which the overridable operations are called.
    tlox::COSClient* classClient() const;
    // Stores a validated value and its numeric form; the steps after the checks.
    void storeChannelValue(const std::string& channel, Owned value, Owned numeric, bool internal,
                           bool notify);
};

// The DataProperties part of a live host object of the class (or of a class derived from it),
// or null.
DataProperties* asDataProperties(tlox::COSInterfacePtr object);

// Registers the class into the host's graphics mixin package; called only by the registrar.
void registerDataPropertiesClass();

}  // namespace graphics::mixin
