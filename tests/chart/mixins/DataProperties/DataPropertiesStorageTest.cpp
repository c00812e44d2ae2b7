// Saving and loading through DataPropertiesStorage: the layout of the save struct, a round trip
// of every channel's value, mode and subscript, loads that change only what they carry, values
// that are ignored, and a subclass that replaces what is saved.
#include <gtest/gtest.h>

#include "tests/chart/mixins/DataProperties/DataPropertiesFixture.h"
#include "tests/support/MessageIdAssertions.h"

namespace testing_support {
namespace {

using DataPropertiesStorage = DataPropertiesFixture;

// Moves whole structs in and out of the DataPropertiesStorage property, the way the host would,
// and checks the effect on the channels. SavedObject does the transfer: save() answers a copy the
// test owns, and load() sets the property from an array the caller keeps. structOf builds nested
// input by hand, inner structs first, for loads that carry only some fields. The results are then
// read through the channel properties, so a test sees the value, the mode and the subscript of a
// channel separately.
std::vector<std::string> fieldNames(const zqArray* s) {
    std::vector<std::string> out;
    for (int f = 0; f < zqGetNumberOfFields(s); ++f) out.push_back(zqGetFieldNameByNumber(s, f));
    return out;
}
const zqArray* field(const zqArray* s, const char* name) {
    return zqGetField(s, 0, name);
}
// Takes over the values: each is released into the struct, which then frees it. Callers therefore
// move their vector in, and values must not outnumber names.
Owned structOf(std::vector<const char*> names, std::vector<Owned> values) {
    Owned s(zqCreateStructMatrix(1, 1, static_cast<int>(names.size()), names.data()));
    for (std::size_t k = 0; k < values.size(); ++k)
        zqSetFieldByNumber(s.get(), 0, static_cast<int>(k), values[k].release());
    return s;
}

class SavedObject : public DataPropertiesStorage {
  protected:
    // The saved struct, as the host reads the property; the host's copy is released.
    Owned save(const tlox::COSInterfacePtr& object) {
        tlox::COSPropInfo* p = info(object, "DataPropertiesStorage");
        const tlox::COSValue v = object->getProperty(COSGetPublicClient(), p);
        // The copy has to be made before releaseValue, since the array belongs to the property
        // until then and may not be used afterwards.
        Owned copy(zqDuplicateArray(v.as<const zqArray>()));
        p->releaseValue(object.get(), v);
        return copy;
    }
    void load(const tlox::COSInterfacePtr& object, const Owned& data) {
        object->setProperty(COSGetPublicClient(), info(object, "DataPropertiesStorage"),
                            tlox::COSValue::fromPointer(data.get()));
    }
};

TEST_F(SavedObject, SavesSubscriptsStoredValuesAndModesOfTheLinkedChannels) {
    const tlox::COSInterfacePtr object = make();
    set(object, "YData", row({4, 5}));
    EXPECT_EQ(read(object, "XData"), "1x2 double:1,2");  // X holds its index data once read
    const Owned saved = save(object);
    EXPECT_EQ(fieldNames(saved.get()), (std::vector<std::string>{"VariablePropertyValues",
                                                                 "DataPropertyValues", "DataPropertyModes"}));
    // The field is present even though no channel has a subscript; it then holds a struct without
    // fields.
    EXPECT_TRUE(fieldNames(field(saved.get(), "VariablePropertyValues")).empty());
    const zqArray* values = field(saved.get(), "DataPropertyValues");
    // Z was neither set nor read, so it has no stored value and is left out here, while its mode
    // is still saved below.
    EXPECT_EQ(fieldNames(values), (std::vector<std::string>{"X", "Y"}));
    EXPECT_EQ(describe(field(values, "Y")), "1x2 double:4,5");
    const zqArray* modes = field(saved.get(), "DataPropertyModes");
    EXPECT_EQ(fieldNames(modes), (std::vector<std::string>{"X", "Y", "Z"}));
    // True stands for auto. X and Z were never set, so they are auto; setting YData made Y manual,
    // so it is saved as false.
    EXPECT_TRUE(zqIsLogicalScalarTrue(field(modes, "X")));
    EXPECT_FALSE(zqIsLogicalScalarTrue(field(modes, "Y")));
    EXPECT_TRUE(zqIsLogicalScalarTrue(field(modes, "Z")));
}

TEST_F(SavedObject, ARoundTripRestoresEveryChannelsValueModeAndSubscript) {
    const tlox::COSInterfacePtr original = make();
    set(original, "YData", row({1, 2, 3}));
    set(original, "ZData", row({7, 8, 9}));
    // Setting ZData made Z manual, and this puts it back to auto while the value stays. The round
    // trip must therefore carry value and mode independently.
    setMode(original, "ZDataMode", 0);
    set(original, "XVariable_I", text("Time"));
    set(original, "XData_I", row({4, 5, 6}));
    const Owned saved = save(original);

    // The target is a fresh object with the same links, so whatever matches beyond the defaults
    // came from the loaded struct.
    const tlox::COSInterfacePtr restored = make();
    load(restored, saved);
    for (const char* p : {"XData", "YData", "ZData", "XVariable", "YVariable", "ZVariable"})
        EXPECT_EQ(read(restored, p), read(original, p)) << p;
    for (const char* p : {"XDataMode", "YDataMode", "ZDataMode"})
        EXPECT_EQ(readMode(restored, p), readMode(original, p)) << p;
    EXPECT_EQ(lib(restored).channelDataProperties, lib(original).channelDataProperties);
}

TEST_F(SavedObject, LoadsChangeOnlyWhatTheyCarry) {
    const tlox::COSInterfacePtr object = make();
    set(object, "YData", row({1, 2}));
    std::vector<Owned> modes;
    modes.push_back(logical(false));
    modes.push_back(row({1}));  // only a logical true means auto
    std::vector<Owned> outer;
    outer.push_back(structOf({"X", "Y"}, std::move(modes)));
    // Y was made manual by the set above. It goes back to auto first, so that the load has
    // something to change.
    setMode(object, "YDataMode", 0);
    // X gets false and Y the number 1; both end up manual. No values are in the struct, so Y keeps
    // {1,2}.
    load(object, structOf({"DataPropertyModes"}, std::move(outer)));
    EXPECT_EQ(readMode(object, "XDataMode"), 1);
    EXPECT_EQ(readMode(object, "YDataMode"), 1);
    EXPECT_EQ(read(object, "YData"), "1x2 double:1,2");

    // Neither a 1-by-2 struct, a cell array nor an empty struct array changes anything.
    Owned wide(zqCreateStructMatrix(1, 2, 0, nullptr));
    Owned cell(zqCreateCellMatrix(1, 1));
    Owned none(zqCreateStructMatrix(0, 0, 0, nullptr));
    // Each of these is skipped without an error, unlike a struct whose contents fail validation.
    for (const Owned* ignored : {&wide, &cell, &none}) load(object, *ignored);
    EXPECT_EQ(readMode(object, "XDataMode"), 1);
    EXPECT_EQ(read(object, "YData"), "1x2 double:1,2");
}

TEST_F(SavedObject, ALoadThatFailsValidationStopsAtThatField) {
    const tlox::COSInterfacePtr object = make();
    std::vector<Owned> values;
    // A 2-by-2 matrix is not a vector, so validating the value of Y raises the error.
    values.push_back(Owned(zqCreateDoubleMatrix(2, 2, zqREAL)));
    std::vector<Owned> outer;
    outer.push_back(structOf({"Y"}, std::move(values)));
    std::vector<Owned> modes;
    modes.push_back(logical(false));
    outer.push_back(structOf({"Z"}, std::move(modes)));
    EXPECT_MSGID(load(object, structOf({"DataPropertyValues", "DataPropertyModes"}, std::move(outer))),
                 "VEXTAL:graphics:chart:MustBeVector");
    // The false for Z would have made it manual. It still reads 0, so the values are handled
    // before the modes and the error ends the load between them.
    EXPECT_EQ(readMode(object, "ZDataMode"), 0);
    std::vector<Owned> table;
    table.push_back(row({1}));
    EXPECT_MSGID(load(object, structOf({"SourceTable"}, std::move(table))),
                 "VEXTAL:graphics:chart:InvalidSourceTable");
}

// The property reaches the save and load through the host methods, so a subclass's own
// prepareDataToSave decides what is saved.
TEST_F(SavedObject, ASubclassReplacesWhatIsSaved) {
    host::ScriptMethodDef prepare{"prepareDataToSave", [](int nlhs, zqArray* plhs[], int nrhs, zqArray*[]) {
                                      ASSERT_EQ(nrhs, 1);
                                      if (nlhs >= 1) plhs[0] = zqCreateString("mine");
                                  }};
    // The override is found through the object's own class, though the property itself is defined
    // on DataProperties.
    const tlox::COSInterfacePtr object = make(subclass("SavingChart", {prepare}));
    EXPECT_EQ(describe(save(object).get()), "1x4 char");
    const Owned o = self(object);
    // Asking the chart class for the method bypasses the override: the same object now answers
    // with the struct.
    Outputs base = call(chartClass, "prepareDataToSave", 1, {o.get()});
    ASSERT_NE(base.values[0], nullptr);
    EXPECT_TRUE(zqIsStruct(base.values[0].get()));
}

}  // namespace
}  // namespace testing_support
