// The graphics core's data primitive graphics::primitive::Data: the host class
// "vextal.graphics.primitive.Data", a Group of the world scene and the base that chart objects
// extend. It answers which properties a subclass may show under another name and whether it
// does, the hints it gives its axes, the names of the dimensions of the data space it is drawn
// in, and its data extents.
#pragma once

#include <array>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "host/gqscene/Group.h"
#include "host/gqscene/LabelHint.h"
#include "host/guiobj/DataExtents.h"
#include "host/guiobj/Matrix4x4d.h"

namespace graphics::primitive {

inline constexpr const char* kDataClass = "vextal.graphics.primitive.Data";

// Its superclasses are the world Group and the mixin GraphicsPickable.
class Data : public world::Group {
  public:
    static constexpr const char* kClassName = kDataClass;

    Data() = default;
    using Group::Group;

    // The properties a subclass may show under another name: the list drivers set (none at
    // first). Subclasses answer their own list, some followed by this one.
    virtual std::vector<std::string> getRenamableProperties() const { return renamable_; }
    void setRenamableProperties(std::vector<std::string> names) { renamable_ = std::move(names); }

    // A subclass that shows a property under another name reports it renamed; drivers say which.
    void renameProperty(const std::string& name) { renamed_.insert(name); }
    bool propertyRenamed(const char* name) const { return name && renamed_.count(name) > 0; }
    bool propertyRenamed(const tlox::COSPropInfo* info) const {
        return info && renamed_.count(info->getName().str()) > 0;
    }

    // Appends the hints the primitive gives its axes (label hints among them); the host's own
    // primitive gives none.
    virtual void getHints(std::vector<std::shared_ptr<gq::hint::Hint>>& hints);

    // The names of the three axes of the data space the primitive is drawn in ("X", "Y", "Z"
    // on Cartesian axes); drivers set others.
    std::array<std::string, 3> extractDimensionNames() const { return dimensionNames_; }
    void setDimensionNames(std::array<std::string, 3> names) { dimensionNames_ = std::move(names); }

    // The extents of the primitive's data under `transform` that the axes fit their automatic
    // limits to; the host's own primitive has no data, so every dimension is empty.
    virtual gui_objects::XYZDataExtents doGetXYZDataExtents(const gui_objects::Matrix4x4d& transform,
                                                            const gui_objects::XYZDataConstraints& constraints);

    // Whether the X, Y and Z extents count for the automatic limits.
    bool getXLimInclude() const { return XLimInclude; }
    bool getYLimInclude() const { return YLimInclude; }
    bool getZLimInclude() const { return ZLimInclude; }
    bool XLimInclude = true;
    bool YLimInclude = true;
    bool ZLimInclude = true;

    void* partFor(tlox::COSInterned className) override;

    // The class object, registering the class (and its superclasses) on demand; null when no
    // package can be had.
    static tlox::COSClass* getClassInstance();

  private:
    std::vector<std::string> renamable_;
    std::set<std::string> renamed_;
    std::array<std::string, 3> dimensionNames_{"X", "Y", "Z"};
};

}  // namespace graphics::primitive
