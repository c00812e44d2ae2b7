// The host's own mixin classes: registered on first need under their names, one part each in an
// object of a class that names them, their hooks and operations recorded, and a driver's action
// that changes the object's state in the middle of a hook.
#include <gtest/gtest.h>

#include "host/gqscene/AffectAutoLimitsMixin.h"
#include "host/gqscene/AxesParentable.h"
#include "host/gqscene/ColorOrderUser.h"
#include "host/gqscene/GraphicsPickable.h"
#include "host/gqscene/Legendable.h"
#include "host/gqutils/Legacy.h"
#include "host/gqutils/Selectable.h"
#include "host/tlox/COSObject.h"
#include "host/tlox/ScriptClass.h"
#include "tests/support/HostFixture.h"

namespace testing_support {
namespace {

using namespace graphics::mixin;
using graphics::internal::Legacy;
using tlox::internal::makeInterned;

// Each row pairs a mixin's class getter with the name it registers under, and the rows serve two
// purposes: the registration test checks them one by one, and the fixture builds a class with all
// of them as superclasses. The other tests fetch an object's part for one mixin, call hooks or
// operations on it and compare the host's records in call order. Actions installed in the host run
// during those calls and are shared state, so the fixture removes them after each test.
struct MixinRow {
    tlox::COSClass* (*classInstance)();
    const char* fullName;
};
// A mixin used through partOf on a chart object must have a row here, because this table is the
// whole superclass list of that object's class.
const MixinRow kMixins[] = {
    {&Legacy::getClassInstance, "vextal.graphics.internal.Legacy"},
    {&AxesParentable::getClassInstance, "vextal.graphics.mixin.AxesParentable"},
    {&PolarAxesParentable::getClassInstance, "vextal.graphics.mixin.PolarAxesParentable"},
    {&GeographicAxesParentable::getClassInstance, "vextal.graphics.mixin.GeographicAxesParentable"},
    {&MapAxesParentable::getClassInstance, "vextal.graphics.mixin.MapAxesParentable"},
    {&Selectable::getClassInstance, "vextal.graphics.mixin.Selectable"},
    {&Legendable::getClassInstance, "vextal.graphics.mixin.Legendable"},
    {&ColorOrderUser::getClassInstance, "vextal.graphics.mixin.ColorOrderUser"},
    {&GraphicsPickable::getClassInstance, "vextal.graphics.mixin.GraphicsPickable"},
    {&AffectAutoLimitsMixin::getClassInstance, "vextal.graphics.mixin.AffectAutoLimitsMixin"},
};

// Finds the part by the registered name of Part's class, and the cast relies on that name to match
// the type. The object's class must therefore name that mixin as a superclass.
template <class Part>
Part& partOf(const tlox::COSInterfacePtr& object) {
    return *static_cast<Part*>(object->getLibraryObject(Part::getClassInstance()->getName()));
}

class HostMixins : public HostFixture {
  protected:
    // An action may capture locals of a test by reference, as the operations test does with
    // appliedFor. Those are gone once the test body returns, so the actions are dropped before
    // anything else is torn down.
    void TearDown() override {
        host::setMixinHookAction({});
        host::setMixinCallAction({});
        HostFixture::TearDown();
    }
    // An object of a class that names every host mixin as a superclass.
    tlox::COSInterfacePtr makeChartObject() {
        host::ScriptClassDef def{"test.mixins", "Chart", {}, {}, {}};
        // Asking each getter for its class also registers the mixin if that has not happened yet,
        // so every superclass name is known before the class is defined.
        for (const MixinRow& m : kMixins) def.superclasses.push_back(m.classInstance()->getName().str());
        return tlox::createObject(host::defineScriptClass(def));
    }
};

TEST_F(HostMixins, EachClassIsRegisteredOnFirstNeedAsAMixinUnderItsName) {
    for (const MixinRow& m : kMixins) {
        SCOPED_TRACE(m.fullName);
        tlox::COSClass* cls = m.classInstance();
        ASSERT_NE(cls, nullptr);
        EXPECT_EQ(cls->getName().str(), m.fullName);
        EXPECT_EQ(m.classInstance(), cls);  // found again, not added twice
        EXPECT_TRUE(cls->isA(makeInterned("vextal.graphics.mixin.Mixin")));
        EXPECT_EQ(tlox::findClassByName(makeInterned(m.fullName)), cls);
    }
    // Done last, because the lookups in the loop need the current context.
    host::Context::clearCurrent();
    EXPECT_EQ(Legacy::getClassInstance(), nullptr);  // no package without a context
}

TEST_F(HostMixins, HooksAreRecordedUnderTheMixinAndTheActionMayChangeTheObject) {
    const tlox::COSInterfacePtr object = makeChartObject();
    // Making the object may run hooks of its own; clearing afterwards leaves just the two calls
    // made below.
    host::mixinHookCalls().clear();
    // The action sees every recorded hook, so it filters on both mixin and hook name. Selectable's
    // DefaultsApplied passes through it without touching the object.
    host::setMixinHookAction([](const host::MixinHookCall& call, const tlox::COSInterfacePtr& o) {
        if (call.mixin == "vextal.graphics.mixin.Legendable" && call.hook == "CreationComplete")
            static_cast<tlox::COSObject*>(o.get())->setBeingLoaded(true);
    });
    partOf<Selectable>(object).DefaultsApplied(object, true);
    EXPECT_FALSE(object->isBeingDeleted());
    partOf<Legendable>(object).CreationComplete(object);
    // The state the action changes with setBeingLoaded is read back through isBeingDeleted: false
    // after the first hook, true after the second. The change is thus in place when the hook
    // returns.
    EXPECT_TRUE(object->isBeingDeleted());
    const auto calls = host::mixinHookCalls().items();
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].mixin, "vextal.graphics.mixin.Selectable");
    EXPECT_EQ(calls[0].hook, "DefaultsApplied");
    // The record keeps the flag handed to DefaultsApplied.
    EXPECT_TRUE(calls[0].value);
    EXPECT_EQ(calls[1].mixin, "vextal.graphics.mixin.Legendable");
}

TEST_F(HostMixins, OperationsAreRecordedWithTheirArgumentAndDoWhatTheySay) {
    const tlox::COSInterfacePtr object = makeChartObject();
    host::mixinCalls().clear();
    std::string appliedFor;
    // Compares the object passed to the action with the one whose part was called, and adds the
    // suffix only if they are the same. The line style and marker calls also reach the action but
    // leave appliedFor alone.
    host::setMixinCallAction([&](const host::MixinCall& call, const tlox::COSInterfacePtr& o) {
        if (call.operation == "applyColor") appliedFor = call.argument + (o == object ? " of the object" : "");
    });

    partOf<Legacy>(object).setLegacyType("line", graphics::datatype::PrivateClient);
    EXPECT_EQ(partOf<Legacy>(object).getLegacyType(), "line");
    ColorOrderUser& colors = partOf<ColorOrderUser>(object);
    colors.applyColor(nullptr, "Color");
    colors.applyLineStyle(nullptr, "LineStyle");
    colors.applyMarker(nullptr, "Marker");
    EXPECT_EQ(appliedFor, "Color of the object");

    Legendable& legend = partOf<Legendable>(object);
    // Without a display name there is no label array, yet the call is still recorded, with an
    // empty argument.
    EXPECT_EQ(legend.getDisplayNameForDescriptiveLabel(nullptr), nullptr);
    legend.setDisplayName("data1");
    // The label comes back as an array the caller must free, hence the owning wrapper.
    const matrix::unique_array label(legend.getDisplayNameForDescriptiveLabel(nullptr));
    EXPECT_EQ(zqGetUtf8String(label.get()), "data1");
    // The names and labels are paired by position and recorded as "X=;Y=Speed". The display name
    // already set is returned, not the hint "Speed".
    EXPECT_EQ(legend.updateDisplayNameBasedOnLabelHintsHelper({"X", "Y"}, {"", "Speed"}, nullptr), "data1");

    // Flattening the records to text checks order, arguments and number at once. getLegacyType and
    // setDisplayName are absent from the expected list, so they must leave no record.
    std::vector<std::string> seen;
    for (const host::MixinCall& c : host::mixinCalls().items()) seen.push_back(c.operation + "(" + c.argument + ")");
    EXPECT_EQ(seen, (std::vector<std::string>{"setLegacyType(line)", "applyColor(Color)", "applyLineStyle(LineStyle)",
                                              "applyMarker(Marker)", "getDisplayNameForDescriptiveLabel()",
                                              "getDisplayNameForDescriptiveLabel(data1)",
                                              "updateDisplayNameBasedOnLabelHintsHelper(X=;Y=Speed)"}));
    EXPECT_EQ(host::mixinCalls().items()[0].mixin, "vextal.graphics.internal.Legacy");
}

TEST_F(HostMixins, PickablePartsComeFromTheMixinOrTheDatatypesDefault) {
    using graphics::datatype::PickableParts;
    const tlox::COSInterfacePtr object = makeChartObject();
    // The object has the mixin, but nothing has been set on it yet, so this is the default.
    EXPECT_EQ(GraphicsPickable::pickablePartsOf(object), PickableParts::visible);
    partOf<GraphicsPickable>(object).setPickableParts(PickableParts::all);
    EXPECT_EQ(GraphicsPickable::pickablePartsOf(object), PickableParts::all);
    // This class has no superclasses, so there is no part to ask and the default answers, as it
    // does for an empty link.
    const tlox::COSInterfacePtr plain = tlox::createObject(host::defineScriptClass({"test.mixins", "Plain", {}, {}, {}}));
    EXPECT_EQ(GraphicsPickable::pickablePartsOf(plain), PickableParts::visible);
    EXPECT_EQ(GraphicsPickable::pickablePartsOf(tlox::COSInterfacePtr()), PickableParts::visible);
}

}  // namespace
}  // namespace testing_support
