// The host class ChartHelpers: its class table and its three queries.
#include "chart/chartutil/ChartHelpers.h"

#include "chart/framework/ClassDef.h"
#include "chart/framework/Namespaces.h"
#include "host/gqscene/SceneQueries.h"
#include "host/tlox/ObjectManager.h"
#include "host/zq/zqClassQueries.h"

namespace graphics::chart::internal {
namespace {

namespace fw = ::chart::framework;
namespace msg = VEXTAL::specgraph::ChartHelpers;

// Answers scene-graph queries for host callers by checking host arrays and handing them to the gq
// scene functions. Each query first returns a 0-by-0 double for an empty object, then runs the
// argument checks, and only then reads element 0, so that read relies on the checks having passed.
// The queries are bound as static methods in the class table and keep no state between calls. The
// table itself is a constant of this namespace, which `definition` exposes by reference.
constexpr const char* kSceneNodeClass = "vextal.graphics.primitive.world.SceneNode";

tlox::COSInterned handleClass() {
    return tlox::internal::makeInterned("handle");
}

// The strings given to `staticMethod` are the names the methods are bound under; they differ from
// the C++ names, which end in Impl, so renaming a function leaves its bound name unchanged.
const fw::ClassDef<ChartHelpers> kChartHelpersClass =
    fw::ClassDef<ChartHelpers>("ChartHelpers", &graphics::chart::internal::getNamespace)
        .superclass(&handleClass)
        .answers(fw::traits{true, true})
        .logger("graphics::chart::internal::ChartHelpers::gqclassgen")
        .source("chart/chartutil/ChartHelpers")
        .traces({
            .constructor = {"__cdecl graphics::chart::internal::ChartHelpers::ChartHelpers(void)"},
            .destructor = {"__cdecl graphics::chart::internal::ChartHelpers::~ChartHelpers(void)"},
            .allocateInstance =
                {"void *__cdecl graphics::chart::internal::ChartHelpers::COSInfo::allocateInstance("
                 "class tlox::COSInterface *)"},
            .deallocateInstance = {"void __cdecl graphics::chart::internal::ChartHelpers::COSInfo::"
                                   "deallocateInstance(class tlox::COSInterface *,void *)"},
            .setup =
                {"void __cdecl graphics::chart::internal::ChartHelpers::Setup(class tlox::COSInterfacePtr)"},
            .applyingDefaults = {"void __cdecl graphics::chart::internal::ChartHelpers::ApplyingDefaults("
                                 "class tlox::COSInterfacePtr)"},
            .defaultsApplied = {"void __cdecl graphics::chart::internal::ChartHelpers::DefaultsApplied("
                                "class tlox::COSInterfacePtr,bool)"},
            .creationComplete = {"void __cdecl graphics::chart::internal::ChartHelpers::CreationComplete("
                                 "class tlox::COSInterfacePtr)"},
        })
        .constructor<gqutils::PublicConstructorAccess>()
        .staticMethod<&ChartHelpers::getPickableAncestorImpl>("getPickableAncestor", fw::hidden,
                                                              fw::placeholderDescription, fw::outputs{"any"})
        .staticMethod<&ChartHelpers::getChildExtentsWithExclusionImpl>(
            "getChildExtentsWithExclusion", fw::hidden, fw::placeholderDescription, fw::outputs{"any"})
        .staticMethod<&ChartHelpers::getChildExtentsImpl>("getChildExtents", fw::hidden,
                                                          fw::placeholderDescription, fw::outputs{"any"});

// Creates a new array on each call, so no two results share one.
zqArray* emptyDouble() {
    return zqCreateDoubleMatrix(0, 0, zqREAL);
}

// The checks of one scene-node argument, in the order the host reports them.
template <class NonScalar, class NonHandle, class NotSceneNode>
void checkSceneNode(const zqArray* a) {
    // The null test must come first, as it keeps `zqIsScalar` from seeing a null pointer. An array
    // of 1-by-3 nodes is reported here as non-scalar, whatever its class.
    if (!a || !zqIsScalar(a)) ::chart::throwLegacy(NonScalar());  // a null input holds no element
    if (!omIsTLOX(a)) ::chart::throwLegacy(NonHandle());
    if (!zqIsA(a, kSceneNodeClass)) ::chart::throwLegacy(NotSceneNode());
}

// Both extents queries check their object here and so raise the same three errors for it.
void checkExtentsObject(const zqArray* object) {
    checkSceneNode<msg::getChildExtentsInvalidNonScalarObject, msg::getChildExtentsInvalidNonHandleObject,
                   msg::getChildExtentsInvalidObject>(object);
}

}  // namespace

const ::chart::framework::ClassDescription& ChartHelpers::definition() {
    return kChartHelpersClass;
}

zqArray* ChartHelpers::getChildExtentsImpl(const zqArray* object) {
    // A null object skips this return and is rejected as non-scalar by the check below; an empty
    // one is a valid question with an empty answer.
    if (object && zqIsEmpty(object)) return emptyDouble();
    checkExtentsObject(object);
    // The null second argument means that no node is excluded.
    return gq::getChildExtents(omGetArrayElement(object, 0), nullptr);
}

zqArray* ChartHelpers::getChildExtentsWithExclusionImpl(const zqArray* object, const zqArray* excluded) {
    // Returns before `excluded` is looked at, so a bad exclusion goes unreported when the object
    // is empty.
    if (object && zqIsEmpty(object)) return emptyDouble();
    checkExtentsObject(object);
    // Unlike the object, an empty exclusion is an error: with no element it fails the scalar test.
    checkSceneNode<msg::getChildExtentsInvalidNonScalarExcludedObject,
                   msg::getChildExtentsInvalidNonHandleExcludedObject,
                   msg::getChildExtentsInvalidExcludedObject>(excluded);
    // The object goes in as its element, the exclusion as the whole array.
    return gq::getChildExtents(omGetArrayElement(object, 0), excluded);
}

zqArray* ChartHelpers::getPickableAncestorImpl(const zqArray* object) {
    if (object && zqIsEmpty(object)) return emptyDouble();
    checkSceneNode<msg::getPickableAncestorInvalidNonScalarObject,
                   msg::getPickableAncestorInvalidNonHandleObject, msg::getPickableAncestorInvalidObject>(
        object);
    const tlox::COSInterfacePtr ancestor = gq::getPickableAncestor(omGetArrayElement(object, 0));
    // Finding no ancestor gives the same 0-by-0 double as an empty input.
    if (!ancestor) return emptyDouble();
    // The result takes the ancestor's own class, not the general scene-node class tested above.
    zqArray* out = omCreateTLOXMatrix(1, 1, ancestor->getClass()->getName());
    omSetArrayElement(out, 0, ancestor);
    return out;
}

void registerChartHelpersClass() {
    ::chart::framework::registerClass<ChartHelpers>();
}

}  // namespace graphics::chart::internal
