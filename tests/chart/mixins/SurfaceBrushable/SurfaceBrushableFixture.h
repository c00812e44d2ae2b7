// A context with SurfaceBrushable registered and one surface made through its class (with the
// name-value pairs a test gives), and the host's records of it emptied.
#pragma once

#include <string>
#include <vector>

#include "chart/framework/ClassLookup.h"
#include "chart/mixins/SurfaceBrushable/SurfaceBrushable.h"
#include "host/gqscene/WorldClasses.h"
#include "host/tlox/COSClient.h"
#include "host/tlox/ObjectManager.h"
#include "host/zq/matrix.h"
#include "tests/support/HostFixture.h"
#include "tests/support/SceneNotices.h"

namespace testing_support {

// Gives each test a live surface and short routes to it. Properties are read and written by name
// through the class's property records, while lib() reaches the library object behind the same
// handle, so a test can store by one route and check by the other. The helpers get, set and lib
// work on whatever `surface` holds at the time of the call, so they need SetUp to have run.
class SurfaceBrushableFixture : public HostFixture {
  protected:
    using Surface = graphics::chart::mixin::SurfaceBrushable;

    void SetUp() override {
        HostFixture::SetUp();
        gq::registerSceneClasses();
        graphics::chart::mixin::registerSurfaceBrushableClass();
        cls = graphics::chart::mixin::getSurfaceBrushableClass();
        ASSERT_NE(cls, nullptr);
        surface = construct();
        // Drops the notices of construction, so a test sees just those of its own steps.
        host::sceneNotices().clear();
    }
    void TearDown() override {
        // The handle is let go before the base fixture takes the host context down.
        surface.reset();
        HostFixture::TearDown();
    }

    // A new surface made through the class's constructor with the pairs `inputs`.
    tlox::COSInterfacePtr construct(std::vector<zqArray*> inputs = {}) {
        matrix::unique_array array(omConstructObjectWithClient(cls, static_cast<int>(inputs.size()),
                                                               inputs.data(), COSGetPublicClient()));
        // `array` is freed on return; the caller keeps the handle of its first element.
        return omGetArrayElement(array.get(), 0);
    }
    tlox::COSPropInfo* info(const char* name) const {
        PropInfoPtr p = cls->findPropInfo(tlox::internal::makeInterned(name));
        EXPECT_TRUE(!!p) << name;
        return p.get();
    }
    void set(const char* name, tlox::COSValue value, tlox::COSClient* client = COSGetPublicClient()) {
        surface->setProperty(client, info(name), value);
    }
    tlox::COSValue get(const char* name) { return info(name)->getValue(surface.get()); }
    std::uint8_t modeOf(const char* name) { return *get(name).as<const std::uint8_t>(); }
    Surface& lib() const { return *graphics::chart::mixin::lookupSurfaceBrushableInstance(surface); }

    tlox::COSClass* cls = nullptr;
    tlox::COSInterfacePtr surface;
};

}  // namespace testing_support
