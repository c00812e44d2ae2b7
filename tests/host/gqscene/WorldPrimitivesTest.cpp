// The world primitives: the class tree with each class's own properties and events, one library
// object per primitive answering for every part, typed setters for both clients, the filters and
// fan-outs that reach them by name, data from a provider, the parent property and "Hit".
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/gqdatatypes/HostDatatypes.h"
#include "host/gqdatatypes/PrimitiveFilters.h"
#include "host/gqscene/DataPrimitive.h"
#include "host/gqscene/GraphicsPickable.h"
#include "host/gqscene/HitEvent.h"
#include "host/gqscene/LineStrip.h"
#include "host/gqscene/ListOfPointsHighlight.h"
#include "host/gqscene/Marker.h"
#include "host/gqscene/Pickable.h"
#include "host/gqscene/PropertyForClient.h"
#include "host/gqscene/Quadrilateral.h"
#include "host/gqscene/Texture.h"
#include "host/gqscene/WorldClasses.h"
#include "host/gqutils/FanoutProperty.h"
#include "host/guiobj/AsyncDataProvider.h"
#include "host/tlox/COSListener.h"
#include "host/tlox/COSPackage.h"
#include "host/tlox/ClassTable.h"
#include "host/tlox/ObjectManager.h"
#include "host/zq/zqClassQueries.h"
#include "tests/support/HostFixture.h"
#include "tests/support/MessageIdAssertions.h"

namespace testing_support {
namespace {

using namespace graphics::primitive::world;
using namespace graphics::datatype;
using graphics::interactor::ListOfPointsHighlight;
using tlox::internal::makeInterned;

// Finds the T level of an object by T's class name and gives null when the object has no such
// level. The cast is unchecked and holds only because the name and the type come from the same T;
// a class with several bases can have its parts at different addresses.
template <class T>
T* partOf(const tlox::COSInterfacePtr& object) {
    return static_cast<T*>(gq::partOfLiveObject(object, makeInterned(T::kClassName)));
}

tlox::COSInterfacePtr make(tlox::COSClass* cls) {
    return tlox::createObject(cls);
}

// Keeps the order of the class's property list, so the comparisons below also fix the order in
// which properties are declared.
std::vector<std::string> names(const std::vector<tlox::COSPropInfo*>& props) {
    std::vector<std::string> out;
    for (const tlox::COSPropInfo* p : props) out.push_back(p->getName().str());
    return out;
}

using WorldPrimitives = HostFixture;

TEST_F(WorldPrimitives, TheClassTreeWithEachClassesOwnPropertiesAndEvents) {
    struct Row {
        // The lookup is stored as a function and called in the loop, so a missing class is
        // reported under its row's name.
        tlox::COSClass* (*lookup)();
        const char* name;
        std::vector<std::string> superclasses;
        std::vector<std::string> properties;
        bool hit;
    };
    // A modal property is three entries in a row: trio("LineWidth") gives LineWidth, LineWidthMode
    // and LineWidth_I.
    auto trio = [&](const std::string& p) {
        return std::vector<std::string>{p, p + "Mode", p + "_I"};
    };
    // Flattens the groups in the order given, which matters because the result is compared element
    // by element.
    auto join = [](std::vector<std::vector<std::string>> parts) {
        std::vector<std::string> out;
        for (auto& p : parts) out.insert(out.end(), p.begin(), p.end());
        return out;
    };
    // Each row lists only what the class itself adds. LineStrip, for example, does not repeat
    // VertexData, which it has from Geometry. A property added to a class must be entered here at
    // its declared position.
    const Row rows[] = {
        {&SceneNode::getClassInstance, "vextal.graphics.primitive.world.SceneNode",
         {"vextal.graphics.internal.GQHandle"},
         join({{"Parent", "Parent_I", "Visible", "HandleVisibility", "Description", "HitTest", "PickableParts"},
               trio("Clipping"), {"Tag"}}),
         false},
        {&Group::getClassInstance, "vextal.graphics.primitive.world.Group", {"vextal.graphics.primitive.world.SceneNode"},
         {}, false},
        {&Geometry::getClassInstance, "vextal.graphics.primitive.world.Geometry",
         {"vextal.graphics.primitive.world.SceneNode"},
         join({{"VertexData", "StripData", "VertexIndices", "ColorData", "ColorType", "ColorBinding", "NormalBinding",
                "NormalData"},
               trio("AmbientStrength"), trio("DiffuseStrength"), trio("SpecularStrength"), trio("SpecularExponent"),
               trio("SpecularColorReflectance")}),
         false},
        {&LineStrip::getClassInstance, "vextal.graphics.primitive.world.LineStrip",
         {"vextal.graphics.primitive.world.Geometry", "vextal.graphics.mixin.Pickable"},
         join({trio("LineWidth"), {"LineStyle"}, trio("LineJoin"), trio("AlignVertexCenters")}), true},
        {&Quadrilateral::getClassInstance, "vextal.graphics.primitive.world.Quadrilateral",
         {"vextal.graphics.primitive.world.Geometry", "vextal.graphics.mixin.Pickable"},
         join({trio("FaceOffsetFactor"), trio("FaceOffsetBias"), {"Texture"}}), true},
        {&Marker::getClassInstance, "vextal.graphics.primitive.world.Marker",
         {"vextal.graphics.primitive.world.SceneNode", "vextal.graphics.mixin.Pickable"},
         join({{"VertexData", "VertexIndices", "Style", "Size", "SizeBinding"}, trio("LineWidth"),
               {"EdgeColorData", "EdgeColorType", "EdgeColorBinding", "FaceColorData", "FaceColorType",
                "FaceColorBinding", "FaceAlphaBinding"}}),
         true},
        {&Texture::getClassInstance, "vextal.graphics.primitive.world.Texture",
         {"vextal.graphics.primitive.world.SceneNode"}, join({trio("CData"), {"AlphaDataMapping"}}), false},
        {&ListOfPointsHighlight::getClassInstance, "vextal.graphics.interactor.ListOfPointsHighlight",
         {"vextal.graphics.primitive.world.SceneNode"}, {"VertexData"}, false},
        {&graphics::primitive::Data::getClassInstance, "vextal.graphics.primitive.Data",
         {"vextal.graphics.primitive.world.Group", "vextal.graphics.mixin.GraphicsPickable"}, {}, false},
    };
    for (const Row& row : rows) {
        tlox::COSClass* cls = row.lookup();
        ASSERT_NE(cls, nullptr) << row.name;
        EXPECT_EQ(cls->getName().str(), row.name);
        std::vector<std::string> supers;
        for (const auto& s : cls->superclasses()) supers.push_back(s.name.str());
        // The order of the superclasses counts too: the primitive base comes first and the mixin
        // second.
        EXPECT_EQ(supers, row.superclasses) << row.name;
        EXPECT_EQ(names(cls->properties()), row.properties) << row.name;
        // The three classes with the Pickable mixin have the event. Data has GraphicsPickable
        // instead and does not.
        EXPECT_EQ(cls->hasEvent(makeInterned("Hit")), row.hit) << row.name;
    }
    // Every modal public property forwards and is dependent; its "_I" is hidden.
    tlox::COSClass* strip = LineStrip::getClassInstance();
    EXPECT_TRUE(strip->findPropInfo(makeInterned("LineWidth"))->isDependent());
    EXPECT_FALSE(strip->findPropInfo(makeInterned("LineWidth_I"))->isVisible());
    // The package lists its own seven classes only; ListOfPointsHighlight and Data are in the
    // table above but belong to other packages.
    EXPECT_EQ(tlox::COSPackage::getNamespace(makeInterned(gq::kWorldPackage))->classNames(),
              (std::vector<std::string>{"SceneNode", "Group", "Geometry", "LineStrip", "Quadrilateral", "Marker",
                                        "Texture"}));
}

TEST_F(WorldPrimitives, OneLibraryObjectAnswersForEveryPartOfAPrimitive) {
    const tlox::COSInterfacePtr strip = make(LineStrip::getClassInstance());
    auto* self = partOf<LineStrip>(strip);
    ASSERT_NE(self, nullptr);
    // The expected side converts the LineStrip pointer to its base in C++, so the lookup by name
    // must return the address of that very base part, not just the start of the object.
    EXPECT_EQ(partOf<Geometry>(strip), static_cast<Geometry*>(self));
    EXPECT_EQ(gq::asSceneNode(strip), static_cast<SceneNode*>(self));
    EXPECT_EQ(gqutils::GQHandle::of(strip), static_cast<gqutils::GQHandle*>(self));
    // Asking for a class the object does not derive from gives null, which callers can use as a
    // type test.
    EXPECT_EQ(partOf<Quadrilateral>(strip), nullptr);

    // The handle part keeps the two flags; the Pickable part sets the node's pickable flag.
    gqutils::GQHandle::of(strip)->setInternal(true);
    gqutils::GQHandle::of(strip)->setIsRequiredChild(true);
    // Written through the handle part and read through the LineStrip pointer: both see the same
    // storage.
    EXPECT_TRUE(self->isInternal());
    EXPECT_TRUE(self->isRequiredChild());
    ASSERT_NE(graphics::mixin::Pickable::of(strip), nullptr);
    // The mixin keeps no flag of its own that could drift from the node's; the next line reads the
    // node's field.
    graphics::mixin::Pickable::of(strip)->setPickable(true);
    EXPECT_TRUE(self->pickable);

    // Every data primitive is a GraphicsPickable.
    const tlox::COSInterfacePtr data = make(graphics::primitive::Data::getClassInstance());
    // Asks the object directly by class name, without partOf, and so checks that a data primitive
    // offers this part under the mixin's registered name.
    auto* pickable = static_cast<graphics::mixin::GraphicsPickable*>(
        data->getLibraryObject(graphics::mixin::GraphicsPickable::getClassInstance()->getName()));
    ASSERT_NE(pickable, nullptr);
    pickable->setPickableParts(PickableParts::all);
    // The static reader takes the object and finds the mixin by itself, so it must see the value
    // set through the part pointer.
    EXPECT_EQ(graphics::mixin::GraphicsPickable::pickablePartsOf(data), PickableParts::all);
}

// PrivateClient is client zero. Its writes go to the "_I" companion and leave the mode automatic,
// while a write by PublicClient goes through the public property and turns the mode to manual.
TEST_F(WorldPrimitives, TypedSettersWriteTheCompanionForClientZeroAndThePublicPropertyOtherwise) {
    const tlox::COSInterfacePtr strip = make(LineStrip::getClassInstance());
    const tlox::COSInterfacePtr quad = make(Quadrilateral::getClassInstance());
    const tlox::COSInterfacePtr marker = make(Marker::getClassInstance());
    // These references point into the library objects, so they and the lambdas that capture them
    // hold only while strip, quad and marker keep the objects alive.
    LineStrip& s = *partOf<LineStrip>(strip);
    Quadrilateral& q = *partOf<Quadrilateral>(quad);
    Marker& m = *partOf<Marker>(marker);
    struct Case {
        const char* what;
        std::function<void(ClientEnum)> set;
        std::function<double()> value;
        std::function<std::uint8_t()> mode;
        double expected;
    };
    const Case cases[] = {
        {"LineStrip.LineWidth", [&](ClientEnum c) { s.setLineWidth(3.0, c); }, [&] { return s.lineWidth.getValue(); },
         [&] { return s.lineWidthMode; }, 3.0},
        {"Marker.LineWidth", [&](ClientEnum c) { m.setLineWidth(2.0, c); }, [&] { return m.lineWidth.getValue(); },
         [&] { return m.lineWidthMode; }, 2.0},
        {"Quadrilateral.FaceOffsetBias", [&](ClientEnum c) { q.setFaceOffsetBias(1e-4, c); },
         [&] { return q.faceOffsetBias; }, [&] { return q.faceOffsetBiasMode; }, 1e-4},
        {"SceneNode.Clipping", [&](ClientEnum c) { s.setClipping(false, c); }, [&] { return s.clipping ? 1.0 : 0.0; },
         [&] { return s.clippingMode; }, 0.0},
    };
    for (const Case& c : cases) {
        // The private write has to come first: the public one leaves the mode manual, and the
        // check for kAuto would then fail.
        c.set(PrivateClient);
        EXPECT_EQ(c.value(), c.expected) << c.what;
        EXPECT_EQ(c.mode(), kAuto) << c.what;
        c.set(PublicClient);
        // Only the mode is checked here, because the value is the same one the private write has
        // already stored.
        EXPECT_EQ(c.mode(), kManual) << c.what;
    }
    s.setDescription("Line Edge", PrivateClient);
    s.setHandleVisibility(HandleVisibility::off, PrivateClient);
    s.setVisible(false, PrivateClient);
    EXPECT_EQ(s.getDescription(), "Line Edge");
    EXPECT_EQ(s.getHandleVisibility(), HandleVisibility::off);
    EXPECT_FALSE(s.getVisible());
    // A Quadrilateral has no LineStyle, and the setter by name raises an error instead of ignoring
    // the write.
    EXPECT_MSGID(gq::setPropertyForClient(quad, "LineStyle", tlox::valueWord(LineStyle::dashed), PrivateClient),
                 "VEXTAL:class:InvalidProperty");
}

TEST_F(WorldPrimitives, FiltersAndFanOutsReachThePrimitivesByName) {
    const tlox::COSInterfacePtr strip = make(LineStrip::getClassInstance());
    const tlox::COSInterfacePtr marker = make(Marker::getClassInstance());
    LineStrip& s = *partOf<LineStrip>(strip);
    Marker& m = *partOf<Marker>(marker);

    // An alpha below one needs the four-component colour type, and a single colour for the whole
    // primitive needs the object binding.
    filter_RGBAColorToGeometryPrimitive(strip, RGBAColor(1.0, 0.0, 0.0, 0.5));
    EXPECT_EQ(s.getColorType(), ColorType::truecoloralpha);
    EXPECT_EQ(s.getColorBinding(), DataBinding::object);
    const zqArray* rgba = s.getColorData().getPtr();
    ASSERT_NE(rgba, nullptr);
    // Colours are stored as bytes in the order red, green, blue, alpha, so index 3 is alpha: 0.5 *
    // 255 = 127.5, rounded up to 128.
    EXPECT_EQ(static_cast<const std::uint8_t*>(zqGetData(rgba))[3], 128);
    filter_LineStyleToPrimLineStyle(strip, LineStyle::dotted, "LineStyle");
    EXPECT_EQ(s.getLineStyle(), LineStyle::dotted);
    filter_MarkerStyleToPrimMarkerStyle(marker, MarkerStyle::square);
    // One scalar becomes the marker's size data, an array with the single element 9.
    filter_PositiveToPositiveVector(marker, Positive(9.0));
    EXPECT_EQ(m.getStyle(), MarkerStyle::square);
    EXPECT_EQ(zqGetScalar(m.getSize().getPtr()), 9.0);

    // A fan-out sets "<name>_I" and keeps a manual child's value when modes are honoured.
    const Positive width(4.0);
    // The call names the plain property; the strip's mode is still automatic, so 4.0 gets through
    // to the companion.
    gqutils::setFanoutProperty(tlox::valueWord(width), tlox::COSDataTypePtr(datatypeOf<Positive>()), strip,
                               "LineWidth", true);
    EXPECT_EQ(s.getLineWidth().getValue(), 4.0);
    // Setting the width as the public client turns LineWidthMode to manual. The same fan-out with
    // modes honoured then leaves 1.0 in place.
    s.setLineWidth(1.0, PublicClient);
    gqutils::setFanoutProperty(tlox::valueWord(width), tlox::COSDataTypePtr(datatypeOf<Positive>()), strip,
                               "LineWidth", true);
    EXPECT_EQ(s.getLineWidth().getValue(), 1.0);
}

// A task whose result is a 3-by-2 single vertex array.
struct VerticesTask final : gui_objects::asynctask::Task {
    void run() override {
        result.reset(zqCreateNumericMatrix(3, 2, zqSINGLE_CLASS, zqREAL));
        // Arrays are stored column by column with three rows, so element 3 is the first coordinate
        // of the second vertex.
        static_cast<float*>(zqGetData(result.get()))[3] = 7.0f;
    }
    matrix::unique_array result;
};

TEST_F(WorldPrimitives, VertexDataFromAProviderAreReadWhenAsked) {
    // Must be on before the task is started, so that its result is ready when the vertices are
    // read below without any wait in this test.
    gui_objects::asynctask::setSynchronous(true);
    const tlox::COSInterfacePtr strip = make(LineStrip::getClassInstance());
    auto task = std::make_shared<VerticesTask>();
    PrimitiveVertexData fromTask;
    // The provider gets a started task and a function that turns the finished task into an array.
    // Nothing is copied into the property as plain data at this point.
    fromTask.setDataProvider(gui_objects::asyncdataprovider::create_from_running_task(
        gui_objects::asynctask::run(task), [](gui_objects::asynctask::Task& t) {
            // The cast is right because this provider is only ever given the VerticesTask above.
            // The caller owns the array returned, while the task keeps its own result.
            return matrix::unique_array(zqCreateSharedDataCopy(static_cast<VerticesTask&>(t).result.get()));
        }));
    partOf<LineStrip>(strip)->setVertexData(fromTask, PrivateClient);
    // getPtr() on a value backed by a provider delivers the task's array, so a reader needs no
    // separate path for such data.
    const zqArray* vertices = partOf<LineStrip>(strip)->getVertexData().getPtr();
    ASSERT_NE(vertices, nullptr);
    EXPECT_EQ(zqGetN(vertices), 2u);
    EXPECT_EQ(static_cast<const float*>(zqGetData(vertices))[3], 7.0f);
    // The mode is not tied to this test's objects, so it is put back for the tests that follow.
    gui_objects::asynctask::setSynchronous(false);
}

TEST_F(WorldPrimitives, ParentAdoptsTheNodeIntoAGroupAndRefusesWhatIsNoGroup) {
    const tlox::COSInterfacePtr group = gq::createSceneNode("Group");
    const tlox::COSInterfacePtr strip = make(LineStrip::getClassInstance());
    tlox::COSPropInfo* parent = strip->getClass()->findPropInfo(makeInterned("Parent_I")).get();
    // The property takes a host array and not an object pointer, so the group is wrapped in a
    // one-element array that this test owns.
    const matrix::unique_array holder(omCreateTLOXScalar(group));
    strip->setProperty(nullptr, parent, tlox::valueWord(holder.get()));
    EXPECT_EQ(gq::asSceneNode(strip)->getParent(), group);
    // One write changes both directions of the link: the node knows its parent and the group lists
    // the node as a child.
    ASSERT_EQ(gq::asGroup(group)->children().size(), 1u);
    const tlox::COSValue read = parent->getValue(strip.get());
    EXPECT_EQ(omGetArrayElement(read.as<const zqArray>(), 0), group);
    // A value read through the property descriptor has to be given back to it, and the array
    // inside it must not be used afterwards.
    parent->releaseValue(strip.get(), read);

    // Setting the parent the node already has must not list it a second time.
    strip->setProperty(nullptr, parent, tlox::valueWord(holder.get()));  // the same parent again
    EXPECT_EQ(gq::asGroup(group)->children().size(), 1u);
    // A Texture is a scene node but not a Group, so it cannot hold children and is refused as a
    // parent.
    const matrix::unique_array notAGroup(omCreateTLOXScalar(make(Texture::getClassInstance())));
    EXPECT_MSGID(strip->setProperty(nullptr, parent, tlox::valueWord(notAGroup.get())), "VEXTAL:gq:InvalidParent");
}

TEST_F(WorldPrimitives, APickIsDeliveredAsHitWithItsEventData) {
    const tlox::COSInterfacePtr marker = make(Marker::getClassInstance());
    struct Op final : tlox::COSListenerOp {
        void execute(tlox::COSInterface* source, tlox::COSEventData* data) override {
            from = source;
            // The event data's user structure is taken over here and freed when execute returns,
            // so only numbers and a plain object address are kept from it.
            matrix::unique_array user(data->getUserData());
            point = zqGetPr(zqGetField(user.get(), 0, "IntersectionPoint"))[1];
            button = zqGetScalar(zqGetField(user.get(), 0, "Button"));
            // This is a bare address that does not keep the object alive; the marker held by the
            // test does.
            source0 = omGetArrayElement(zqGetField(user.get(), 0, "Source"), 0).get();
        }
        tlox::COSInterface* from = nullptr;
        tlox::COSInterface* source0 = nullptr;
        double point = 0, button = 0;
    };
    // The plain pointer stays in use after the listener is made from it, to read what execute
    // recorded. It is not deleted here and is read only while the listener lives.
    auto* op = new Op;
    std::unique_ptr<tlox::COSListener> listener(tlox::COSListener::createListener(op));
    // Attached before the pick is fired, since an event is delivered to the listeners present at
    // that moment.
    listener->attach(marker, makeInterned("Hit"));
    gq::firePick(marker, {0.1, 0.2, 0.3}, 3);
    EXPECT_EQ(op->from, marker.get());
    EXPECT_EQ(op->source0, marker.get());
    // Index 1 of the picked point {0.1, 0.2, 0.3} is its second coordinate, and the last argument
    // of firePick arrives as Button.
    EXPECT_EQ(op->point, 0.2);
    EXPECT_EQ(op->button, 3);
    // Texture has no Pickable mixin and so no "Hit" event; firing one raises an error and is not
    // silently dropped.
    EXPECT_MSGID(gq::firePick(make(Texture::getClassInstance()), {0, 0, 0}), "VEXTAL:class:UndefinedEvent");
}

TEST_F(WorldPrimitives, ObjectsAreMadeFromClassArraysAndTheirPropertiesReadAsHostArrays) {
    // A class array carries the class name and has no elements, so it can name a class without any
    // object of it.
    const matrix::unique_array classArray(zqCreateClassArray(Marker::kClassName));
    EXPECT_EQ(zqGetNumberOfElements(classArray.get()), 0u);
    // Called for its effect, with the result dropped: the class must be known before it is
    // constructed by name. The unregistered name further down ends in UndefinedClass.
    Marker::getClassInstance();
    const matrix::unique_array made(constructDefaultObject(classArray.get(), 0, 0));
    const tlox::COSInterfacePtr marker = omGetArrayElement(made.get(), 0);
    ASSERT_NE(partOf<Marker>(marker), nullptr);

    const matrix::unique_array style(zqGetProperty(made.get(), 0, "Style"));
    ASSERT_NE(style, nullptr);
    EXPECT_EQ(zqGetUtf8String(style.get()), "o");
    const matrix::unique_array tag(zqGetProperty(made.get(), 0, "Tag"));
    // A property without a value reads as an empty array, not as null. Null is kept for a property
    // the class does not have and for an index beyond the array, as index 1 of a one-element array
    // below.
    ASSERT_NE(tag, nullptr);
    EXPECT_TRUE(zqIsEmpty(tag.get()));
    const matrix::unique_array parent(zqGetProperty(made.get(), 0, "Parent"));
    ASSERT_NE(parent, nullptr);
    EXPECT_TRUE(zqIsEmpty(parent.get()));
    EXPECT_EQ(zqGetProperty(made.get(), 0, "NoSuchProperty"), nullptr);
    EXPECT_EQ(zqGetProperty(made.get(), 1, "Style"), nullptr);
    const matrix::unique_array unknown(zqCreateClassArray("test.none.Nothing"));
    EXPECT_MSGID(constructDefaultObject(unknown.get(), 0, 0), "VEXTAL:class:UndefinedClass");

    // A node keeps the dependencies it consumes (each once) and its interaction hints.
    SceneNode& node = *gq::asSceneNode(marker);
    const matrix::unique_array names(zqCreateCellMatrix(1, 3));
    zqSetCell(names.get(), 0, zqCreateString("colorspace"));
    zqSetCell(names.get(), 1, zqCreateString("lighting"));
    zqSetCell(names.get(), 2, zqCreateString("colorspace"));
    node.addDependencyConsumed(names.get());
    // Three names go in and two remain: the second "colorspace" is dropped and the order of first
    // appearance is kept.
    EXPECT_EQ(node.getDependenciesConsumed(), (std::vector<std::string>{"colorspace", "lighting"}));
    const matrix::unique_array hint(zqCreateString("DataCursor"));
    node.setInteractionHint(hint.get(), true);
    EXPECT_TRUE(node.getInteractionHint("DataCursor"));
    // A hint that was never set reads as false and raises no error.
    EXPECT_FALSE(node.getInteractionHint("Rotate3d"));
}

}  // namespace
}  // namespace testing_support
