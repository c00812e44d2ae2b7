// A surface as the shared surface renderer sees it, for drivers (tests, benchmarks): settings
// with a surface's defaults, data arrays, normals recomputed at every read as a surface's are,
// children in slots under a Group, and records of what the renderer asked.
#pragma once

#include <algorithm>
#include <iterator>
#include <map>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "host/gqscene/ListOfPointsHighlight.h"
#include "host/gqscene/SurfaceNormals.h"
#include "host/gqscene/SurfaceRenderer.h"
#include "host/gqscene/WorldClasses.h"
#include "host/guiobj/InvalidArrayException.h"
#include "host/tlox/ObjectManager.h"
#include "host/zq/matrix.h"

namespace testing_support {

// The cast is unchecked: it relies on the part found under T::kClassName being a T.
template <class T>
T* part(const tlox::COSInterfacePtr& object) {
    return static_cast<T*>(gq::partOfLiveObject(object, tlox::internal::makeInterned(T::kClassName)));
}

namespace surface_proxy {
using namespace graphics::datatype;

// The order matters: the position of a name here selects its class in kChildClass, and present()
// lists children in this order.
inline const char* const kChildren[] = {"Face", "AlongEdge", "AcrossEdge", "MarkerHandle", "SelectionHandle"};
// Parallel to kChildren, so "AlongEdge" at index 1 is a "LineStrip". The empty name marks the
// child that getOrCreate makes as a ListOfPointsHighlight rather than by a scene node's class
// name.
inline const char* const kChildClass[] = {"Quadrilateral", "LineStrip", "LineStrip", "Marker", ""};

// A driver fills the public fields, calls update(), then looks at the children and the records.
// Nearly every getter logs its own name through ask() and then answers from a field, with the
// comma operator joining the two steps in one return statement.
class TestSurface final : public gq::surface_impl::SurfaceUpdateProxy {
  public:
    // `object` is initialised from `group`, which works because `group` is declared first. Both
    // refer to the same node until a driver assigns another object.
    TestSurface() : group(gq::createSceneNode("Group")), object(group) {}

    tlox::COSInterfacePtr getObjectReference() const override { return ask("getObjectReference"), object; }
    tlox::COSInterfacePtr getFace() const override { return ask("getFace"), slot("Face"); }
    tlox::COSInterfacePtr getAlongEdge() const override { return ask("getAlongEdge"), slot("AlongEdge"); }
    tlox::COSInterfacePtr getAcrossEdge() const override { return ask("getAcrossEdge"), slot("AcrossEdge"); }
    tlox::COSInterfacePtr getMarkerHandle() const override { return ask("getMarkerHandle"), slot("MarkerHandle"); }
    bool getVisible() const override { return ask("getVisible"), true; }
    const MeshColor& getFaceColor() const override { return ask("getFaceColor"), faceColor; }
    const MeshAlpha& getFaceAlpha() const override { return ask("getFaceAlpha"), faceAlpha; }
    CDataMapping getCDataMapping() const override { return ask("getCDataMapping"), cdataMapping; }
    AlphaDataMapping getAlphaDataMapping() const override { return ask("getAlphaDataMapping"), alphaMapping; }
    const MeshColor& getEdgeColor() const override { return ask("getEdgeColor"), edgeColor; }
    const MeshAlpha& getEdgeAlpha() const override { return ask("getEdgeAlpha"), edgeAlpha; }
    LineStyle getLineStyle() const override { return ask("getLineStyle"), lineStyle; }
    const Positive& getLineWidth() const override { return ask("getLineWidth"), lineWidth; }
    MeshStyle getMeshStyle() const override { return ask("getMeshStyle"), meshStyle; }
    const MarkerColor& getMarkerEdgeColor() const override { return ask("getMarkerEdgeColor"), markerEdgeColor; }
    const MarkerColor& getMarkerFaceColor() const override { return ask("getMarkerFaceColor"), markerFaceColor; }
    MarkerStyle getMarker() const override { return ask("getMarker"), marker; }
    const Positive& getMarkerSize() const override { return ask("getMarkerSize"), markerSize; }
    Lighting getFaceLighting() const override { return ask("getFaceLighting"), faceLighting; }
    Lighting getEdgeLighting() const override { return ask("getEdgeLighting"), edgeLighting; }
    BackFaceLighting getBackFaceLighting() const override { return ask("getBackFaceLighting"), BackFaceLighting::reverselit; }
    // The data getters lend the array without giving up ownership, and answer null until a driver
    // has set the field.
    const zqArray* getXDataArray() const override { return ask("getXDataArray"), x.get(); }
    const zqArray* getYDataArray() const override { return ask("getYDataArray"), y.get(); }
    const zqArray* getZDataArray() const override { return ask("getZDataArray"), z.get(); }
    const zqArray* getCDataArray() const override { return ask("getCDataArray"), c.get(); }
    const zqArray* getAlphaDataArray() const override { return ask("getAlphaDataArray"), alpha.get(); }
    // As the surface's getters do: every read recomputes and replaces the stored normals, which
    // stay as they were when the data give none.
    const zqArray* getFaceNormalsArray() const override {
        ask("getFaceNormalsArray");
        try {
            // When the computation throws, reset() has not run yet, so the earlier array survives.
            // When it succeeds, the array that an earlier read returned is freed, so a caller must
            // not hold that pointer across reads.
            faceNormals.reset(gq::surface_utils::createSurfaceFaceNormals(x.get(), y.get(), z.get()));
        } catch (const gui_objects::InvalidArrayShapeException&) {
        }
        return faceNormals.get();
    }
    const zqArray* getVertexNormalsArray() const override {
        ask("getVertexNormalsArray");
        try {
            // The face normals are computed afresh into a local array, so reading vertex normals
            // neither replaces `faceNormals` nor logs a "getFaceNormalsArray" call.
            const matrix::unique_array faces(gq::surface_utils::createSurfaceFaceNormals(x.get(), y.get(), z.get()));
            vertexNormals.reset(gq::surface_utils::createSurfaceVertexNormals(faces.get(), z.get()));
        } catch (const gui_objects::InvalidArrayShapeException&) {
        }
        return vertexNormals.get();
    }
    PickableParts getPickableParts() const override { return ask("getPickableParts"), PickableParts::all; }
    bool isVertexNormalsModeAuto() const override { return ask("isVertexNormalsModeAuto"), true; }
    bool isFaceNormalsModeAuto() const override { return ask("isFaceNormalsModeAuto"), true; }
    gq::surface_impl::ColorDataCache* getColorDataCache() const override { return ask("getColorDataCache"), &cache; }
    // The getOrCreate family is recorded in `getOrCreates` with its flag, not in `calls`, so
    // asked("getOrCreateFace") stays 0.
    tlox::COSInterfacePtr getOrCreateAcrossEdge(bool needed) override { return getOrCreate("AcrossEdge", needed); }
    tlox::COSInterfacePtr getOrCreateAlongEdge(bool needed) override { return getOrCreate("AlongEdge", needed); }
    tlox::COSInterfacePtr getOrCreateFace(bool needed) override { return getOrCreate("Face", needed); }
    tlox::COSInterfacePtr getOrCreateMarkerHandle(bool needed) override { return getOrCreate("MarkerHandle", needed); }
    tlox::COSInterfacePtr getOrCreateSelectionHandle(bool needed) override {
        return getOrCreate("SelectionHandle", needed);
    }
    // The colour is only recorded for the driver to inspect; markerFaceColor, which the getter
    // answers, does not change.
    void setCachedMarkerFaceColor(const MarkerColor& color) override {
        ask("setCachedMarkerFaceColor");
        cachedMarkerFaceColor = color;
    }

    // Each call runs one renderer pass with a new client, while children, cache and records carry
    // over from the pass before.
    void update(gq::UpdateState state = {}) {
        gq::SceneClient client;
        gq::surface_impl::doUpdate(*this, client, state);
    }
    // The children present, in slot order.
    std::vector<std::string> present() const {
        // Looks at the slots directly rather than through getters such as getFace(), so that
        // inspecting the children adds nothing to `calls`.
        std::vector<std::string> names;
        for (const char* name : kChildren)
            if (slot(name)) names.push_back(name);
        return names;
    }
    template <class T>
    T& child(const char* name) const {
        // A missing part raises an error that names the child, so a test fails with "no Face"
        // instead of dereferencing null.
        T* p = part<T>(slot(name));
        if (!p) throw std::logic_error(std::string("no ") + name);
        return *p;
    }
    // Counts whole-name matches since construction, or since the driver last cleared `calls`;
    // nothing in this class clears it, so counts add up over several updates.
    std::size_t asked(const std::string& op) const { return static_cast<std::size_t>(std::count(calls.begin(), calls.end(), op)); }

    tlox::COSInterfacePtr group, object;
    MeshColor faceColor{MeshColor::Style::flat};
    MeshAlpha faceAlpha{1.0};
    CDataMapping cdataMapping = CDataMapping::scaled;
    AlphaDataMapping alphaMapping = AlphaDataMapping::scaled;
    MeshColor edgeColor{0.0, 0.0, 0.0};
    MeshAlpha edgeAlpha{1.0};
    LineStyle lineStyle = LineStyle::solid;
    Positive lineWidth{0.5};
    MeshStyle meshStyle = MeshStyle::both;
    MarkerColor markerEdgeColor{MarkerColor::Style::autoColor};
    MarkerColor markerFaceColor{MarkerColor::Style::none};
    MarkerStyle marker = MarkerStyle::none;
    Positive markerSize{6.0};
    Lighting faceLighting = Lighting::flat;
    Lighting edgeLighting = Lighting::none;
    matrix::unique_array x, y, z, c, alpha;
    // Mutable, like the cache and the call log, because const getters replace or record into them.
    mutable matrix::unique_array faceNormals, vertexNormals;
    mutable gq::surface_impl::ColorDataCache cache;
    MarkerColor cachedMarkerFaceColor{MarkerColor::Style::none};
    mutable std::vector<std::string> calls;
    // Every request in order, including those that changed nothing because the child was already
    // there or already absent.
    std::vector<std::pair<std::string, bool>> getOrCreates;

  private:
    void ask(const char* op) const { calls.push_back(op); }
    // Uses find rather than operator[], so a read adds no entry. An empty pointer means the child
    // was never made or has been removed.
    tlox::COSInterfacePtr slot(const char* name) const {
        const auto it = slots_.find(name);
        return it == slots_.end() ? tlox::COSInterfacePtr() : it->second;
    }
    // Brings the slot in line with `needed` and answers its content. Asking for "Face" with true
    // twice makes one node and returns it both times; asking with false then removes it and
    // returns an empty pointer, as does any further false.
    tlox::COSInterfacePtr getOrCreate(const char* name, bool needed) {
        getOrCreates.emplace_back(name, needed);
        // A reference into the map, so the assignments below update the slot itself.
        tlox::COSInterfacePtr& current = slots_[name];
        if (needed && !current) {
            // Compares text, not pointers. "MarkerHandle" gives k = 3 and so the class "Marker". A
            // name outside kChildren would give 5, past the end of kChildClass, so callers must
            // pass a listed name.
            const std::size_t k = static_cast<std::size_t>(std::find_if(std::begin(kChildren), std::end(kChildren),
                                                                        [&](const char* n) { return n == std::string(name); }) -
                                                           std::begin(kChildren));
            // Tests the first character of the class name: it is the terminator only for
            // "SelectionHandle", at k = 4.
            current = *kChildClass[k] ? gq::createSceneNode(kChildClass[k])
                                      : tlox::createObject(graphics::interactor::ListOfPointsHighlight::getClassInstance());
            gq::asSceneNode(current)->setDescription((std::string("Surface ") + name).c_str(), PrivateClient);
            gq::asGroup(group)->addChild(current);
        } else if (!needed && current) {
            // The child leaves the group before it is deleted, so the group does not keep a
            // deleted child, and the slot is emptied last so that a later request makes a new one.
            gq::asGroup(group)->removeChild(current);
            current->deleteObject(nullptr);
            current = tlox::COSInterfacePtr();
        }
        return current;
    }
    std::map<std::string, tlox::COSInterfacePtr> slots_;
};

}  // namespace surface_proxy

using surface_proxy::kChildren;
using surface_proxy::TestSurface;

}  // namespace testing_support
