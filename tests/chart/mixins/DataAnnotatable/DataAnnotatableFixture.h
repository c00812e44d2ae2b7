// A context with AnnotationData and DataAnnotatable registered, a host-language chart class
// derived from DataAnnotatable (its do-methods defined by the test), a host-language behaviour
// helper, and stand-ins for the behaviour lookup and the brushing translation.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "chart/datatypes/ChartDatatypeRegistration.h"
#include "chart/hostcalls/BehaviorWrapper.h"
#include "chart/hostcalls/BrushingWrapper.h"
#include "chart/mixins/DataAnnotatable/DataAnnotatable.h"
#include "chart/objects/AnnotationData.h"
#include "host/tlox/COSClient.h"
#include "host/tlox/ObjectManager.h"
#include "host/tlox/ScriptClass.h"
#include "tests/support/DataValues.h"
#include "tests/support/HostFixture.h"
#include "tests/support/MessageIdAssertions.h"

namespace testing_support {

using graphics::chart::interaction::DataAnnotatable;
using Owned = matrix::unique_array;
using tlox::internal::makeInterned;

inline constexpr const char* kHelperPackage = "vextal.graphics.chart.interaction.dataannotatable";
inline constexpr const char* kHelperClass =
    "vextal.graphics.chart.interaction.dataannotatable.DataCursorBehaviorHelper";

inline Owned scalar(double v) {
    return Owned(zqCreateDoubleScalar(v));
}
inline Owned pair(double a, double b) {
    Owned p(zqCreateDoubleMatrix(1, 2, zqREAL));
    zqGetPr(p.get())[0] = a;
    zqGetPr(p.get())[1] = b;
    return p;
}
inline Owned copyOf(const zqArray* a) {
    return Owned(a ? zqDuplicateArray(a) : nullptr);
}

// The behaviour lookup: answers a copy of `behavior` (null: no answer) and counts its calls.
struct FakeBehaviorWrapper : chart::q_interface::BehaviorWrapper {
    int call(int, zqArray* plhs[], int nrhs, zqArray* prhs[]) override {
        ++calls;
        lastInputs = nrhs;
        if (nrhs == 3) lastTarget = omGetArrayElement(prhs[0], 0);
        plhs[0] = behavior ? zqDuplicateArray(behavior.get()) : nullptr;
        return 0;
    }
    Owned behavior;
    int calls = 0;
    int lastInputs = 0;
    tlox::COSInterfacePtr lastTarget;
};

// The brushing translation: answers a copy of `translated` (null: no answer).
struct FakeBrushingWrapper : chart::q_interface::BrushingWrapper {
    int transformCameraToFigCoord(int, zqArray* plhs[], int, zqArray*[]) override {
        plhs[0] = nullptr;
        return 0;
    }
    int translateToContainer(int, zqArray* plhs[], int nrhs, zqArray*[]) override {
        ++calls;
        lastInputs = nrhs;
        plhs[0] = translated ? zqDuplicateArray(translated.get()) : nullptr;
        return 0;
    }
    Owned translated;
    int calls = 0;
    int lastInputs = 0;
};

// One call of a host-language method: its name, and each input described.
struct Call {
    std::string method;
    std::vector<std::string> inputs;
};

class DataAnnotatableFixture : public HostFixture {
  protected:
    void SetUp() override {
        HostFixture::SetUp();
        chart::datatypes::registerTypeConversions<scribe::TipDirectionType>();
        graphics::chart::eventdata::registerAnnotationDataClass();
        graphics::chart::interaction::registerDataAnnotatableClass();
        annotatableClass = chart::framework::getClassPtr<DataAnnotatable>();
        ASSERT_NE(annotatableClass, nullptr);
        chart::q_interface::setBehaviorWrapper(&behavior);
        chart::q_interface::setBrushingWrapper(&brushing);
    }
    void TearDown() override {
        objects.clear();
        chart::q_interface::setBehaviorWrapper(nullptr);
        chart::q_interface::setBrushingWrapper(nullptr);
        behavior.lastTarget.reset();
        HostFixture::TearDown();
    }

    // Describes an input: an object array by its class's short name, else by its values.
    static std::string describeInput(const zqArray* a) {
        if (a && omIsTLOX(a) && !zqIsEmpty(a)) {
            const tlox::COSInterfacePtr o = omGetArrayElement(a, 0);
            return o ? "obj:" + o->getClass()->getShortName().str() : "obj:none";
        }
        return describe(a);
    }
    void record(const std::string& method, int nrhs, zqArray* prhs[]) {
        Call c{method, {}};
        for (int k = 0; k < nrhs; ++k) c.inputs.push_back(describeInput(prhs[k]));
        calls.push_back(c);
    }

    // A host method that records its call and answers the given values (null entries: none).
    host::ScriptMethodDef answering(const std::string& name, std::vector<double> values) {
        return {name, [this, name, values](int& nlhs, zqArray* plhs[], int nrhs, zqArray* prhs[]) {
                    record(name, nrhs, prhs);
                    for (int k = 0; k < nlhs && k < static_cast<int>(values.size()); ++k)
                        plhs[k] = zqCreateDoubleScalar(values[k]);
                }};
    }

    // A host-language chart class over DataAnnotatable with these methods.
    tlox::COSClass* chartClass(std::vector<host::ScriptMethodDef> methods, const char* name = "Chart") {
        return host::defineScriptClass(
            {"demo", name, {annotatableClass->getName().str()}, std::move(methods), {}});
    }
    // The chart class with every do-method answering its own number(s).
    tlox::COSClass* answeringChartClass() {
        return chartClass(
            {answering("doGetDataDescriptors", {11}), answering("doGetDisplayAnchorPoint", {12}),
             answering("doGetReportedPosition", {13}), answering("doGetNearestIndex", {14}),
             answering("doGetNearestPoint", {15}), answering("doGetInterpolatedPoint", {16, 26}),
             answering("doGetInterpolatedPointInDataUnits", {17, 27}), answering("doGetEnclosedPoints", {18}),
             answering("doIncrementIndex", {19, 29})});
    }

    // The behaviour helper: each helper method records its call and answers `values`, then the
    // handled flag made by `flag` (null: no flag).
    void helperClass(std::function<zqArray*()> flag, std::vector<double> values = {91, 92}) {
        std::vector<host::ScriptMethodDef> methods;
        for (const char* name : {"getDataDescriptorsHelper", "anchorHelper", "reportedPositionHelper",
                                 "nearestPointHelper", "interpolatedPointHelper", "incrementHelper"}) {
            const std::string n = name;
            methods.push_back(
                {n, [this, n, flag, values](int& nlhs, zqArray* plhs[], int nrhs, zqArray* prhs[]) {
                     record(n, nrhs, prhs);
                     for (int k = 0; k + 1 < nlhs; ++k) plhs[k] = zqCreateDoubleScalar(values[k]);
                     plhs[nlhs - 1] = flag ? flag() : nullptr;
                 }});
        }
        host::defineScriptClass({kHelperPackage, "DataCursorBehaviorHelper", {}, methods, {"StateChanged"}});
    }

    tlox::COSInterfacePtr make(tlox::COSClass* cls) {
        Owned array(omConstructObjectWithClient(cls, 0, nullptr, COSGetPublicClient()));
        tlox::COSInterfacePtr object = omGetArrayElement(array.get(), 0);
        objects.push_back(object);
        return object;
    }
    static DataAnnotatable& lib(const tlox::COSInterfacePtr& object) {
        return *graphics::chart::interaction::asDataAnnotatable(object);
    }
    static Owned self(const tlox::COSInterfacePtr& object) { return Owned(omCreateTLOXScalar(object)); }

    // Runs a method of `cls` with the inputs; `nlhs` is asked for, `count` is what came back.
    struct Outputs {
        int count = 0;
        std::vector<Owned> values;
        std::string at(std::size_t k) const { return describe(values[k].get()); }
    };
    static Outputs invoke(tlox::COSClass* cls, const char* method, int nlhs, std::vector<zqArray*> inputs) {
        zqArray* out[2] = {nullptr, nullptr};
        Outputs result;
        result.count = nlhs;
        cls->findMethod(makeInterned(method))
            ->invoke(COSGetPublicClient(), result.count, out, static_cast<int>(inputs.size()), inputs.data());
        for (zqArray* a : out) result.values.emplace_back(a);
        return result;
    }

    // Counts the DataChanged events of an object and keeps the name and source of the last one.
    struct Heard {
        int count = 0;
        std::string name;
        tlox::COSInterfacePtr source;
        bool annotationData = false;
    };
    static void listen(const tlox::COSInterfacePtr& object, Heard& heard) {
        static_cast<tlox::COSObject*>(object.get())
            ->addListener(makeInterned("DataChanged"),
                          [&heard](tlox::COSInterface*, tlox::COSInterned, tlox::COSEventData* data) {
                              ++heard.count;
                              heard.annotationData =
                                  dynamic_cast<graphics::chart::eventdata::AnnotationData*>(data) != nullptr;
                              heard.name = data ? data->getEventName().str() : "";
                              heard.source = data ? data->getSource() : tlox::COSInterfacePtr();
                          });
    }

    tlox::COSClass* annotatableClass = nullptr;
    FakeBehaviorWrapper behavior;
    FakeBrushingWrapper brushing;
    std::vector<Call> calls;
    std::vector<tlox::COSInterfacePtr> objects;
};

}  // namespace testing_support
