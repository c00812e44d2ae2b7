// Themes of graphics objects.
#include "host/gqutils/Themes.h"

namespace gqutils::themes {
namespace {

// Keeps a theme name with an object as an attachment, so an object that has no attachment reads
// the same as one whose theme is empty. A child joining a parent gets a copy of the parent's name,
// and later changes to the parent do not reach it.
struct Theme final : tlox::ObjectAttachments::Attachment {
    std::string name;
};

}  // namespace

void setTheme(const tlox::COSInterfacePtr& object, std::string name) {
    if (Theme* theme = tlox::attachmentOf<Theme>(object.get(), true)) theme->name = std::move(name);
}

std::string themeOf(const tlox::COSInterfacePtr& object) {
    const Theme* theme = tlox::attachmentOf<Theme>(object.get(), false);
    return theme ? theme->name : std::string();
}

void startApplyingThemeFromParent(const tlox::COSInterfacePtr& child, const tlox::COSInterfacePtr& parent) {
    std::string name = themeOf(parent);
    // Recorded before the child is checked, so an empty or deleted child still leaves an entry.
    host::themeApplications().record({child.get(), parent.get(), name});
    if (!child || child->isDeleted()) return;
    setTheme(child, std::move(name));
}

}  // namespace gqutils::themes

namespace host {
Recorder<ThemeApplication>& themeApplications() {
    static Recorder<ThemeApplication> r;
    return r;
}
}  // namespace host
