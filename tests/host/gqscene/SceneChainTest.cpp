// The scene chain of the graphics core: one library object per host object answers for every
// scene class part it embeds; hooks and change notices are recorded; a group's children lose
// their parent when the group goes.
#include <gtest/gtest.h>

#include "host/gqscene/DataPrimitive.h"
#include "host/gqscene/DataSpace.h"
#include "host/gqscene/SceneQueries.h"
#include "host/gqscene/WorldClasses.h"
#include "host/tlox/COSClient.h"
#include "host/tlox/ObjectManager.h"
#include "tests/support/HostFixture.h"
#include "tests/support/SceneNotices.h"

namespace testing_support {
namespace {

using graphics::primitive::Data;
using graphics::primitive::world::Group;
using graphics::primitive::world::SceneNode;
using tlox::internal::makeInterned;

class SceneChain : public HostFixture {
  protected:
    void TearDown() override {
        host::sceneHookCalls().clear();
        host::sceneNotices().clear();
        HostFixture::TearDown();
    }
    static tlox::COSInterfacePtr newData() { return tlox::createObject(Data::getClassInstance()); }
};

TEST_F(SceneChain, OneLibraryObjectAnswersForEveryPartItEmbeds) {
    const tlox::COSInterfacePtr object = newData();
    auto* data = static_cast<Data*>(object->getLibraryObject(makeInterned(graphics::primitive::kDataClass)));
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(gq::asGroup(object), static_cast<Group*>(data));
    EXPECT_EQ(gq::asSceneNode(object), static_cast<SceneNode*>(data));
    EXPECT_EQ(data->getCOSReference(), object);

    const tlox::COSInterfacePtr space = graphics::axis::dataspace::createDataSpace();
    auto* dataSpace = graphics::axis::dataspace::asDataSpace(space);
    ASSERT_NE(dataSpace, nullptr);
    EXPECT_EQ(gq::asGroup(space), static_cast<Group*>(dataSpace));
    EXPECT_EQ(gq::asSceneNode(space), static_cast<SceneNode*>(dataSpace));

    // Neither the embedded parts nor the part that embeds them can be swapped for another object.
    auto* cos = static_cast<tlox::COSObject*>(object.get());
    int other = 0;
    EXPECT_FALSE(cos->setLibraryObject(makeInterned(gq::kGroupClass), &other));
    EXPECT_FALSE(cos->setLibraryObject(makeInterned(graphics::primitive::kDataClass), &other));

    cos->destroy();  // frees the one object once (the sanitizers see a second free)
    EXPECT_EQ(gq::asSceneNode(object), nullptr);
}

TEST_F(SceneChain, HooksAndNoticesAreRecordedAndNoticesMarkTheNodeDirty) {
    const tlox::COSInterfacePtr object = newData();
    SceneNode& node = *gq::asSceneNode(object);
    node.Setup(object);
    node.DefaultsApplied(object, true);
    node.SetupFailed(object);
    const std::vector<host::SceneHookCall> hooks = host::sceneHookCalls().items();
    ASSERT_EQ(hooks.size(), 3u);
    EXPECT_EQ(hooks[0].hook, "Setup");
    EXPECT_EQ(hooks[1].hook, "DefaultsApplied");
    EXPECT_TRUE(hooks[1].value);
    EXPECT_EQ(hooks[2].hook, "SetupFailed");
    EXPECT_EQ(hooks[0].object, object.get());

    EXPECT_TRUE(node.isDirty());  // new nodes are dirty
    struct Step {
        void (*notify)(SceneNode&, const tlox::COSInterfacePtr&);
    };
    const Step steps[] = {
        {[](SceneNode& n, const tlox::COSInterfacePtr&) { n.setDirty(false); }},
        {[](SceneNode& n, const tlox::COSInterfacePtr& o) {
            n.doPostSet(o, nullptr, static_cast<gqutils::DirtyFlags>(0x0100));
        }},
        {[](SceneNode& n, const tlox::COSInterfacePtr& o) { n.doPostSet(o, nullptr, false, true); }},
    };
    for (const Step& step : steps) {
        node.clearDirty();
        step.notify(node, object);
        EXPECT_TRUE(node.isDirty());
    }
    EXPECT_EQ(setDirtyFlags(object), std::vector<bool>{false});
    EXPECT_EQ(dirtyFlagWords(object), std::vector<std::uint32_t>{0x0100});
    EXPECT_EQ(twoFlagNotices(object), std::vector<std::string>{":FT"});
    EXPECT_TRUE(host::sceneNoticesOf(nullptr).empty());
}

TEST_F(SceneChain, HostAnswersOfTheChain) {
    const tlox::COSInterfacePtr object = newData();
    Data& data = *static_cast<Data*>(gq::asGroup(object));
    EXPECT_FALSE(data.isChildProperty("Children"));
    data.declareChildProperty("Children");
    EXPECT_TRUE(data.isChildProperty("Children"));
    EXPECT_FALSE(data.isChildProperty("children"));
    EXPECT_FALSE(data.isChildProperty(nullptr));
    EXPECT_EQ(data.getPrivateClient(), nullptr);
    EXPECT_EQ(data.dependenciesConsumed(nullptr), 0u);

    EXPECT_TRUE(data.getRenamableProperties().empty());
    data.setRenamableProperties({"Color", "LineWidth"});
    EXPECT_EQ(data.getRenamableProperties(), (std::vector<std::string>{"Color", "LineWidth"}));
}

// A child that outlives its group has no parent any more, instead of pointing at the freed group.
TEST_F(SceneChain, ChildrenOutlivingTheirGroupHaveNoParent) {
    const tlox::COSInterfacePtr child = gq::createSceneNode("SceneNode");
    {
        const tlox::COSInterfacePtr group = gq::createSceneNode("Group");
        gq::asSceneNode(group)->pickable = true;
        gq::asGroup(group)->addChild(child);
        EXPECT_EQ(gq::getPickableAncestor(child), group);
    }
    EXPECT_EQ(gq::asSceneNode(child)->parent(), nullptr);
    EXPECT_TRUE(gq::getPickableAncestor(child).isEmpty());
    EXPECT_EQ(gq::asGroup(child), nullptr);  // a plain scene node holds no children
}

}  // namespace
}  // namespace testing_support
