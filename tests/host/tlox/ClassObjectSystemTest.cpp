// The host class-object system: lazy definition with the class's client, multiple superclasses,
// is-a by name, top-level classes, lookups through inheritance, object parts, state flags,
// events, object arrays and the host's method call with the output slots it owns.
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "host/tlox/COSClient.h"
#include "host/tlox/COSPackage.h"
#include "host/tlox/ObjectManager.h"
#include "host/tlox/ScriptClass.h"
#include "host/zq/matrix.h"
#include "tests/support/DataValues.h"
#include "tests/support/HostFixture.h"
#include "tests/support/MessageIdAssertions.h"

namespace testing_support {
namespace {

using tlox::internal::makeInterned;

host::ScriptMethod answer(double value) {
    return [value](int& nlhs, zqArray* plhs[], int, zqArray*[]) {
        plhs[0] = zqCreateDoubleScalar(value);
        nlhs = 1;
    };
}

double callStatic(tlox::COSClass* cls, const char* method) {
    zqArray* out[1] = {nullptr};
    int nlhs = 1;
    omCallMethod(cls, makeInterned(method), COSGetPublicClient(), nlhs, out, 0, nullptr, true);
    const matrix::unique_array result(out[0]);
    return zqGetScalar(result.get());
}

// A class info that counts its definitions and can be told to fail, with a library object that
// counts itself.
struct CountingInfo final : tlox::COSClassInfo {
    static inline int definitions = 0;
    static inline int liveObjects = 0;
    static inline bool failDefinition = false;
    static inline bool failAllocation = false;
    const char* getName() const override { return "Counting"; }
    void defineClass(tlox::COSClass* cls, tlox::COSValue) override {
        ++definitions;
        cls->addSuperclass(makeInterned("test.pkg.Base"), true, 0, true);
        cls->addEvent(new tlox::COSEventInfo(makeInterned("Changed")));
        if (failDefinition) throw std::runtime_error("definition failed");
    }
    void* allocateInstance(tlox::COSInterface*) override {
        if (failAllocation) throw std::runtime_error("allocation failed");
        ++liveObjects;
        return new int(7);
    }
    void deallocateInstance(tlox::COSInterface*, void* p) override {
        --liveObjects;
        delete static_cast<int*>(p);
    }
};

class ClassObjectSystem : public HostFixture {
  protected:
    void SetUp() override {
        HostFixture::SetUp();
        base = host::defineScriptClass(
            {"test.pkg", "Base", {"handle"}, {{"who", answer(1), true}, {"only", answer(10), true}}, {}});
        other = host::defineScriptClass(
            {"test.pkg", "Other", {}, {{"who", answer(2), true}, {"extra", answer(20), true}}, {}});
        derived = host::defineScriptClass(
            {"test.pkg", "Derived", {"test.pkg.Base", "test.pkg.Other"}, {{"who", answer(3), true}}, {}});
    }
    tlox::COSClass* base = nullptr;
    tlox::COSClass* other = nullptr;
    tlox::COSClass* derived = nullptr;
};

TEST_F(ClassObjectSystem, IsAFollowsEverySuperclassByName) {
    EXPECT_TRUE(derived->isA(makeInterned("test.pkg.Derived")));
    EXPECT_TRUE(derived->isA(makeInterned("test.pkg.Base")));
    EXPECT_TRUE(derived->isA(makeInterned("test.pkg.Other")));
    EXPECT_TRUE(derived->isA(makeInterned("handle")));  // declared name, no class behind it
    EXPECT_FALSE(base->isA(makeInterned("test.pkg.Derived")));
    ASSERT_EQ(derived->superclasses().size(), 2u);
    EXPECT_TRUE(derived->superclasses()[0].first);
    EXPECT_FALSE(derived->superclasses()[1].first);
}

TEST_F(ClassObjectSystem, MethodsResolveOwnFirstThenSuperclassesInOrder) {
    EXPECT_EQ(callStatic(derived, "who"), 3);
    EXPECT_EQ(callStatic(derived, "only"), 10);
    EXPECT_EQ(callStatic(derived, "extra"), 20);
    zqArray* out[1] = {nullptr};
    int nlhs = 1;
    EXPECT_MSGID(
        omCallMethod(derived, makeInterned("none"), COSGetPublicClient(), nlhs, out, 0, nullptr, true),
        "VEXTAL:class:UndefinedMethod");
    EXPECT_MSGID(
        omCallMethod(derived, makeInterned("who"), COSGetPublicClient(), nlhs, out, 0, nullptr, false),
        "VEXTAL:class:MethodStaticMismatch");
}

// The host's call owns the output slots and answers the outputs the method gave, however many
// were asked for: at least the answer slot (where a method may store its one result when none is
// asked for, and which stays empty when it gave none); the outputs a method made past those it
// gave, and all of a method that raises, are freed (the leak checker of the sanitizer build sees
// any that is not).
TEST_F(ClassObjectSystem, TheHostsCallAnswersTheOutputsTheMethodGaveAndFreesTheRest) {
    // A method that makes `made` outputs first + 0, 1, ... and gives as many of them as were
    // asked for (one when none was); `raise` makes it fail after making them.
    const auto outputs = [](int first, int made, bool raise) {
        return [=](int& nlhs, zqArray* plhs[], int, zqArray*[]) {
            for (int k = 0; k < made; ++k) plhs[k] = zqCreateDoubleScalar(first + k);
            nlhs = std::min(made, std::max(nlhs, 1));
            if (raise) throw std::runtime_error("failed");
        };
    };
    tlox::COSClass* cls = host::defineScriptClass({"test.pkg",
                                                   "Answers",
                                                   {},
                                                   {{"none", outputs(0, 0, false), true},
                                                    {"one", outputs(1, 1, false), true},
                                                    {"three", outputs(5, 3, false), true},
                                                    {"fails", outputs(9, 2, true), true}},
                                                   {}});
    const struct {
        const char* what;
        const char* method;
        int asked;
        std::string answer;
    } cases[] = {
        {"one result, none asked: the answer value", "one", 0, "1"},
        {"one result, one asked", "one", 1, "1"},
        {"one result, three asked: one answered", "one", 3, "1"},
        {"three made, none asked: the rest are freed", "three", 0, "5"},
        {"three made, two asked", "three", 2, "5 6"},
        {"three made, three asked", "three", 3, "5 6 7"},
        {"three made, five asked: three answered", "three", 5, "5 6 7"},
        {"nothing given, none asked: the empty answer slot", "none", 0, "_"},
        {"nothing given, two asked: the empty answer slot alone", "none", 2, "_"},
    };
    for (const auto& c : cases) {
        const auto outputs =
            host::callMethod(cls, makeInterned(c.method), COSGetPublicClient(), c.asked, {}, true);
        EXPECT_EQ(describeOutputs(outputs), c.answer) << c.what;
    }
    for (const int asked : {0, 1, 3})
        EXPECT_THROW(host::callMethod(cls, makeInterned("fails"), COSGetPublicClient(), asked, {}, true),
                     std::runtime_error);
}

TEST_F(ClassObjectSystem, PackagesFindClassesByShortName) {
    tlox::COSPackage* package = tlox::COSPackage::getNamespace(makeInterned("test.pkg"));
    ASSERT_NE(package, nullptr);
    EXPECT_EQ(package->classNames(), (std::vector<std::string>{"Base", "Other", "Derived"}));
    EXPECT_EQ(tlox::COSClassPtrHelper::getObject(package->findClass(makeInterned("Other"), 0)), other);
    EXPECT_TRUE(package->findClass(makeInterned("Missing"), 0).isEmpty());
    EXPECT_EQ(tlox::findClassByName(makeInterned("test.pkg.Derived")), derived);
    EXPECT_EQ(tlox::findClassByName(makeInterned("nodots")), nullptr);
}

// Classes without a package (the host's own "table") live in the top-level package "": their
// full name is their short name.
TEST_F(ClassObjectSystem, TopLevelClassesAreFoundByTheirShortName) {
    tlox::COSClass* table = host::defineScriptClass({"", "table", {}, {}, {}});
    EXPECT_EQ(table->getName().str(), "table");
    EXPECT_EQ(tlox::findClassByName(makeInterned("table")), table);
    EXPECT_EQ(tlox::findClassByName(makeInterned("")), nullptr);
}

// The definition is handed the class's own client, and a script method records who called it.
TEST_F(ClassObjectSystem, ADefinitionGetsTheClassesOwnClient) {
    struct ClientInfo final : tlox::COSClassInfo {
        const tlox::COSClient* given = nullptr;
        const char* getName() const override { return "Defined"; }
        void defineClass(tlox::COSClass*, tlox::COSValue client) override {
            given = client.as<tlox::COSClient>();
        }
    };
    auto* info = new ClientInfo();
    tlox::COSPackage* package = tlox::COSPackage::getNamespace(makeInterned("test.pkg"));
    auto* cls = tlox::COSClassPtrHelper::getObject(package->addClassInfo(info));
    cls->ensureDefined();
    EXPECT_EQ(info->given, cls->definitionClient());
    EXPECT_EQ(cls->definitionClient()->name(), "test.pkg.Defined");
    EXPECT_FALSE(cls->definitionClient()->isPublic());

    callStatic(derived, "who");
    const std::vector<host::ScriptMethodCall> calls = host::scriptMethodCalls().items();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].className, "test.pkg.Derived");
    EXPECT_EQ(calls[0].method, "who");
    EXPECT_EQ(calls[0].client, COSGetPublicClient());
}

TEST_F(ClassObjectSystem, DefinitionIsLazyOnceAndAFailedOneIsRetried) {
    CountingInfo::definitions = 0;
    tlox::COSPackage* package = tlox::COSPackage::getNamespace(makeInterned("test.pkg"));
    auto* cls = tlox::COSClassPtrHelper::getObject(package->addClassInfo(new CountingInfo()));
    EXPECT_EQ(CountingInfo::definitions, 0);
    CountingInfo::failDefinition = true;
    EXPECT_THROW(cls->ensureDefined(), std::runtime_error);
    EXPECT_FALSE(cls->isDefined());
    CountingInfo::failDefinition = false;
    EXPECT_TRUE(cls->isA(makeInterned("test.pkg.Base")));
    EXPECT_EQ(cls->superclasses().size(), 1u);  // the failed attempt left nothing behind
    cls->ensureDefined();
    EXPECT_EQ(CountingInfo::definitions, 2);
}

TEST_F(ClassObjectSystem, ObjectsHoldOnePartPerClassAndFreeThemOnce) {
    tlox::COSPackage* package = tlox::COSPackage::getNamespace(makeInterned("test.pkg"));
    auto* counting = tlox::COSClassPtrHelper::getObject(package->addClassInfo(new CountingInfo()));
    auto* sub = host::defineScriptClass({"test.pkg", "Sub", {"test.pkg.Counting"}, {}, {}});
    CountingInfo::liveObjects = 0;
    {
        matrix::unique_array made(omConstructObjectWithClient(sub, 0, nullptr, COSGetPublicClient()));
        const tlox::COSInterfacePtr object = omGetArrayElement(made.get(), 0);
        EXPECT_EQ(object->getClass(), sub);
        EXPECT_EQ(*static_cast<int*>(object->getLibraryObject(counting->getName())), 7);
        EXPECT_EQ(object->getLibraryObject(sub->getName()), nullptr);
        EXPECT_EQ(CountingInfo::liveObjects, 1);
        static_cast<tlox::COSObject*>(object.get())->destroy();
        EXPECT_TRUE(object->isDeleted());
        EXPECT_EQ(CountingInfo::liveObjects, 0);
    }
    EXPECT_EQ(CountingInfo::liveObjects, 0);

    CountingInfo::failAllocation = true;
    EXPECT_THROW(omConstructObjectWithClient(sub, 0, nullptr, COSGetPublicClient()), std::runtime_error);
    CountingInfo::failAllocation = false;
}

// Dropping a context while one of its objects is still held is allowed: the object keeps the
// classes of its parts, and with them their providers, until it goes itself.
TEST_F(ClassObjectSystem, AnObjectOutlivesItsContextAndFreesItsClassesLast) {
    CountingInfo::liveObjects = 0;
    const long infosBefore = host::liveClassInfos();
    tlox::COSInterfacePtr kept;
    tlox::COSInterned countingName;
    {
        host::Context other;
        other.makeCurrent();
        tlox::COSPackage* package = tlox::COSPackage::registerNamespace(makeInterned("test.pkg"), nullptr, nullptr);
        countingName = tlox::COSClassPtrHelper::getObject(package->addClassInfo(new CountingInfo()))->getName();
        auto* sub = host::defineScriptClass({"test.pkg", "Sub", {"test.pkg.Counting"}, {}, {"Changed"}});
        matrix::unique_array made(omConstructObjectWithClient(sub, 0, nullptr, COSGetPublicClient()));
        kept = omGetArrayElement(made.get(), 0);
    }
    context().makeCurrent();
    EXPECT_EQ(CountingInfo::liveObjects, 1);
    EXPECT_EQ(kept->getClass()->getName().str(), "test.pkg.Sub");
    EXPECT_EQ(kept->getClass()->getPackage(), nullptr);  // its package went with the context
    EXPECT_EQ(*static_cast<int*>(kept->getLibraryObject(countingName)), 7);
    kept.reset();
    EXPECT_EQ(CountingInfo::liveObjects, 0);
    EXPECT_EQ(host::liveClassInfos(), infosBefore);  // the classes and their providers went with it
}

TEST_F(ClassObjectSystem, EventsReachListenersOnlyWhenDeclared) {
    tlox::COSPackage* package = tlox::COSPackage::getNamespace(makeInterned("test.pkg"));
    auto* cls = tlox::COSClassPtrHelper::getObject(package->addClassInfo(new CountingInfo()));
    matrix::unique_array made(omConstructObjectWithClient(cls, 0, nullptr, COSGetPublicClient()));
    auto* object = static_cast<tlox::COSObject*>(omGetArrayElement(made.get(), 0).get());
    int heard = 0;
    object->addListener(makeInterned("Changed"),
                        [&](tlox::COSInterface* source, tlox::COSInterned, tlox::COSEventData*) {
                            EXPECT_EQ(source, object);
                            ++heard;
                        });
    object->notify(makeInterned("Changed"), COSGetPublicClient(), nullptr);
    EXPECT_EQ(heard, 1);
    EXPECT_MSGID(object->notify(makeInterned("Other"), COSGetPublicClient(), nullptr),
                 "VEXTAL:class:UndefinedEvent");
}

TEST_F(ClassObjectSystem, ObjectArrays) {
    matrix::unique_array made(omConstructObjectWithClient(base, 0, nullptr, COSGetPublicClient()));
    const tlox::COSInterfacePtr object = omGetArrayElement(made.get(), 0);
    EXPECT_TRUE(omIsTLOX(made.get()));
    EXPECT_STREQ(zqGetClassName(made.get()), "test.pkg.Base");
    const matrix::unique_array grid(omCreateTLOXMatrix(2, 3, makeInterned("test.pkg.Base")));
    EXPECT_EQ(zqGetNumberOfElements(grid.get()), 6u);
    EXPECT_TRUE(omGetArrayElement(grid.get(), 5).isEmpty());
    omSetArrayElement(grid.get(), 5, object);
    EXPECT_EQ(omGetArrayElement(grid.get(), 5), object);
    const matrix::unique_array none(omCreateTLOXEmpty(makeInterned("test.pkg.Base")));
    EXPECT_TRUE(omIsTLOX(none.get()));
    EXPECT_TRUE(zqIsEmpty(none.get()));
    EXPECT_STREQ(zqGetClassName(none.get()), "test.pkg.Base");
    EXPECT_EQ(omCreateTLOXMatrix(1, 1, tlox::COSInterned()), nullptr);  // no class, no array
    const matrix::unique_array number(zqCreateDoubleScalar(1));
    EXPECT_FALSE(omIsTLOX(number.get()));
    EXPECT_FALSE(omIsTLOX(nullptr));
}

}  // namespace
}  // namespace testing_support
