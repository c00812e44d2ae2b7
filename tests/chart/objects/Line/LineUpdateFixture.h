// A Line ready for its update pass: the task service in synchronous mode, each task recorded as
// it starts, a scene client and an update state of the test's own, and short ways to set the
// Line's data and reach its children and host mixin parts.
#pragma once

#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

#include "chart/framework/ClassDef.h"
#include "host/gqscene/GraphicsPickable.h"
#include "host/gqscene/LineLODTask.h"
#include "host/gqscene/LineStrip.h"
#include "host/gqscene/ListOfPointsHighlight.h"
#include "host/gqscene/Marker.h"
#include "host/gqscene/SceneClient.h"
#include "host/gqscene/UpdateState.h"
#include "host/gqscene/VisibleSetter.h"
#include "host/gqutils/Selectable.h"
#include "host/guiobj/AsyncTask.h"
#include "tests/chart/objects/Line/LineFixture.h"
#include "tests/support/Rows.h"

namespace testing_support {

namespace world = graphics::primitive::world;

class LineUpdateFixture : public LineFixture {
  protected:
    void SetUp() override {
        LineFixture::SetUp();
        gui_objects::asynctask::setSynchronous(true);
        gui_objects::asynctask::setStartObserver(
            [this](const std::shared_ptr<gui_objects::asynctask::Task>& task) {
                tasks.push_back(std::dynamic_pointer_cast<gq::LineLODTask>(task));
                startMasks.push_back(tasks.back()->inputs().mask);  // the run may trim it
            });
        host::visibleSetterApplications().clear();
    }
    void TearDown() override {
        tasks.clear();
        startMasks.clear();
        gui_objects::asynctask::resetForTest();
        LineFixture::TearDown();
    }

    // Sets a data property ("XData", "YData", "ZData") to a row of class T.
    template <class T = double>
    void setData(const char* property, const std::vector<double>& values) {
        const matrix::unique_array row = rowOf<T>(values);
        set(property, tlox::COSValue::fromPointer(row.get()));
    }
    // A new Line with these Y data, in place of the fixture's.
    prim::Line& freshLine(const std::vector<double>& y) {
        line = construct();
        setData("YData", y);
        return lib();
    }
    void update() { lib().doUpdate(client, state); }
    // The inputs of the last task started; fails the test when none was.
    const gq::LineLODInputs& lastTask() const {
        if (tasks.empty()) throw std::logic_error("no task started");
        return tasks.back()->inputs();
    }

    template <class Part>
    static Part* partOf(const tlox::COSInterfacePtr& object) {
        return static_cast<Part*>(
            gq::partOfLiveObject(object, tlox::internal::makeInterned(Part::kClassName)));
    }
    world::LineStrip* edge() const { return partOf<world::LineStrip>(lib().getEdge()); }
    world::Marker* markers() const { return partOf<world::Marker>(lib().getMarkerHandle()); }
    graphics::interactor::ListOfPointsHighlight* selection() const {
        return partOf<graphics::interactor::ListOfPointsHighlight>(lib().getSelectionHandle());
    }
    template <class Mixin>
    Mixin& mixin() const {
        auto* part = static_cast<Mixin*>(::chart::framework::mixinPartOf<Mixin>(line.get()));
        if (!part) throw std::logic_error("the Line has no such part");
        return *part;
    }
    void setPickableParts(graphics::datatype::PickableParts parts) const {
        mixin<graphics::mixin::GraphicsPickable>().setPickableParts(parts);
    }
    void select() const { mixin<graphics::mixin::Selectable>().setSelected(true); }
    // What the last visibility setter of the host object `child` applied, if any.
    static std::optional<host::VisibleSetterApplication> appliedTo(const tlox::COSInterfacePtr& child) {
        std::optional<host::VisibleSetterApplication> found;
        for (const host::VisibleSetterApplication& a : host::visibleSetterApplications().items())
            if (child && a.child == child.get()) found = a;
        return found;
    }

    gq::SceneClient client;
    gq::UpdateState state;
    std::vector<std::shared_ptr<gq::LineLODTask>> tasks;
    std::vector<gq::VertexMask> startMasks;  // each task's mask as it was given
};

}  // namespace testing_support
