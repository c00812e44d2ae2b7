// The trace records around the set-ups and destructors of the Line, the surface and both
// brushing overlays: what each does (its overlay made, its listeners freed) runs inside its own
// trace; a chart's overlay that nothing else holds is freed as the chart's parts go, after the
// chart's destructor.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "chart/framework/ClassLookup.h"
#include "chart/framework/FunctionTraceScope.h"
#include "host/foundation/log/DiagnosticLogger.h"
#include "tests/chart/objects/ChartClasses.h"

namespace testing_support {
namespace {

namespace fw = chart::framework;
namespace gd = graphics::datatype;
namespace interaction = graphics::chart::interaction;
using tlox::COSInterfacePtr;

const std::vector<std::string> kChannels{
    "graphics::chart::primitive::Line::gqclassgen", "graphics::chart::interaction::LineBrushing::gqclassgen",
    "graphics::chart::mixin::SurfaceBrushable::gqclassgen",
    "graphics::chart::interaction::SurfaceBrushing::gqclassgen"};

// A listener operation whose destruction is traced on a logger of its own: it shows where an
// overlay frees its listeners among the overlay's traces.
foundation::log::diagnostic_logger& freedLogger() {
    static foundation::log::diagnostic_logger logger("test::listener");
    return logger;
}
class TracedOp final : public tlox::COSListenerOp {
  public:
    ~TracedOp() override { const chart::FunctionTraceScope trace(freedLogger(), "listener freed", "", 0); }
    void execute(tlox::COSInterface*, tlox::COSEventData*) override {}
};
interaction::HitListener tracedListener() {
    return interaction::HitListener(tlox::COSListener::createListener(new TracedOp()));
}

// "> Class.function" for an entry record, "< Class.function" for an exit; the listener's as its text.
std::string label(const host::LogRecord& r) {
    const std::string mark = r.severity == chart::kTraceEntrySeverity ? "> " : "< ";
    if (r.channel == freedLogger().channel()) return mark + r.message;
    const std::string cls = r.channel.substr(0, r.channel.rfind("::"));
    const std::string call = r.message.substr(0, r.message.find('('));
    return mark + cls.substr(cls.rfind("::") + 2) + "." + call.substr(call.rfind("::") + 2);
}

class ChartTraceOrder : public HostFixture {
  protected:
    void SetUp() override {
        HostFixture::SetUp();
        registerChartClasses();
    }
    static void trace(bool on) {
        const std::uint32_t flags = on ? foundation::log::kTraceFlag : 0;
        for (const std::string& channel : kChannels) foundation::log::findLogger(channel)->setFlags(flags);
        freedLogger().setFlags(flags);
    }
    // The labels of the records that `act` makes with tracing on.
    static std::vector<std::string> traced(const std::function<void()>& act) {
        host::LogCapture capture;
        trace(true);
        act();
        trace(false);
        std::vector<std::string> out;
        for (const host::LogRecord& r : capture.records()) out.push_back(label(r));
        return out;
    }
    static COSInterfacePtr constructed(tlox::COSClass* cls) {
        const matrix::unique_array made(omConstructObjectWithClient(cls, 0, nullptr, COSGetPublicClient()));
        return omGetArrayElement(made.get(), 0);
    }
    static COSInterfacePtr lineWithOverlay() {
        COSInterfacePtr line = constructed(graphics::chart::primitive::lookupLineClass());
        const matrix::unique_array brush(zqCreateDoubleScalar(1));
        graphics::chart::primitive::asLineObject(line)->setBrushData(gd::NumericMatrix(brush.get()), gd::PublicClient);
        return line;
    }
};

// The records of the scope `scope` ("Class.function") around `inner`.
std::vector<std::string> inside(const std::string& scope, std::vector<std::string> inner = {}) {
    inner.insert(inner.begin(), "> " + scope);
    inner.push_back("< " + scope);
    return inner;
}
const std::vector<std::string> kTwoListenersFreed{"> listener freed", "< listener freed", "> listener freed",
                                                  "< listener freed"};
// The records of `parts`, one after the other.
std::vector<std::string> joined(std::initializer_list<std::vector<std::string>> parts) {
    std::vector<std::string> out;
    for (const std::vector<std::string>& part : parts) out.insert(out.end(), part.begin(), part.end());
    return out;
}
// An object's making: its allocation around its constructor.
std::vector<std::string> making(const std::string& cls) {
    return inside(cls + ".allocateInstance", inside(cls + "." + cls));
}
// An object's deletion: its deallocation around its destructor around `inner`.
std::vector<std::string> deletion(const std::string& cls, std::vector<std::string> inner = {}) {
    return inside(cls + ".deallocateInstance", inside(cls + ".~" + cls, std::move(inner)));
}
// A chart's deletion that frees its overlay, held by nothing else, after the chart's destructor.
std::vector<std::string> deletionFreeing(const std::string& cls, const std::string& overlay) {
    return inside(cls + ".deallocateInstance", joined({inside(cls + ".~" + cls), deletion(overlay)}));
}

TEST_F(ChartTraceOrder, EachSetUpAndDestructorDoesItsWorkInsideItsOwnTrace) {
    struct Row {
        const char* what;
        std::function<void()> act;
        std::vector<std::string> records;
    };
    // The overlay holds two listeners whose destruction is traced.
    const auto withListeners = [](const COSInterfacePtr& overlay) {
        if (auto* o = fw::castTo<interaction::LineBrushing>(overlay.get())) {
            o->stripHitListeners.push_back(tracedListener());
            o->markerHitListeners.push_back(tracedListener());
        } else if (auto* s = fw::castTo<interaction::SurfaceBrushing>(overlay.get())) {
            s->faceHitListener = tracedListener();
            s->outlineHitListener = tracedListener();
        }
    };
    const auto setUpAgain = [&](COSInterfacePtr overlay) {
        return [&withListeners, overlay] {
            withListeners(overlay);
            gq::asSceneNode(overlay)->Setup(overlay);
        };
    };
    const auto deleted = [&](COSInterfacePtr object, bool listeners = false) {
        return [&withListeners, object, listeners]() mutable {
            if (listeners) withListeners(object);
            object->deleteObject(nullptr);
            object.reset();
        };
    };
    const COSInterfacePtr lineOverlay = constructed(interaction::findLineBrushingClass());
    const COSInterfacePtr surfaceOverlay = constructed(interaction::findSurfaceBrushingClass());
    const auto newSurface = [] { return constructed(graphics::chart::mixin::getSurfaceBrushableClass()); };
    // The surface is made, set up (making its overlay), completed, and deleted as the array that
    // holds it goes.
    const std::vector<std::string> surfaceLife = joined(
        {making("SurfaceBrushable"),
         inside("SurfaceBrushable.Setup", joined({making("SurfaceBrushing"), inside("SurfaceBrushing.Setup"),
                                                  inside("SurfaceBrushing.CreationComplete")})),
         inside("SurfaceBrushable.CreationComplete"),
         deletionFreeing("SurfaceBrushable", "SurfaceBrushing")});

    const std::vector<Row> rows{
        {"a LineBrushing set up again frees its listeners inside Setup", setUpAgain(lineOverlay),
         inside("LineBrushing.Setup", kTwoListenersFreed)},
        {"a SurfaceBrushing set up again frees its listeners inside Setup", setUpAgain(surfaceOverlay),
         inside("SurfaceBrushing.Setup", kTwoListenersFreed)},
        {"a LineBrushing frees its listeners inside its destructor", deleted(lineOverlay, true),
         deletion("LineBrushing", kTwoListenersFreed)},
        {"a SurfaceBrushing frees its listeners inside its destructor", deleted(surfaceOverlay, true),
         deletion("SurfaceBrushing", kTwoListenersFreed)},
        {"a Line's overlay goes with the Line", deleted(lineWithOverlay()),
         deletionFreeing("Line", "LineBrushing")},
        {"a surface makes its overlay inside its Setup", [&] { newSurface(); }, surfaceLife},
        {"a surface's overlay goes with the surface", deleted(newSurface()),
         deletionFreeing("SurfaceBrushable", "SurfaceBrushing")},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        EXPECT_EQ(traced(row.act), row.records);
    }
}

}  // namespace
}  // namespace testing_support
