// The base validation of channel values, the conversion to double and the ruler queries.
#include <gtest/gtest.h>

#include "chart/data/ChannelValueConversion.h"
#include "host/gqscene/DataSpace.h"
#include "host/gqscene/WorldClasses.h"
#include "tests/chart/mixins/DataProperties/DataPropertiesFixture.h"
#include "tests/support/MessageIdAssertions.h"

namespace testing_support {
namespace {

using ChannelValidation = DataPropertiesFixture;

// Checks the handling of channel values at three points: the base validation that turns a value
// into a row or raises, the conversion to double, and the search for a ruler in the data space
// above an object. Arrays are built by shape and class, and results are compared as short texts,
// so one string covers size, class and sparseness. The ruler tests assemble the scene tree by
// hand, because the search depends on what lies above the object. The last one ends with a set,
// which ties the ruler back to the numeric cache.
Owned numeric(std::vector<zqIndex> dims, zqClassID cls = zqDOUBLE_CLASS, zqComplexity c = zqREAL) {
    return Owned(zqCreateNumericArray(dims.size(), dims.data(), cls, c));
}
// Builds texts such as "1x4 double sparse" from the dimensions, the class and the storage. Element
// values are left out, since the cases differ only in form; a null array reads "none".
std::string shape(const zqArray* a) {
    if (!a) return "none";
    std::string out;
    for (std::size_t k = 0; k < zqGetNumberOfDimensions(a); ++k) {
        if (k) out += 'x';
        out += std::to_string(zqGetDimensions(a)[k]);
    }
    return out + " " + zqGetClassName(a) + (zqIsSparse(a) ? " sparse" : "");
}

TEST_F(ChannelValidation, ValidationReshapesVectorsToRowsAndRefusesWhatCannotBeAVector) {
    struct Case {
        const char* what;
        Owned value;
        const char* expected;  // the shape handed on, or the identifier raised
    };
    Owned sparse(zqCreateSparse(1, 4, 2, zqREAL));
    // The accepted cases have at most one dimension longer than 1, wherever it stands: 1-by-1-by-3
    // becomes 1x3, and 0-by-0 becomes 1x0. Class and sparseness survive, so logical, datetime and
    // sparse values are not converted at this stage.
    Case cases[] = {
        {"column", numeric({5, 1}), "1x5 double"},
        {"empty row", numeric({1, 0}), "1x0 double"},
        {"0-by-0", numeric({0, 0}), "1x0 double"},
        {"1-by-1-by-n", numeric({1, 1, 3}), "1x3 double"},
        {"logical row", Owned(zqCreateLogicalMatrix(1, 3)), "1x3 logical"},
        {"int32 column", numeric({3, 1}, zqINT32_CLASS), "1x3 int32"},
        {"char row", Owned(zqCreateString("abc")), "1x3 char"},
        {"datetime row", Owned(zqCreateObjectMatrix(1, 2, "datetime")), "1x2 datetime"},
        {"sparse row", std::move(sparse), "1x4 double sparse"},
        {"matrix", numeric({2, 3}), "VEXTAL:graphics:chart:MustBeVector"},
        {"complex row", numeric({1, 2}, zqDOUBLE_CLASS, zqCOMPLEX),
         "VEXTAL:graphics:chart:ComplexNotSupported"},
        {"cell row", Owned(zqCreateCellMatrix(1, 2)), "VEXTAL:graphics:chart:FailedToConvertToDouble"},
    };
    for (Case& c : cases) {
        std::string got;
        // A returned shape and a raised identifier land in the same string, so a value wrongly
        // accepted or wrongly refused shows up as a mismatch with the expected text.
        try {
            got = shape(DataProperties::validateDataPropertyValueBase("XData", c.value.get()).get());
        } catch (const foundation::core::except::IMsgIDException& e) {
            got = e.identifier();
            // The name given to the validation comes back as the first message argument, so the
            // user reads which property was refused.
            EXPECT_EQ(std::get<std::string>(e.message().args().at(0)), "XData") << c.what;
        }
        EXPECT_EQ(got, c.expected) << c.what;
    }
    // Null is passed through as null and raises nothing.
    EXPECT_EQ(DataProperties::validateDataPropertyValueBase("XData", nullptr), nullptr);
}

TEST_F(ChannelValidation, ConversionToDoubleMakesNonNumericValuesDoubleAndSparseFull) {
    Owned logicalRow(zqCreateLogicalMatrix(1, 2));
    // The conversion replaces the array inside the handle it is given, which is why the same
    // variable is inspected afterwards.
    chart::data::convertToDoubleData("X", logicalRow);
    EXPECT_EQ(shape(logicalRow.get()), "1x2 double");
    Owned ints = numeric({1, 2}, zqINT32_CLASS);
    chart::data::convertToDoubleData("X", ints);
    // An int32 row keeps its class: it is already numeric, and only non-numeric or sparse values
    // are changed.
    EXPECT_EQ(shape(ints.get()), "1x2 int32");
    Owned sparse(zqCreateSparse(1, 3, 1, zqREAL));
    chart::data::convertToDoubleData("X", sparse);
    EXPECT_EQ(shape(sparse.get()), "1x3 double");
    // A duration counts as non-numeric data, but a string object does not, and null answers false
    // instead of failing.
    EXPECT_TRUE(chart::data::isNonNumericDataClass(Owned(zqCreateObjectMatrix(1, 1, "duration")).get()));
    EXPECT_FALSE(chart::data::isNonNumericDataClass(Owned(zqCreateObjectMatrix(1, 1, "string")).get()));
    EXPECT_FALSE(chart::data::isNonNumericDataClass(nullptr));
}

TEST_F(ChannelValidation, WithoutADataSpaceThereIsNoRulerAndNoConverter) {
    gq::registerSceneClasses();
    // The chart subclass derives from the scene node class so that it can be added to the group;
    // the scene classes are registered first because it names one as a superclass.
    const tlox::COSInterfacePtr object = make(subclass("NodeChart", {}, {gq::kSceneNodeClass}));
    const tlox::COSInterfacePtr group = gq::createSceneNode("Group");
    gq::asGroup(group)->addChild(object);
    DataProperties& d = lib(object);
    // "W" is not a channel of the chart and "X" is, but both give a null ruler without an error.
    EXPECT_FALSE(d.getRulerForDimension("W"));
    EXPECT_FALSE(d.getRulerForDimension("X"));
    const Owned o = self(object), x = text("X");
    Outputs ruler = call(chartClass, "getRulerForDimension", 1, {o.get(), x.get()});
    // Through the host method, the null ruler becomes a 0-by-0 placeholder array rather than a
    // missing output.
    EXPECT_EQ(shape(ruler.values[0].get()), "0x0 vextal.graphics.GraphicsPlaceholder");
    Outputs converter = call(chartClass, "getNonNumericConverterForChannel", 2, {o.get(), x.get()});
    EXPECT_EQ(shape(converter.values[0].get()), "0x0 vextal.graphics.GraphicsPlaceholder");
    // The second output has to exist even when the answer is false, and the next line reads it.
    ASSERT_NE(converter.values[1], nullptr);
    EXPECT_FALSE(zqIsLogicalScalarTrue(converter.values[1].get()));
}

// A chart object inside a data space (through a group) finds the ruler of each of its channels
// there; a ruler that is a non-numeric converter is offered as the channel's converter.
TEST_F(ChannelValidation, TheDataSpaceAboveTheObjectGivesTheRulerOfEachChannel) {
    // The converter base class is defined first because DateRuler names it as its superclass
    // below.
    host::defineScriptClass({"vextal.graphics.data", "AbstractNonNumericConverter", {}, {}, {}});
    host::ScriptMethodDef makeNumeric{"makeNumeric", [](int, zqArray* plhs[], int, zqArray* prhs[]) {
        // The data are the second input, after the converter itself. The output has one number per
        // element, counting from 100, so three dates give 100, 101, 102, which cannot be confused
        // with index data 1, 2, 3.
        Owned out(zqCreateDoubleMatrix(1, zqGetNumberOfElements(prhs[1]), zqREAL));
        for (std::size_t k = 0; k < zqGetNumberOfElements(out.get()); ++k)
            zqGetPr(out.get())[k] = 100.0 + static_cast<double>(k);
        plhs[0] = out.release();
    }};
    tlox::COSClass* dateRuler = host::defineScriptClass(
        {"demo", "DateRuler", {"vextal.graphics.data.AbstractNonNumericConverter"}, {makeNumeric}, {}});
    // This ruler lacks the converter base class, so it can be found as a ruler but not offered as
    // a converter.
    tlox::COSClass* numericRuler = host::defineScriptClass({"demo", "NumericRuler", {}, {}, {}});
    const tlox::COSInterfacePtr xRuler = make(dateRuler, false), yRuler = make(numericRuler, false);

    gq::registerSceneClasses();
    const tlox::COSInterfacePtr object = make(subclass("SpacedChart", {}, {gq::kSceneNodeClass}));
    const tlox::COSInterfacePtr group = gq::createSceneNode("Group");
    const tlox::COSInterfacePtr space = graphics::axis::dataspace::createDataSpace();
    // The group between the space and the chart makes the search climb more than one level.
    gq::asGroup(space)->addChild(group);
    gq::asGroup(group)->addChild(object);
    // Index 0 serves channel X and index 1 serves Y. Index 2 stays unset, so Z is a channel
    // without a ruler.
    graphics::axis::dataspace::asDataSpace(space)->setRuler(0, xRuler);
    graphics::axis::dataspace::asDataSpace(space)->setRuler(1, yRuler);

    DataProperties& d = lib(object);
    EXPECT_EQ(d.getRulerForDimension("X"), xRuler);
    EXPECT_EQ(d.getRulerForDimension("Y"), yRuler);
    EXPECT_FALSE(d.getRulerForDimension("Z"));
    EXPECT_FALSE(d.getRulerForDimension("W"));

    struct Case {
        const char* channel;
        const char* ruler;      // what the host method answers
        const char* converter;  // first output of the converter query
        // Tells whether a ruler was found, not whether it converts: Y answers true here although
        // its converter is the placeholder.
        bool hasRuler;          // its second output
    };
    const Case cases[] = {
        {"X", "1x1 demo.DateRuler", "1x1 demo.DateRuler", true},
        {"Y", "1x1 demo.NumericRuler", "0x0 vextal.graphics.GraphicsPlaceholder", true},
        {"Z", "0x0 vextal.graphics.GraphicsPlaceholder", "0x0 vextal.graphics.GraphicsPlaceholder", false},
    };
    const Owned o = self(object);
    for (const Case& c : cases) {
        const Owned channel = text(c.channel);
        Outputs ruler = call(chartClass, "getRulerForDimension", 1, {o.get(), channel.get()});
        EXPECT_EQ(shape(ruler.values[0].get()), c.ruler) << c.channel;
        Outputs converter =
            call(chartClass, "getNonNumericConverterForChannel", 2, {o.get(), channel.get()});
        EXPECT_EQ(shape(converter.values[0].get()), c.converter) << c.channel;
        ASSERT_NE(converter.values[1], nullptr);
        EXPECT_EQ(zqIsLogicalScalarTrue(converter.values[1].get()), c.hasRuler) << c.channel;
    }

    // The X ruler makes the numeric form of datetime X data at the set.
    set(object, "XData", Owned(zqCreateObjectMatrix(1, 3, "datetime")));
    // The cache map is read directly, not through the XDataCache property, so a conversion made
    // only at the first read could not pass for one made at the set.
    EXPECT_EQ(describe(d.numericValueCache.at("X").get()), "1x3 double:100,101,102");
}

}  // namespace
}  // namespace testing_support
