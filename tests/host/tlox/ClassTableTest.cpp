// The table that declares a class of the host's own libraries: the definition it makes (order,
// words, superclasses, events), how each kind of stored value travels, the modal trio, factory
// defaults from a new library object, and registration on demand per context.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/foundation/vrk/Detail.h"
#include "host/gqutils/GQReference.h"
#include "host/tlox/COSObject.h"
#include "host/tlox/ClassTable.h"
#include "host/zq/matrix.h"
#include "tests/support/HostFixture.h"

namespace testing_support {
namespace {

using tlox::COSValue;
using tlox::internal::makeInterned;

// The default of 0.25 differs from the colours the tests set (1, 0.75 and 0.5), so a value that
// was not stored shows up.
struct Colour {
    double r = 0.25;
    friend bool operator==(const Colour&, const Colour&) = default;
};

// A library object with one member of each kind the table stores.
class Gadget : public gqutils::GQReference {
  public:
    static constexpr const char* kName = "test.table.Gadget";
    Gadget() = default;
    // Keeps a reference to the class object that this library object belongs to.
    explicit Gadget(tlox::COSInterface* object) { setCOSReference(tlox::COSInterfacePtr(object)); }

    // Logs the name of each property reported as set, in order, so a test can compare the whole
    // sequence.
    void propertyWasSet(tlox::COSInterface*, tlox::COSPropInfo* info) { notices.push_back(info->getName().str()); }
    // Makes a new array on every call, which the reader must give back through releaseValue().
    // With a width of 3.5 it holds 7.
    COSValue getTwice() const { return COSValue::fromPointer(zqCreateDoubleScalar(2 * width)); }
    void setTwice(COSValue v) { width = zqGetScalar(v.as<const zqArray>()) / 2; }

    bool on = true;
    double width = 0.5;
    std::string label = "new";
    matrix::unique_array data;
    Colour colour;
    // 0 until a set through the public "Colour" makes it 1, the manual mode.
    std::uint8_t colourMode = 0;
    std::vector<std::string> notices;
};

// Declared ahead because the table below takes its address, while its body needs kBase, which is
// defined after that table.
tlox::COSClass* baseClass();

// The base class is given as a function, not as a class: kBase is not yet constructed while this
// initializer runs, and the class differs from context to context. The order of the calls is the
// order of the properties and superclasses. The modal call makes three rows, Colour, ColourMode
// and Colour_I, so the table has eight properties in all.
const tlox::ClassTable<Gadget> kGadget = tlox::ClassTable<Gadget>("test.table", "Gadget", "gadgets")
                                             .superclass(&baseClass)
                                             .superclass("handle")
                                             .property<&Gadget::on>("On", "vextal.graphics.datatype.on_off")
                                             .property<&Gadget::width>("Width", "double scalar")
                                             .property<&Gadget::label>("Label", "asciiString")
                                             .property<&Gadget::data>("Data", "any", {0x200, 1, 2, false})
                                             .modal<&Gadget::colour, &Gadget::colourMode>("Colour", "test.Colour")
                                             .accessor<&Gadget::getTwice, &Gadget::setTwice>(
                                                 "Twice", "any", {0, 0, 0, true})
                                             .event("Poked")
                                             .traits(true, false);
// A table over void has no library object, so objects of this class carry no Gadget part.
const tlox::ClassTable<void> kBase = tlox::ClassTable<void>("test.table", "Base");

tlox::COSClass* baseClass() {
    return kBase.registered();
}

class HostClassTable : public HostFixture {
  protected:
    // Asks the table again on each call, because the answer depends on the current context; a
    // pointer kept from one context is not the class of another.
    tlox::COSClass* cls() { return kGadget.registered(); }
    tlox::COSPropInfo* info(const char* name) { return cls()->findPropInfo(makeInterned(name)).get(); }
    void SetUp() override {
        // Has to come first: registered() answers null when no context is current, and then there
        // would be no class to create an object from.
        HostFixture::SetUp();
        object = tlox::createObject(cls());
        // A borrowed pointer into the object's Gadget part; it is valid only as long as the object
        // keeps that part.
        gadget = static_cast<Gadget*>(object->getLibraryObject(makeInterned(Gadget::kName)));
        // A fatal failure in SetUp keeps the test body from running, so the tests may use the
        // pointer unchecked.
        ASSERT_NE(gadget, nullptr);
    }
    tlox::COSInterfacePtr object;
    Gadget* gadget = nullptr;
};

TEST_F(HostClassTable, DefinesTheRowsInOrderWithTheirWordsSuperclassesAndEvents) {
    struct Row {
        const char* name;
        const char* type;
        std::uint32_t word;
    };
    // The modal row appears three times: the public property marked as dependent, its mode, and
    // the hidden companion that holds the stored value.
    const Row expected[] = {{"On", "vextal.graphics.datatype.on_off", 0},
                            {"Width", "double scalar", 0},
                            {"Label", "asciiString", 0},
                            {"Data", "any", 0x200},
                            {"Colour", "test.Colour", tlox::attribute::kDependent},
                            {"ColourMode", "vextal.graphics.datatype.AutoManual", 0},
                            {"Colour_I", "test.Colour", tlox::attribute::kHidden},
                            {"Twice", "any", 0}};
    const std::vector<tlox::COSPropInfo*> props = cls()->properties();
    // Fatal, because the loop uses the same index for both lists.
    ASSERT_EQ(props.size(), std::size(expected));
    for (std::size_t k = 0; k < props.size(); ++k) {
        EXPECT_EQ(props[k]->getName().str(), expected[k].name);
        EXPECT_EQ(props[k]->getDataType().name().str(), expected[k].type) << expected[k].name;
        EXPECT_EQ(props[k]->getAttributeWord(), expected[k].word) << expected[k].name;
        EXPECT_EQ(std::string(props[k]->getDescription()), std::string(expected[k].name) + " PropInfo");
    }
    // The 1 and 2 are the second and third values of the "Data" row in the table.
    EXPECT_EQ(info("Data")->getMemberGetAccess(), 1);
    EXPECT_EQ(info("Data")->getMemberSetAccess(), 2);

    const auto& supers = cls()->superclasses();
    ASSERT_EQ(supers.size(), 2u);
    EXPECT_EQ(supers[0].name.str(), "test.table.Base");
    // Only the superclass named first in the table carries this flag, so swapping the two
    // superclass calls would move it.
    EXPECT_TRUE(supers[0].first);
    EXPECT_EQ(supers[1].name.str(), "handle");
    EXPECT_FALSE(supers[1].first);
    EXPECT_TRUE(supers[1].inherit);
    EXPECT_TRUE(cls()->hasEvent(makeInterned("Poked")));
    EXPECT_STREQ(cls()->getClassInfo()->getDescription(), "gadgets");
    EXPECT_TRUE(cls()->getClassInfo()->classTraitA());
    EXPECT_FALSE(cls()->getClassInfo()->classTraitB());
}

TEST_F(HostClassTable, EachKindOfValueTravelsAsItsWordAndEverySetIsNoticed) {
    // Any non-zero byte counts as true, and the value reads back as 1, not as the 7 that was put
    // in.
    info("On")->setValue(object.get(), COSValue::fromByte(7));
    EXPECT_TRUE(gadget->on);
    EXPECT_EQ(info("On")->getValue(object.get()).bits(), 1u);
    info("Width")->setValue(object.get(), COSValue::fromDouble(3.5));
    EXPECT_EQ(info("Width")->getValue(object.get()).asDouble(), 3.5);
    info("Label")->setValue(object.get(), COSValue::fromPointer("edge"));
    EXPECT_STREQ(info("Label")->getValue(object.get()).as<const char>(), "edge");
    // For text a null pointer is a real value and clears the string, unlike the value class below,
    // where null changes nothing.
    info("Label")->setValue(object.get(), COSValue::fromPointer(nullptr));
    EXPECT_EQ(gadget->label, "");

    // An array is kept as a copy of its own; none answers an empty 0-by-0 double.
    const zqArray* none = info("Data")->getValue(object.get()).as<const zqArray>();
    ASSERT_NE(none, nullptr);
    EXPECT_TRUE(zqIsEmpty(none));
    matrix::unique_array given(zqCreateDoubleScalar(9));
    info("Data")->setValue(object.get(), COSValue::fromPointer(given.get()));
    // Freed before the read, so the 9 can only come from the gadget's own copy.
    given.reset();
    EXPECT_EQ(zqGetScalar(info("Data")->getValue(object.get()).as<const zqArray>()), 9);

    // A value class is copied in from its address; a null word sets nothing.
    const Colour red{1.0};
    info("Colour_I")->setValue(object.get(), COSValue::fromPointer(&red));
    EXPECT_EQ(gadget->colour, red);
    info("Colour_I")->setValue(object.get(), COSValue::fromPointer(nullptr));
    EXPECT_EQ(gadget->colour, red);
    // The getter hands out the address of the member itself, not a copy, so what it points to
    // changes with the next set.
    EXPECT_EQ(info("Colour_I")->getValue(object.get()).as<const Colour>(), &gadget->colour);

    // An accessor that hands out copies releases them through the datatype.
    const COSValue twice = info("Twice")->getValue(object.get());
    // The width was set to 3.5 above, so twice that is 7.
    EXPECT_EQ(zqGetScalar(twice.as<const zqArray>()), 7.0);
    info("Twice")->releaseValue(object.get(), twice);

    // Seven sets give seven entries. The null label and the null colour are noticed too, although
    // the latter changed nothing; reads and releaseValue() add no entry.
    EXPECT_EQ(gadget->notices, (std::vector<std::string>{"On", "Width", "Label", "Label", "Data", "Colour_I",
                                                         "Colour_I"}));
}

TEST_F(HostClassTable, APublicSetForwardsToTheCompanionAndMakesTheModeManual) {
    const Colour blue{0.75};
    object->setProperty(nullptr, info("Colour_I"), COSValue::fromPointer(&blue));
    // Setting the hidden companion stores the colour but leaves the mode at 0; only the public
    // name below also switches it to 1.
    EXPECT_EQ(gadget->colourMode, 0);  // the companion alone keeps the mode
    const Colour green{0.5};
    object->setProperty(nullptr, info("Colour"), COSValue::fromPointer(&green));
    EXPECT_EQ(gadget->colour, green);
    EXPECT_EQ(gadget->colourMode, 1);
    // The public property has no storage of its own in the gadget, so it reads back the colour
    // that was forwarded to the companion.
    EXPECT_EQ(*info("Colour")->getValue(object.get()).as<const Colour>(), green);
    // The mode travels as the address of its byte, so it is read through a pointer, unlike "On",
    // whose value is in the word itself.
    EXPECT_EQ(*info("ColourMode")->getValue(object.get()).as<const std::uint8_t>(), 1);
}

TEST_F(HostClassTable, DefaultsAreANewObjectsValuesAndAnObjectWithoutThePartIsLeftAlone) {
    EXPECT_EQ(info("Width")->getDefaultValue().asDouble(), 0.5);
    EXPECT_STREQ(info("Label")->getDefaultValue().as<const char>(), "new");
    EXPECT_EQ(info("Colour")->getDefaultValue().as<const Colour>()->r, 0.25);
    EXPECT_EQ(info("On")->getDefaultValue().bits(), 1u);

    // A reset takes every resettable stored property back to its default; "Data" says no reset.
    info("Width")->setValue(object.get(), COSValue::fromDouble(8));
    // Differs from the gadget's initial empty array, so the check after the reset can tell a kept
    // value from a cleared one.
    matrix::unique_array kept(zqCreateDoubleScalar(4));
    info("Data")->setValue(object.get(), COSValue::fromPointer(kept.get()));
    object->reset();
    // The width goes from 8 back to 0.5, the value a new Gadget starts with.
    EXPECT_EQ(gadget->width, 0.5);
    EXPECT_EQ(zqGetScalar(gadget->data.get()), 4);

    // An object of the base class, which has no Gadget for the property to write to.
    const tlox::COSInterfacePtr stranger = tlox::createObject(baseClass());
    info("Width")->setValue(stranger.get(), COSValue::fromDouble(8));  // no Gadget part: ignored
    // The answer is the default of 0.5 and not the 8 just set: without the part, a stored property
    // reads as its default, while the accessor below gives an empty value.
    EXPECT_EQ(info("Width")->getValue(stranger.get()).asDouble(), 0.5);
    EXPECT_TRUE(info("Twice")->getValue(stranger.get()).isEmpty());
}

TEST_F(HostClassTable, RegistersOnDemandOncePerContextAndNotWithoutOne) {
    tlox::COSClass* first = cls();
    EXPECT_EQ(cls(), first);
    EXPECT_EQ(tlox::findClassByName(makeInterned("test.table.Base")), baseClass());
    {
        host::Context other;
        other.makeCurrent();
        // Checked on its own, because a null would also differed from the first class and pass the
        // next line.
        EXPECT_NE(cls(), nullptr);
        // The first class still exists here, as the fixture's context is alive, so different
        // pointers really mean two classes.
        EXPECT_NE(cls(), first);
    }
    // The second context is already gone; clearing the current one leaves the table nowhere to
    // register, and it answers null instead of raising.
    host::Context::clearCurrent();
    EXPECT_EQ(cls(), nullptr);
}

}  // namespace
}  // namespace testing_support
