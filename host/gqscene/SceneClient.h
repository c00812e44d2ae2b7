// The client of an update pass: the canvas that draws the scene. It tells the pass about its
// view (whether it is remote) and the size of its viewport in device pixels.
#pragma once

#include <memory>

namespace gq {

// The view a canvas shows: drivers say whether it is remote (a web or remote-desktop view).
class ViewEnvironment {
  public:
    bool isRemote() const { return remote_; }
    void setRemote(bool remote) { remote_ = remote; }

  private:
    bool remote_ = false;
};

class SceneClient {
  public:
    SceneClient() : view_(std::make_shared<ViewEnvironment>()) {}

    std::shared_ptr<ViewEnvironment> getViewEnvironment() const { return view_; }

    // The viewport in device pixels; the update state's transform maps it onto [0, 1] in x and y.
    double viewportWidth = 560;
    double viewportHeight = 420;

  private:
    std::shared_ptr<ViewEnvironment> view_;
};

}  // namespace gq
