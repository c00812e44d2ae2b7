// Themes of graphics objects: an object may carry a theme, and a child joining a parent starts
// applying the parent's theme. Each start is recorded for drivers.
#pragma once

#include <string>

#include "host/tlox/COSInterface.h"
#include "host/util/Recorder.h"

namespace gqutils::themes {

// Gives `object` the theme `name` ("" for none); kept with the object.
void setTheme(const tlox::COSInterfacePtr& object, std::string name);
// The theme of `object`; "" for none.
std::string themeOf(const tlox::COSInterfacePtr& object);
// `child` takes the theme of `parent` (none when the parent has none). Records the call; an empty
// or deleted child is left alone.
void startApplyingThemeFromParent(const tlox::COSInterfacePtr& child, const tlox::COSInterfacePtr& parent);

}  // namespace gqutils::themes

namespace host {
struct ThemeApplication {
    const tlox::COSInterface* child;
    const tlox::COSInterface* parent;
    std::string theme;  // the theme the child took
};
Recorder<ThemeApplication>& themeApplications();
}  // namespace host
