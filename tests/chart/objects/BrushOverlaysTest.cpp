// The brushing overlays LineBrushing and SurfaceBrushing: their class definitions and answers,
// registration and lookups, a new overlay, the hooks and the reset, the removal of the
// primitives they hold with their listeners (by a reset and by the overlay's deletion), their
// methods, the constructor's failure path, and the Quadrilateral cast.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "chart/chartutil/RegisterGeneratedTLOXClasses.h"
#include "chart/framework/FunctionTraceScope.h"
#include "chart/framework/PlainClass.h"
#include "chart/mixins/DataProperties/DataProperties.h"
#include "chart/mixins/SurfaceBrushable/SurfaceBrushable.h"
#include "chart/objects/Line/Line.h"
#include "chart/objects/DataPrimitives/Data2D.h"
#include "chart/objects/LineBrushing/LineBrushing.h"
#include "chart/objects/SurfaceBrushing/QuadrilateralCast.h"
#include "chart/objects/SurfaceBrushing/SurfaceBrushing.h"
#include "host/foundation/log/DiagnosticLogger.h"
#include "host/gqscene/HitEvent.h"
#include "host/gqscene/LineStrip.h"
#include "host/gqscene/Marker.h"
#include "host/gqscene/Quadrilateral.h"
#include "host/gqutils/DefaultProperties.h"
#include "host/tlox/COSClient.h"
#include "host/tlox/ObjectManager.h"
#include "host/util/GraphicsState.h"
#include "tests/support/ClassInfoAssertions.h"
#include "tests/support/HostFixture.h"
#include "tests/support/HostRecords.h"
#include "tests/support/MessageIdAssertions.h"
#include "tests/support/SceneNotices.h"

namespace testing_support {
namespace {

namespace fw = chart::framework;
namespace interaction = graphics::chart::interaction;
namespace world = graphics::primitive::world;
using interaction::HitListener;
using tlox::internal::makeInterned;

// A listener operation that counts its runs and its destruction.
struct ListenerCounts {
    int runs = 0;
    int destroyed = 0;
};
// The counts are held by reference, so they must outlive every listener that owns such an
// operation. Counting in the destructor lets a test tell a listener that was freed from one that
// merely stopped firing.
class CountingOp final : public tlox::COSListenerOp {
  public:
    explicit CountingOp(ListenerCounts& counts) : counts_(counts) {}
    ~CountingOp() override { ++counts_.destroyed; }
    void execute(tlox::COSInterface*, tlox::COSEventData*) override { ++counts_.runs; }

  private:
    ListenerCounts& counts_;
};

// A new world primitive of `cls`, set up and placed among the overlay's children.
tlox::COSInterfacePtr childPrimitive(tlox::COSClass* cls, const tlox::COSInterfacePtr& overlay) {
    // Setup runs before the primitive gets its parent. The returned reference keeps the object
    // around after its deletion, which is what lets the tests ask isDeleted() afterwards.
    tlox::COSInterfacePtr p = tlox::createObject(cls);
    gq::asSceneNode(p)->Setup(p);
    gq::asSceneNode(p)->setParent(overlay, graphics::datatype::PrivateClient);
    return p;
}
HitListener hitListener(const tlox::COSInterfacePtr& primitive, ListenerCounts& counts) {
    // The new operation is handed to the listener, so `destroyed` rises by one when the last
    // reference to that listener goes.
    HitListener listener(tlox::COSListener::createListener(new CountingOp(counts)));
    listener->attach(primitive, makeInterned("Hit"));
    return listener;
}
// A 1-by-n object array of the class of the first primitive, holding them.
matrix::unique_array holderOf(const std::vector<tlox::COSInterfacePtr>& primitives) {
    // The class name comes from the first primitive, so the list must not be empty and should hold
    // one class; that is why strips and markers get separate holders.
    matrix::unique_array a(omCreateTLOXMatrix(1, static_cast<zqIndex>(primitives.size()),
                                              primitives.front()->getClass()->getName()));
    for (std::size_t i = 0; i < primitives.size(); ++i)
        omSetArrayElement(a.get(), static_cast<zqIndex>(i), primitives[i]);
    return a;
}

// What each overlay holds as an update leaves it: the primitives it fills its holders with (each
// with a "Hit" listener) and those its testing method shows, by cell element.
struct LineBrushingCase {
    using Class = interaction::LineBrushing;
    // The tests use this text as the class name, as the client name expected in deletion records,
    // and as the last part of the traced signatures.
    static constexpr const char* name = "LineBrushing";
    static void registerClass() { interaction::registerLineBrushingClass(); }
    // Expected names in the order of declaration, without the constructor, which the class test
    // looks for after them.
    static inline const std::vector<std::string> methods{"getBrushPrimitivesForTesting"};
    // Two brush rows: strips s0, s1 and markers m0, m1.
    static std::vector<tlox::COSInterfacePtr> fill(Class& o, const tlox::COSInterfacePtr& overlay,
                                                   ListenerCounts& counts) {
        // Primitives are made row by row but answered as s0, s1, m0, m1. The indices in shown()
        // refer to that answer, so {0, 1} are the strips and {2, 3} the markers.
        std::vector<tlox::COSInterfacePtr> strips, markers;
        for (int row = 0; row < 2; ++row) {
            strips.push_back(childPrimitive(world::LineStrip::getClassInstance(), overlay));
            markers.push_back(childPrimitive(world::Marker::getClassInstance(), overlay));
            // One listener goes with each primitive, four in all, so a full removal must bring
            // `destroyed` to primitives.size().
            o.stripHitListeners.push_back(hitListener(strips.back(), counts));
            o.markerHitListeners.push_back(hitListener(markers.back(), counts));
        }
        o.brushStrips = holderOf(strips);
        o.brushMarkers = holderOf(markers);
        return {strips[0], strips[1], markers[0], markers[1]};
    }
    // Cell element 0 holds the strips, element 1 the markers.
    static std::vector<std::vector<int>> shown() { return {{0, 1}, {2, 3}}; }
    // The holders must be null, not just arrays without elements, and both listener lists must be
    // empty, so that a later fill starts from nothing.
    static bool holdsNothing(const Class& o) {
        return !o.brushStrips && !o.brushMarkers && o.stripHitListeners.empty() &&
               o.markerHitListeners.empty();
    }
};
struct SurfaceBrushingCase {
    using Class = interaction::SurfaceBrushing;
    static constexpr const char* name = "SurfaceBrushing";
    static void registerClass() { interaction::registerSurfaceBrushingClass(); }
    static inline const std::vector<std::string> methods{"rendererChanged", "getBrushPrimitivesForTesting"};
    // The face, the marker and the outline.
    static std::vector<tlox::COSInterfacePtr> fill(Class& o, const tlox::COSInterfacePtr& overlay,
                                                   ListenerCounts& counts) {
        // One primitive of each kind with one listener each, so the count to expect after a
        // removal is three here, against four for LineBrushing.
        const tlox::COSInterfacePtr face = childPrimitive(world::Quadrilateral::getClassInstance(), overlay);
        const tlox::COSInterfacePtr marker = childPrimitive(world::Marker::getClassInstance(), overlay);
        const tlox::COSInterfacePtr outline = childPrimitive(world::LineStrip::getClassInstance(), overlay);
        o.faceHitListener = hitListener(face, counts);
        o.markerHitListener = hitListener(marker, counts);
        o.outlineHitListener = hitListener(outline, counts);
        o.faceHighlight = holderOf({face});
        o.markerHighlight = holderOf({marker});
        o.outlineHighlight = holderOf({outline});
        return {face, marker, outline};
    }
    // The outline is never shown.
    static std::vector<std::vector<int>> shown() { return {{0}, {1}}; }
    static bool holdsNothing(const Class& o) {
        return !o.faceHighlight && !o.markerHighlight && !o.outlineHighlight && !o.faceHitListener &&
               !o.markerHitListener && !o.outlineHitListener;
    }
};

template <class Case>
class BrushOverlays : public HostFixture {
  protected:
    using Class = typename Case::Class;
    // The class has to be registered before getClassPtr can find it and before the overlay is
    // constructed. The records are dropped last, so a test sees only the hooks and deletions it
    // causes itself.
    void SetUp() override {
        HostFixture::SetUp();
        Case::registerClass();
        cls = fw::getClassPtr<Class>();
        ASSERT_NE(cls, nullptr);
        overlay = construct();
        forgetRecords();
    }
    void TearDown() override {
        // Letting the overlay go can leave records of its own, so they are cleared after it and do
        // not reach the next test.
        overlay.reset();
        forgetRecords();
        HostFixture::TearDown();
    }
    static void forgetRecords() { forgetHostRecords(); }
    // `pairs` alternates property names and values and stays the caller's. The element is taken
    // out as a counted reference before the array is freed at the return, so the overlay outlives
    // the array it came in.
    tlox::COSInterfacePtr construct(std::vector<zqArray*> pairs = {}) {
        matrix::unique_array array(omConstructObjectWithClient(cls, static_cast<int>(pairs.size()),
                                                               pairs.data(), COSGetPublicClient()));
        return omGetArrayElement(array.get(), 0);
    }
    // The cast is dereferenced unchecked, so the overlay must be live and its class must be
    // findable in the current context.
    Class& lib() const { return *fw::castTo<Class>(overlay.get()); }
    static std::string classClientName() { return Case::name; }

    // Runs the overlay's method with the overlay and `extra` inputs, asking for `nlhs` outputs.
    struct Call {
        int nlhs;
        std::vector<matrix::unique_array> outputs;
    };
    // `inputs` only borrows its arrays: `self` and `more` own them and must last until invoke() is
    // done. The object comes first, followed by `extra` scalars, so extra = 1 makes a call with
    // two inputs. There are three output slots, so nlhs must not exceed 3.
    Call call(const char* method, int nlhs, const tlox::COSInterfacePtr& on, int extra = 0) {
        matrix::unique_array self(omCreateTLOXScalar(on));
        std::vector<zqArray*> inputs{self.get()};
        std::vector<matrix::unique_array> more;
        for (int k = 0; k < extra; ++k) inputs.push_back(more.emplace_back(zqCreateDoubleScalar(1)).get());
        zqArray* plhs[3] = {nullptr, nullptr, nullptr};
        cls->findMethod(makeInterned(method))
            ->invoke(COSGetPublicClient(), nlhs, plhs, static_cast<int>(inputs.size()), inputs.data());
        // nlhs is read after the call because the method can change it: a caller asking for 0
        // outputs of the testing method finds 1 here.
        Call out{nlhs, {}};
        // Only the filled slots are taken over, so outputs.size() tells how many arrays the method
        // really gave, whatever nlhs says, and they are freed with the Call.
        for (zqArray* a : plhs)
            if (a) out.outputs.emplace_back(a);
        return out;
    }
    // The objects that each element of the testing method's cell holds.
    std::vector<std::vector<const tlox::COSInterface*>> shownPrimitives() {
        Call c = call("getBrushPrimitivesForTesting", 1, overlay);
        EXPECT_EQ(c.outputs.size(), 1u);
        // EXPECT_EQ does not stop the function, so this return guards the access to the first
        // output.
        if (c.outputs.size() != 1) return {};
        const zqArray* cell = c.outputs[0].get();
        EXPECT_TRUE(zqIsCell(cell));
        EXPECT_EQ(zqGetM(cell), 2);
        EXPECT_EQ(zqGetN(cell), 1);
        std::vector<std::vector<const tlox::COSInterface*>> out(2);
        // A missing cell element leaves its list empty, so an overlay without holders gives two
        // empty lists. The pointers serve for comparing identity only; the references that
        // produced them are temporary.
        for (zqIndex e = 0; e < 2; ++e)
            if (const zqArray* held = zqGetCell(cell, e))
                for (zqIndex i = 0; i < zqGetNumberOfElements(held); ++i)
                    out[e].push_back(omGetArrayElement(held, i).get());
        return out;
    }
    // The names come in call order and are not filtered by object, so a test has to clear the
    // records before the step it is interested in.
    static std::vector<std::string> hooks() {
        std::vector<std::string> out;
        for (const host::SceneHookCall& h : host::sceneHookCalls().items()) out.push_back(h.hook);
        return out;
    }
    // One entry per recorded deletion, giving the name of the client that asked for it. A deletion
    // without a client shows up as an empty string.
    static std::vector<std::string> deletions() {
        std::vector<std::string> out;
        for (const host::ObjectServiceCall& c : host::objectServiceCalls().items())
            if (c.operation == "delete") out.push_back(c.client);
        return out;
    }

    // Counts that outlive the overlay, whose listeners count into them until it goes.
    ListenerCounts& freshCounts() {
        // The same member is zeroed and reused, so listeners from an earlier round must be gone by
        // now; one freed later would count into the new round.
        counts_ = {};
        return counts_;
    }

    tlox::COSClass* cls = nullptr;
    tlox::COSInterfacePtr overlay;

  private:
    // Members are destroyed in reverse order, so this would end before `overlay`. The reset in
    // TearDown drops the overlay's reference while the counts are still there.
    ListenerCounts counts_;
};

using Cases = ::testing::Types<LineBrushingCase, SurfaceBrushingCase>;
// Names the typed suites after their class, as in BrushOverlays/LineBrushing, where the default
// would be an index.
struct CaseNames {
    template <class Case>
    static std::string GetName(int) {
        return Case::name;
    }
};
TYPED_TEST_SUITE(BrushOverlays, Cases, CaseNames);

// --- the class ---

TYPED_TEST(BrushOverlays, IsAGroupWithHiddenMethodsThenTheConstructorAndNothingElse) {
    EXPECT_EQ(this->cls->getName().str(),
              std::string("vextal.graphics.chart.interaction.") + TypeParam::name);
    ASSERT_EQ(this->cls->superclasses().size(), 1u);
    const tlox::COSClass::Superclass& super = this->cls->superclasses()[0];
    EXPECT_EQ(super.name.str(), gq::kGroupClass);
    EXPECT_TRUE(super.first);
    EXPECT_EQ(super.reserved, 0);
    EXPECT_TRUE(super.inherit);
    EXPECT_TRUE(this->cls->properties().empty());
    EXPECT_TRUE(this->cls->events().empty());

    const std::vector<tlox::COSMethodInfo*> methods = this->cls->methods();
    // The extra one is the constructor: two methods for LineBrushing, three for SurfaceBrushing.
    // The loop below relies on the listed ones coming first, in the same order.
    ASSERT_EQ(methods.size(), TypeParam::methods.size() + 1);
    for (std::size_t k = 0; k < TypeParam::methods.size(); ++k) {
        const tlox::COSMethodInfo* m = methods[k];
        SCOPED_TRACE(TypeParam::methods[k]);
        EXPECT_EQ(m->getName().str(), TypeParam::methods[k]);
        EXPECT_FALSE(m->isVisible());
        EXPECT_EQ(m->getMemberAccess(), 0);
        EXPECT_STREQ(m->getDescription(), "The contents of the comment field should go here.");
        const tlox::COSMethodSignature* s = m->getSignature();
        ASSERT_EQ(s->inputs().size(), 1u);
        EXPECT_EQ(s->inputs()[0].name.str(), "object");
        EXPECT_EQ(s->inputs()[0].type.str(), "handle scalar");
        // Of the listed methods only the testing one has an output; rendererChanged declares none.
        const bool returns = TypeParam::methods[k] == "getBrushPrimitivesForTesting";
        ASSERT_EQ(s->outputs().size(), returns ? 1u : 0u);
        if (returns) {
            EXPECT_EQ(s->outputs()[0].str(), "any");
        }
    }
    const tlox::COSMethodInfo* ctor = methods.back();
    EXPECT_EQ(ctor->getName().str(), TypeParam::name);
    EXPECT_EQ(ctor->getMemberAccess(), 0);
    const tlox::COSMethodSignature* s = ctor->getSignature();
    ASSERT_EQ(s->inputs().size(), 1u);
    EXPECT_EQ(s->inputs()[0].type.str(), "any");
    EXPECT_TRUE(s->hasVariableInputs());
    ASSERT_EQ(s->outputs().size(), 1u);
    EXPECT_EQ(s->outputs()[0], this->cls->getName());

    expectGeneratedClassInfo(this->cls->getClassInfo(), TypeParam::name, true, false);
    // The definition's texts are built from the class name. For LineBrushing the log channel is
    // graphics::chart::interaction::LineBrushing::gqclassgen, and the trace signatures carry the
    // same qualified name.
    const fw::ClassDescription& d = TypeParam::Class::definition();
    const std::string qualified = std::string("graphics::chart::interaction::") + TypeParam::name;
    EXPECT_EQ(d.logger->channel(), qualified + "::gqclassgen");
    EXPECT_STREQ(d.sourcePath, (std::string("chart/objects/") + TypeParam::name).c_str());
    EXPECT_STREQ(d.traces.constructor.signature,
                 ("__cdecl " + qualified + "::" + TypeParam::name + "(void)").c_str());
    EXPECT_STREQ(d.traces.setup.signature,
                 ("void __cdecl " + qualified + "::Setup(class tlox::COSInterfacePtr)").c_str());
}

TYPED_TEST(BrushOverlays, DeclaresNoSubclassesSealedOrNot) {
    for (bool sealed : {false, true}) {
        // The fixture has already registered the class in its own context, so each pass takes a
        // fresh one and sets the sealing flag before registering. The flag is global to the host,
        // hence the return to false at the end of the pass.
        host::Context fresh;
        fresh.makeCurrent();
        host::setSealGraphicsClasses(sealed);
        TypeParam::registerClass();
        EXPECT_TRUE(fw::getClassPtr<typename TypeParam::Class>()->allowedSubclasses().empty()) << sealed;
        host::setSealGraphicsClasses(false);
    }
    // The last fresh context is gone by now, and TearDown needs the fixture's one as current.
    this->context().makeCurrent();
}

TEST(BrushOverlayRegistration, RegistrarRegistersLineBrushingAfterLineAndSurfaceBrushingLast) {
    const auto rows = chart::RegisterGeneratedTLOXClasses::registrations();
    // Rows are compared by position and function address, so inserting or moving a registration
    // breaks this test even when the same classes are still registered. A new row means adjusting
    // the total and the indices below.
    ASSERT_EQ(rows.size(), 38u);
    EXPECT_EQ(rows[32], &graphics::chart::primitive::registerLineClass);
    EXPECT_EQ(rows[33], &interaction::registerLineBrushingClass);
    EXPECT_EQ(rows[34], &graphics::chart::mixin::registerSurfaceBrushableClass);
    EXPECT_EQ(rows[36], &graphics::chart::primitive::registerData2DClass);
    EXPECT_EQ(rows[37], &interaction::registerSurfaceBrushingClass);
}

TEST(BrushOverlayRegistration, LookupsArePerContextAndNullWithoutOne) {
    ThrowingAsserts asserts;
    host::setTloxUsingVRK(true);
    host::Context first;
    first.makeCurrent();
    interaction::registerLineBrushingClass();
    interaction::registerSurfaceBrushingClass();
    // Kept as the class object of the first context, to compare with what the second context
    // answers.
    tlox::COSClass* inFirst = interaction::findLineBrushingClass();
    ASSERT_NE(inFirst, nullptr);
    EXPECT_EQ(interaction::LineBrushing::getClassInstance(), inFirst);
    EXPECT_EQ(interaction::getLineBrushingClassInfo(), inFirst->getClassInfo());
    EXPECT_EQ(interaction::getSurfaceBrushingClassInfo(),
              interaction::findSurfaceBrushingClass()->getClassInfo());
    {
        host::Context second;
        second.makeCurrent();
        EXPECT_EQ(interaction::SurfaceBrushing::getClassInstance(), nullptr);  // not registered here yet
        interaction::registerSurfaceBrushingClass();                           // the empty find is retried
        EXPECT_NE(interaction::SurfaceBrushing::getClassInstance(), nullptr);
        interaction::registerLineBrushingClass();
        // Registering the same class in another context makes another class object, so a pointer
        // found in one context must not be used for the other.
        EXPECT_NE(interaction::findLineBrushingClass(), inFirst);
    }
    // The first context still exists with both classes registered. The null answers therefore show
    // that a lookup depends on the current context and does not fall back to an earlier find.
    host::Context::clearCurrent();
    EXPECT_EQ(interaction::findLineBrushingClass(), nullptr);
    EXPECT_EQ(interaction::getSurfaceBrushingClassInfo(), nullptr);
    EXPECT_EQ(interaction::LineBrushing::getClassInstance(), nullptr);
}

// --- a new overlay and its hooks ---

TYPED_TEST(BrushOverlays, NewOverlayIsOneInternalGroupThatHoldsNothing) {
    auto& o = this->lib();
    // The group seen through the host is the overlay's own base part, at the same address, and not
    // a second native object beside it.
    EXPECT_EQ(gq::asGroup(this->overlay), static_cast<world::Group*>(&o));
    EXPECT_TRUE(o.isInternal());
    EXPECT_TRUE(TypeParam::holdsNothing(o));
    using Shown = std::vector<std::vector<const tlox::COSInterface*>>;
    // Shown(2) is two empty lists: even with no holders the method answers its 2-by-1 cell, with
    // nothing in either element.
    EXPECT_EQ(this->shownPrimitives(), Shown(2));
    for (const char* name : {"Parent", "Children", "BrushHandles_I", ""})
        EXPECT_FALSE(o.isChildProperty(name)) << name;
    EXPECT_EQ(o.getPrivateClient(), fw::getClassInfo<typename TypeParam::Class>()->getClient());
    EXPECT_EQ(o.getPrivateClient()->name(), TypeParam::name);
}

TYPED_TEST(BrushOverlays, ConstructionRunsTheGroupsSetupThenCreationComplete) {
    // The reference keeps the second overlay alive while the hooks are read. The first one's hooks
    // were forgotten in SetUp, so just one construction is seen.
    const tlox::COSInterfacePtr made = this->construct();
    EXPECT_EQ(this->hooks(), (std::vector<std::string>{"Setup", "CreationComplete"}));
}

TYPED_TEST(BrushOverlays, FollowUpHooksReachTheGroupOnlyForALiveObjectAndSetupFailedAlways) {
    // The state flags belong to the host object and the hooks to the native part, so the test
    // needs both views of the same overlay.
    auto& object = static_cast<tlox::COSObject&>(*this->overlay);
    auto& o = this->lib();
    struct State {
        const char* what;
        bool empty, deleted, loading, reaches;
    };
    // The hooks are called directly on one live native part throughout. What varies is the
    // reference they are given: null in the "empty" row, otherwise the overlay with its deleted or
    // loading flag set.
    for (const State& s :
         {State{"live", false, false, false, true}, State{"empty", true, false, false, false},
          State{"deleted", false, true, false, false}, State{"loading", false, false, true, false}}) {
        SCOPED_TRACE(s.what);
        object.setStateFlags(s.deleted, false);
        object.setBeingLoaded(s.loading);
        const tlox::COSInterfacePtr ref = s.empty ? tlox::COSInterfacePtr() : this->overlay;
        // Cleared after the state is set, so the list compared below holds just the four calls
        // that follow. SetupFailed is expected in every row, the others only in "live".
        host::sceneHookCalls().clear();
        o.CreationComplete(ref);
        o.ApplyingDefaults(ref);
        o.DefaultsApplied(ref, true);
        o.SetupFailed(ref);
        const std::vector<std::string> all{"CreationComplete", "ApplyingDefaults", "DefaultsApplied",
                                           "SetupFailed"};
        EXPECT_EQ(this->hooks(), s.reaches ? all : std::vector<std::string>{"SetupFailed"});
    }
    object.setStateFlags(false, false);
}

TYPED_TEST(BrushOverlays, ResetRestoresPropertiesClearsDefaultsAndRemovesThePrimitivesUnlessLoading) {
    auto& object = static_cast<tlox::COSObject&>(*this->overlay);
    auto& o = this->lib();
    // The loading pass comes first and must change nothing, so the primitives it filled in are
    // still held at its end and are removed by hand before the live pass fills the holders again.
    for (bool loading : {true, false}) {
        SCOPED_TRACE(loading ? "loading" : "live");
        ListenerCounts& counts = this->freshCounts();
        const std::vector<tlox::COSInterfacePtr> primitives = TypeParam::fill(o, this->overlay, counts);
        // Set against the value of a new overlay, so that its return to true shows the reset at
        // work; in the loading pass it has to stay false.
        o.setInternal(false);
        object.setBeingLoaded(loading);
        // Making the primitives can leave records too, so they are dropped right before the reset.
        this->forgetRecords();
        o.doReset(this->overlay);
        object.setBeingLoaded(false);
        // Restricted to the overlay itself, since the live reset also deletes the primitives and
        // those calls land in the same records.
        std::vector<std::string> services;
        for (const auto& c : host::objectServiceCalls().items())
            if (c.object == this->overlay.get()) services.push_back(c.operation);
        EXPECT_EQ(services, loading ? std::vector<std::string>{} : std::vector<std::string>{"reset"});
        EXPECT_EQ(host::defaultPropertyCalls().size(), loading ? 0u : 1u);
        EXPECT_EQ(o.isInternal(), !loading);
        EXPECT_EQ(TypeParam::holdsNothing(o), !loading);
        // In the live pass this is 4 for LineBrushing and 3 for SurfaceBrushing, one per
        // primitive.
        EXPECT_EQ(counts.destroyed, loading ? 0 : static_cast<int>(primitives.size()));
        // Frees the listeners while they still belong to this round's counts; otherwise they would
        // be counted after freshCounts() has zeroed them for the next pass.
        if (loading) o.destroyBrushPrimitives();
    }
}

TYPED_TEST(BrushOverlays, TracesItsLifeButNotSetupFailedOrTheReset) {
    const std::string qualified = std::string("graphics::chart::interaction::") + TypeParam::name;
    foundation::log::diagnostic_logger* logger =
        foundation::log::findLogger((qualified + "::gqclassgen").c_str());
    ASSERT_NE(logger, nullptr);
    // Tracing is switched on for this channel only now, after SetUp has built its overlay, and off
    // again below so that later tests do not trace.
    logger->setFlags(foundation::log::kTraceFlag);
    std::vector<std::string> entries;
    {
        host::LogCapture capture;
        tlox::COSInterfacePtr made = this->construct();
        auto& o = *fw::castTo<typename TypeParam::Class>(made.get());
        // These three calls must leave no entry. The expected list therefore goes straight from
        // CreationComplete to deallocateInstance.
        o.SetupFailed(made);
        o.doReset(made);
        EXPECT_FALSE(o.isChildProperty("Parent"));
        made->deleteObject(nullptr);
        // Both the deletion and the release of the last reference happen inside the capture, so
        // the entries for deallocateInstance and the destructor are caught as well, in that order.
        made.reset();
        for (const auto& r : capture.records())
            if (r.channel == logger->channel() && r.severity == chart::kTraceEntrySeverity)
                entries.push_back(r.message);
    }
    logger->setFlags(0);
    const std::string prefix = "void __cdecl " + qualified + "::";
    EXPECT_EQ(entries,
              (std::vector<std::string>{
                  "void *__cdecl " + qualified + "::COSInfo::allocateInstance(class tlox::COSInterface *)",
                  "__cdecl " + qualified + "::" + TypeParam::name + "(void)",
                  prefix + "Setup(class tlox::COSInterfacePtr)",
                  prefix + "CreationComplete(class tlox::COSInterfacePtr)",
                  prefix + "COSInfo::deallocateInstance(class tlox::COSInterface *,void *)",
                  "__cdecl " + qualified + "::~" + TypeParam::name + "(void)"}));
}

// --- the primitives it holds ---

TYPED_TEST(BrushOverlays, TestingMethodShowsSharedCopiesOfTheHolders) {
    ListenerCounts& counts = this->freshCounts();
    const std::vector<tlox::COSInterfacePtr> primitives = TypeParam::fill(this->lib(), this->overlay, counts);
    std::vector<std::vector<const tlox::COSInterface*>> expected;
    // Turns the indices into object pointers: {{s0, s1}, {m0, m1}} for LineBrushing and {{face},
    // {marker}} for SurfaceBrushing. Equal pointers mean the answered arrays refer to the held
    // primitives and not to duplicates.
    for (const std::vector<int>& element : TypeParam::shown()) {
        expected.emplace_back();
        for (int k : element) expected.back().push_back(primitives[k].get());
    }
    EXPECT_EQ(this->shownPrimitives(), expected);
    // The listeners hear the primitives' picks.
    for (const tlox::COSInterfacePtr& p : primitives) gq::firePick(p, {0, 0, 0});
    EXPECT_EQ(counts.runs, static_cast<int>(primitives.size()));
}

TYPED_TEST(BrushOverlays, ResetDeletesThePrimitivesWithTheirListenersAndFreesTheHolders) {
    auto& o = this->lib();
    for (int round = 0; round < 2; ++round) {  // the lists do not grow across resets
        SCOPED_TRACE(round);
        ListenerCounts& counts = this->freshCounts();
        const std::vector<tlox::COSInterfacePtr> primitives = TypeParam::fill(o, this->overlay, counts);
        // Counts this round's primitives alone; in the second round a child left over from the
        // first would make it too large.
        ASSERT_EQ(gq::asGroup(this->overlay)->children().size(), primitives.size());
        this->forgetRecords();
        o.resetBrushPrimitives();
        for (const tlox::COSInterfacePtr& p : primitives) EXPECT_TRUE(p->isDeleted());
        // The deletions carry the overlay's own client. That holds for LineBrushing too, because
        // the class Line is not registered in this context.
        EXPECT_EQ(this->deletions(), std::vector<std::string>(primitives.size(), TypeParam::name));
        EXPECT_EQ(counts.destroyed, static_cast<int>(primitives.size()));
        EXPECT_TRUE(TypeParam::holdsNothing(o));
        EXPECT_TRUE(gq::asGroup(this->overlay)->children().empty());
        EXPECT_TRUE(o.isInternal());
        using Shown = std::vector<std::vector<const tlox::COSInterface*>>;
        EXPECT_EQ(this->shownPrimitives(), Shown(2));
    }
}

TYPED_TEST(BrushOverlays, DeletingTheOverlayDeletesItsPrimitivesAndFreesTheirListeners) {
    ListenerCounts& counts = this->freshCounts();
    const std::vector<tlox::COSInterfacePtr> primitives = TypeParam::fill(this->lib(), this->overlay, counts);
    // Only the overlay is deleted here, with its reference still held. The listeners must thus be
    // freed by the deletion itself and not wait for the last reference to go.
    this->overlay->deleteObject(COSGetPublicClient());
    EXPECT_TRUE(this->overlay->isDeleted());
    for (const tlox::COSInterfacePtr& p : primitives) EXPECT_TRUE(p->isDeleted());
    EXPECT_EQ(counts.destroyed, static_cast<int>(primitives.size()));
}

TYPED_TEST(BrushOverlays, RemovalSkipsAPrimitiveThatIsGoneAlready) {
    auto& o = this->lib();
    ListenerCounts& counts = this->freshCounts();
    const std::vector<tlox::COSInterfacePtr> primitives = TypeParam::fill(o, this->overlay, counts);
    primitives[0]->deleteObject(COSGetPublicClient());
    // The deletion just made by hand is dropped from the records, so only the overlay's own are
    // counted: 3 of 4 for LineBrushing, 2 of 3 for SurfaceBrushing. The holders must still end up
    // empty.
    this->forgetRecords();
    o.destroyBrushPrimitives();
    EXPECT_EQ(this->deletions().size(), primitives.size() - 1);
    EXPECT_TRUE(TypeParam::holdsNothing(o));
}

// --- methods ---

TYPED_TEST(BrushOverlays, MethodsRaiseForAStaleObjectAndActOnlyOnOneInput) {
    for (const std::string& method : TypeParam::methods) {
        SCOPED_TRACE(method);
        // A separate overlay is deleted for the error case, so the fixture's one stays live for
        // the call with two inputs.
        const tlox::COSInterfacePtr stale = this->construct();
        stale->deleteObject(COSGetPublicClient());
        EXPECT_MSGID(this->call(method.c_str(), 1, stale), "VEXTAL:gq:InvalidObjectHandle");
        host::sceneNotices().clear();
        // One input too many makes the method do nothing, without an error. For the testing method
        // the missing output shows this; rendererChanged has no output anyway, so for it the check
        // on dirty notices is the telling one.
        const auto twoInputs = this->call(method.c_str(), 1, this->overlay, 1);
        EXPECT_TRUE(twoInputs.outputs.empty());
        EXPECT_TRUE(setDirtyFlags(this->overlay).empty());
    }
}

TYPED_TEST(BrushOverlays, TestingMethodAnswersOneOutputForNoneOrOneAndNothingForMore) {
    struct Ask {
        int nlhs, afterwards;
        std::size_t outputs;
    };
    // Columns are the outputs asked for, nlhs after the call, and the arrays received. Asking for
    // 0 raises nlhs to 1 and gives the cell; asking for 2 leaves nlhs at 2 and gives nothing.
    for (const Ask& a : {Ask{0, 1, 1}, Ask{1, 1, 1}, Ask{2, 2, 0}}) {
        const auto c = this->call("getBrushPrimitivesForTesting", a.nlhs, this->overlay);
        EXPECT_EQ(c.nlhs, a.afterwards) << a.nlhs;
        EXPECT_EQ(c.outputs.size(), a.outputs) << a.nlhs;
    }
}

using SurfaceBrushingOverlay = BrushOverlays<SurfaceBrushingCase>;
using LineBrushingOverlay = BrushOverlays<LineBrushingCase>;

TEST_F(SurfaceBrushingOverlay, RendererChangedMarksTheOverlayDirty) {
    // The overlay may be dirty from its construction, so it is cleaned first; otherwise isDirty()
    // below would prove nothing.
    lib().clearDirty();
    const auto c = call("rendererChanged", 0, overlay);
    EXPECT_TRUE(c.outputs.empty());
    EXPECT_EQ(setDirtyFlags(overlay), std::vector<bool>{false});
    EXPECT_TRUE(lib().isDirty());
}

// --- the constructor ---

TYPED_TEST(BrushOverlays, AFailingPairRunsSetupFailedAndLeavesNoParent) {
    const tlox::COSInterfacePtr group = tlox::createObject(world::Group::getClassInstance());
    matrix::unique_array parent(omCreateTLOXScalar(group)), parentName(zqCreateString("Parent")),
        bogusName(zqCreateString("NoSuchProperty")), one(zqCreateDoubleScalar(1));
    // The valid Parent pair stands before the unknown property, so the failure comes after a
    // parent has been named. The group must still end without children, and SetupFailed takes the
    // place of CreationComplete.
    EXPECT_MSGID(this->construct({parentName.get(), parent.get(), bogusName.get(), one.get()}),
                 "VEXTAL:class:InvalidProperty");
    EXPECT_EQ(this->hooks(), (std::vector<std::string>{"Setup", "SetupFailed"}));
    EXPECT_TRUE(gq::asGroup(group)->children().empty());
}

// --- the line's client ---

// A stand-in for the line series' class, found by the name "Line" in the primitive package.
class LineStandIn : public fw::PlainClass<LineStandIn> {
  public:
    static const fw::ClassDescription& definition();
};
// The name and the package make up the qualified name under which the overlay's removal finds the
// class. The log channel is its own, apart from those of the chart classes.
const fw::ClassDef<LineStandIn> kLineStandIn =
    fw::ClassDef<LineStandIn>("Line", &graphics::chart::primitive::getNamespace)
        .logger("test::Line::gqclassgen");
const fw::ClassDescription& LineStandIn::definition() {
    return kLineStandIn;
}

TEST_F(LineBrushingOverlay, RemovalDeletesWithTheLineClassClientWhereThereIsOne) {
    // Registered after SetUp has built the overlay, so the client must be looked up when the
    // primitives are removed and not remembered from construction.
    fw::registerClass<LineStandIn>();
    ListenerCounts& counts = this->freshCounts();
    const std::vector<tlox::COSInterfacePtr> primitives = LineBrushingCase::fill(lib(), overlay, counts);
    lib().destroyBrushPrimitives();
    EXPECT_EQ(deletions(), std::vector<std::string>(primitives.size(), "Line"));
}

TEST_F(LineBrushingOverlay, RemovalWithoutAContextDeletesWithoutAClient) {
    ListenerCounts& counts = this->freshCounts();
    // Taken while the context is still current, because lib() goes through a cast that needs the
    // class.
    auto& o = lib();
    const std::vector<tlox::COSInterfacePtr> primitives = LineBrushingCase::fill(o, overlay, counts);
    // With no context neither the Line class nor the overlay's own can be found, so there is no
    // client to name. The primitives are still deleted, and each deletion is recorded with an
    // empty client name.
    host::Context::clearCurrent();
    EXPECT_EQ(o.getPrivateClient(), nullptr);
    o.destroyBrushPrimitives();
    // Restored before the checks, since TearDown needs the context to release the overlay.
    context().makeCurrent();
    EXPECT_EQ(deletions(), std::vector<std::string>(primitives.size(), ""));
}

// --- the Quadrilateral cast ---

TEST(QuadrilateralCast, AnswersTheNativeQuadOfALiveQuadrilateralOnly) {
    ThrowingAsserts asserts;
    host::setTloxUsingVRK(true);
    host::Context context;
    context.makeCurrent();
    const tlox::COSInterfacePtr quad = tlox::createObject(world::Quadrilateral::getClassInstance());
    const tlox::COSInterfacePtr strip = tlox::createObject(world::LineStrip::getClassInstance());
    // Compared again after the casts, to show that they keep no reference to the object.
    const long held = quad->useCount();
    EXPECT_EQ(interaction::asQuadrilateral(quad),
              quad->getLibraryObject(makeInterned(world::Quadrilateral::kClassName)));
    EXPECT_NE(interaction::asQuadrilateral(quad), nullptr);
    EXPECT_EQ(quad->useCount(), held);  // the reference is released
    EXPECT_EQ(interaction::asQuadrilateral(strip), nullptr);
    EXPECT_EQ(interaction::asQuadrilateral(tlox::COSInterfacePtr()), nullptr);
    host::Context::clearCurrent();  // no Quadrilateral class to be had
    EXPECT_EQ(interaction::asQuadrilateral(quad), nullptr);
    // The context comes back before the deletion, so the last null answer is due to the deleted
    // object and not to a class that cannot be found.
    context.makeCurrent();
    quad->deleteObject(nullptr);
    EXPECT_EQ(interaction::asQuadrilateral(quad), nullptr);
}

}  // namespace
}  // namespace testing_support
