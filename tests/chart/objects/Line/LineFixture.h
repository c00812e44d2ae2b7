// A context with the Line and the classes it stands on registered (the world scene, the
// data-annotation and data-properties mixins), one Line made through its class, and the host's
// records emptied.
#pragma once

#include <string>
#include <vector>

#include "chart/framework/ClassLookup.h"
#include "chart/mixins/DataAnnotatable/DataAnnotatable.h"
#include "chart/mixins/DataProperties/DataProperties.h"
#include "chart/objects/AnnotationData.h"
#include "chart/objects/Line/Line.h"
#include "host/gqdatatypes/PrimitiveFilters.h"
#include "host/gqscene/ChildPeers.h"
#include "host/gqscene/ForceUpdate.h"
#include "host/gqscene/WorldClasses.h"
#include "host/gqutils/FanoutProperty.h"
#include "host/gqutils/Mixin.h"
#include "host/gqutils/WebPropertySetCheck.h"
#include "host/tlox/COSClient.h"
#include "host/tlox/ObjectManager.h"
#include "tests/support/HostFixture.h"
#include "tests/support/HostRecords.h"
#include "tests/support/SceneNotices.h"

namespace testing_support {

namespace prim = graphics::chart::primitive;

// The Line and what it stands on, registered in the current context.
inline void registerLineClasses() {
    gq::registerSceneClasses();
    graphics::chart::eventdata::registerAnnotationDataClass();
    graphics::chart::interaction::registerDataAnnotatableClass();
    graphics::mixin::registerDataPropertiesClass();
    prim::registerLineClass();
}

class LineFixture : public HostFixture {
  protected:
    void SetUp() override {
        HostFixture::SetUp();
        registerLineClasses();
        cls = prim::lookupLineClass();
        ASSERT_NE(cls, nullptr);
        line = construct();
        forgetRecords();
    }
    void TearDown() override {
        host::resetCheckWebPropertySetSupportFunctor();
        line.reset();
        forgetRecords();
        HostFixture::TearDown();
    }
    static void forgetRecords() { forgetHostRecords(); }

    tlox::COSInterfacePtr construct(int nrhs = 0, zqArray* prhs[] = nullptr) const {
        matrix::unique_array array(omConstructObjectWithClient(cls, nrhs, prhs, COSGetPublicClient()));
        return omGetArrayElement(array.get(), 0);
    }
    tlox::COSPropInfo* info(const char* name) const {
        PropInfoPtr p = cls->findPropInfo(tlox::internal::makeInterned(name));
        EXPECT_TRUE(!!p) << name;
        return p.get();
    }
    void set(const char* name, tlox::COSValue value, tlox::COSClient* client = COSGetPublicClient()) const {
        line->setProperty(client, info(name), value);
    }
    tlox::COSValue get(const char* name) const { return info(name)->getValue(line.get()); }
    std::uint8_t byteOf(const char* name) const { return *get(name).as<const std::uint8_t>(); }
    tlox::COSClient* classClient() const { return prim::getLineClassInfo()->getClient(); }
    prim::Line& lib() const { return *prim::asLineObject(line); }
    std::vector<std::string> notices() const { return twoFlagNotices(line); }
    // Runs the hidden method with the Line first, then `inputs`; answers the outputs given.
    std::vector<zqArray*> call(const char* method, std::vector<zqArray*> inputs, int nlhs = 1,
                               bool withLine = true) const {
        const matrix::unique_array self(omCreateTLOXScalar(line));
        if (withLine) inputs.insert(inputs.begin(), self.get());
        std::vector<zqArray*> outputs(std::max(nlhs, 1), nullptr);
        cls->findMethod(tlox::internal::makeInterned(method))
            ->invoke(COSGetPublicClient(), nlhs, outputs.data(), static_cast<int>(inputs.size()), inputs.data());
        // A gateway method may fill its first output although none was asked for (the host's
        // "ans"); what lies past the outputs asked for is freed here.
        for (std::size_t k = std::max(nlhs, 0); k < outputs.size(); ++k)
            if (outputs[k]) zqDestroyArray(outputs[k]);
        outputs.resize(std::max(nlhs, 0));
        return outputs;
    }

    tlox::COSClass* cls = nullptr;
    tlox::COSInterfacePtr line;
};

}  // namespace testing_support
