// The graphics core's data primitive: the host class "vextal.graphics.primitive.Data" (a Group
// of the world scene), base of the host's chart objects. Its library object answers whether a
// subclass renamed one of its properties and marks the object's scene node dirty.
#pragma once

#include <array>
#include <set>
#include <string>

#include "host/tlox/COSPropInfo.h"

namespace graphics::primitive {

inline constexpr const char* kDataClass = "vextal.graphics.primitive.Data";

class Data {
  public:
    explicit Data(tlox::COSInterface* object) : object_(object) {}
    Data(const Data&) = delete;
    Data& operator=(const Data&) = delete;

    // A subclass that shows a property under another name reports it renamed; drivers say which.
    void renameProperty(const std::string& name) { renamed_.insert(name); }
    bool propertyRenamed(const char* name) const { return name && renamed_.count(name) > 0; }
    bool propertyRenamed(const tlox::COSPropInfo* info) const {
        return info && renamed_.count(info->getName().str()) > 0;
    }

    // The names of the three axes of the data space the primitive is drawn in ("X", "Y", "Z"
    // on Cartesian axes); drivers set others.
    std::array<std::string, 3> extractDimensionNames() const { return dimensionNames_; }
    void setDimensionNames(std::array<std::string, 3> names) { dimensionNames_ = std::move(names); }
    // The scene node's setDirty on this object (recorded on its scene node part).
    void setDirty(bool flag);

    // The class object, registering the class (and the world scene classes) on demand; null
    // when no package can be had.
    static tlox::COSClass* getClassInstance();

  private:
    tlox::COSInterface* object_;
    std::set<std::string> renamed_;
    std::array<std::string, 3> dimensionNames_{"X", "Y", "Z"};
};

}  // namespace graphics::primitive
