// The services of a host object's interface: deletion on behalf of a client, the reset, bare
// construction, the interface a client holds, the state host services attach to an object, weak
// references, and the property infos' attribute questions.
#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>

#include "host/gqdatatypes/HostDatatypes.h"
#include "host/gqutils/GQReference.h"
#include "host/gqutils/PropInfoBase.h"
#include "host/gqutils/SetValueSwitches.h"
#include "host/tlox/COSClient.h"
#include "host/tlox/COSPackage.h"
#include "host/tlox/COSWeakInterfacePtr.h"
#include "host/tlox/ObjectManager.h"
#include "tests/support/HostFixture.h"
#include "tests/support/MessageIdAssertions.h"
#include "tests/support/StoredPropertyClass.h"

namespace testing_support {
namespace {

using graphics::datatype::datatypeOf;
using graphics::datatype::Positive;
using tlox::COSValue;
using tlox::internal::makeInterned;
namespace attribute = tlox::attribute;

// A class whose objects have one library object that counts itself, and a constructor method
// that counts its runs.
struct CountedInfo final : tlox::COSClassInfo {
    // Allocations minus deallocations. It is static because the tests have no pointer to the info
    // they hand to the package; a second release of one object would take it below zero.
    static inline int live = 0;
    static inline int constructed = 0;
    struct Constructor final : tlox::COSMethodInfo {
        tlox::COSInterned getName() const override { return makeInterned("Counted"); }
        void invoke(tlox::COSClient*, int&, zqArray*[], int, zqArray*[]) override { ++constructed; }
    };
    const char* getName() const override { return "Counted"; }
    // The method bears the name of the class, which makes it the constructor that bare
    // construction has to pass over.
    void defineClass(tlox::COSClass* cls, tlox::COSValue) override { cls->addMethod(new Constructor()); }
    // Allocates a plain int as the library object; deallocateInstance must delete it as the same
    // type, and each of the two moves the live count by one.
    void* allocateInstance(tlox::COSInterface*) override {
        ++live;
        return new int(0);
    }
    void deallocateInstance(tlox::COSInterface*, void* p) override {
        --live;
        delete static_cast<int*>(p);
    }
};

struct Watched final : tlox::ObjectAttachments::Attachment {
    static inline int destroyed = 0;
    ~Watched() override { ++destroyed; }
};

class ObjectServices : public HostFixture {
  protected:
    void SetUp() override {
        HostFixture::SetUp();
        // Static counters keep their values from one test to the next in the same process, so each
        // test starts them at zero.
        CountedInfo::live = CountedInfo::constructed = Watched::destroyed = 0;
        auto* package = tlox::COSPackage::registerNamespace(makeInterned("test.obj"), nullptr, nullptr);
        package->addClassInfo(new CountedInfo());
        // Cleared last, so that the tests can compare the exact number of recorded calls with what
        // they did themselves.
        host::objectServiceCalls().clear();
    }
    // Makes an object by its full name, package and class joined by a dot, with no arguments; the
    // returned pointer is its one counted reference.
    static tlox::COSInterfacePtr makeCounted() {
        return omConstructObjectWithOutConstructor(makeInterned("test.obj.Counted"), 0, nullptr, COSGetPublicClient());
    }
};

TEST_F(ObjectServices, ConstructionWithoutConstructorOnlyAllocatesTheLibraryObjects) {
    const tlox::COSInterfacePtr object = makeCounted();
    ASSERT_TRUE(object);
    EXPECT_EQ(CountedInfo::live, 1);
    // The class does have a constructor method, so a zero here shows that it was passed over and
    // not that there was nothing to run.
    EXPECT_EQ(CountedInfo::constructed, 0);
    EXPECT_FALSE(object->isDeleted());
    // A name without a class is refused with an error id instead of giving an empty pointer.
    EXPECT_MSGID(omConstructObjectWithOutConstructor(makeInterned("test.obj.Missing"), 0, nullptr, nullptr),
                 "VEXTAL:class:UndefinedClass");
}

TEST_F(ObjectServices, DeletionForAClientDestroysTheLibraryObjectsAndTheAttachmentsOnce) {
    const tlox::COSInterfacePtr object = makeCounted();
    // With true, the attachment is made if the object has none yet; this gives the deletion below
    // something to destroy.
    ASSERT_NE(tlox::attachmentOf<Watched>(object.get(), true), nullptr);
    // The client's name is what the service record is checked for further down.
    tlox::COSClient owner("owner", false);
    object->deleteObject(&owner);
    // The pointer is still held, so the object itself stays readable after deletion; both state
    // queries answer true from then on.
    EXPECT_TRUE(object->isDeleted());
    EXPECT_TRUE(object->isBeingDeleted());
    EXPECT_EQ(CountedInfo::live, 0);
    EXPECT_EQ(Watched::destroyed, 1);
    EXPECT_EQ(tlox::attachmentOf<Watched>(object.get(), true), nullptr);  // none after the end
    // A second deletion leaves the destroyed count at 1, yet it is still recorded, which is why
    // two calls are expected below.
    object->deleteObject(&owner);
    EXPECT_EQ(Watched::destroyed, 1);
    const auto calls = host::objectServiceCalls().items();
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].operation, "delete");
    EXPECT_EQ(calls[0].object, object.get());
    EXPECT_EQ(calls[0].client, "owner");
}

TEST_F(ObjectServices, AttachmentsAlsoGoWhenTheLastReferenceGoes) {
    tlox::COSInterfacePtr object = makeCounted();
    tlox::attachmentOf<Watched>(object.get(), true);
    // The form with false only looks the attachment up; both forms must give the one made above,
    // so asking again with true does not replace it.
    EXPECT_EQ(tlox::attachmentOf<Watched>(object.get(), false), tlox::attachmentOf<Watched>(object.get(), true));
    // There is no deleteObject here: dropping the one reference must free both the attachment and
    // the library object.
    object.reset();
    EXPECT_EQ(Watched::destroyed, 1);
    EXPECT_EQ(CountedInfo::live, 0);
    // A null object gives null even when creation is asked for, as there is nothing to attach to.
    EXPECT_EQ(tlox::attachmentOf<Watched>(nullptr, true), nullptr);
}

TEST_F(ObjectServices, AWeakReferenceReadsTheObjectWhileItIsHeldWithoutHoldingIt) {
    // A weak reference made from nothing and one made from an empty pointer both read as empty.
    EXPECT_FALSE(tlox::COSWeakInterfacePtr().lock());
    EXPECT_FALSE(tlox::COSWeakInterfacePtr(tlox::COSInterfacePtr()).lock());

    tlox::COSInterfacePtr object = makeCounted();
    const tlox::COSWeakInterfacePtr weak(object), second(object);
    // Two weak references exist at this point, and the count still shows only the strong one.
    EXPECT_EQ(object->useCount(), 1);
    {
        const tlox::COSInterfacePtr read = weak.lock();
        EXPECT_EQ(read, object);
        // The pointer from lock counts as a holder, so the count goes from 1 to 2 and falls back
        // when the block ends.
        EXPECT_EQ(object->useCount(), 2);
    }
    object->deleteObject(nullptr);  // a deleted object is still the object while it is held
    EXPECT_EQ(second.lock(), object);
    object.reset();  // the last holder lets go: the object is freed, both references read empty
    EXPECT_FALSE(weak.lock());
    EXPECT_TRUE(second.expired());
}

// A read on one thread while the last holder lets go on another either takes the object, which
// then goes with the read's own reference, or reads empty; the object is freed once.
TEST_F(ObjectServices, AWeakReferenceReadUnderRacesWithTheLastReleaseFreesTheObjectOnce) {
    // One round may happen to run without any overlap, so the race is repeated with a new object
    // to get many different timings.
    for (int round = 0; round < 200; ++round) {
        tlox::COSInterfacePtr object = makeCounted();
        const tlox::COSWeakInterfacePtr weak(object);
        // Each pass takes a counted reference and drops it at the end of the pass. The loop ends
        // once lock reads empty, which needs the main thread's reset; if that reset comes while a
        // pass holds the object, the reader's own release frees it.
        std::thread reader([&weak] {
            while (const tlox::COSInterfacePtr read = weak.lock()) {
            }
        });
        object.reset();
        // The thread uses weak by reference, so it must have ended before weak goes out of scope
        // at the end of the round.
        reader.join();
        EXPECT_FALSE(weak.lock());
    }
    // Each of the 200 rounds added one and must have taken one away: a leak would leave the count
    // above zero, a double free below it.
    EXPECT_EQ(CountedInfo::live, 0);
}

// A destructor that takes a counted reference to its own object and drops it again (as a part's
// teardown may, naming the object it belongs to) does not free the object a second time.
TEST_F(ObjectServices, ACountedReferenceTakenDuringDestructionDoesNotFreeTheObjectAgain) {
    struct SelfNaming final : tlox::COSInterface {
        int* destroyed;
        explicit SelfNaming(int* d) : destroyed(d) {}
        ~SelfNaming() override {
            // The count has already dropped to zero when the destructor runs. This pointer raises
            // it and lets it fall again, and that second fall must not start another delete.
            const tlox::COSInterfacePtr self(this);
            ++*destroyed;
        }
    };
    // Lives outside the object, so it can be read after the object is gone; a repeated destructor
    // run would make it 2.
    int destroyed = 0;
    tlox::COSInterfacePtr object(new SelfNaming(&destroyed));
    const tlox::COSWeakInterfacePtr weak(object);
    object.reset();
    EXPECT_EQ(destroyed, 1);
    EXPECT_FALSE(weak.lock());
}

TEST_F(ObjectServices, AnObjectIsItsOwnInterfaceForEveryClientAndAChildLinkKeepsItsType) {
    const tlox::COSInterfacePtr object = makeCounted();
    EXPECT_FALSE(object->isClientInterface());
    tlox::COSInterfacePtr link = object->getInterfaceForClient(COSGetPublicClient());
    // The client's interface is the object itself and not a wrapper, so pointer identity holds.
    EXPECT_EQ(link.get(), object.get());
    EXPECT_EQ(link.getReferenceType(), tlox::COSReferenceType::plain);
    // The type belongs to this pointer and not to the object; copying the pointer carries it
    // along.
    link.setReferenceType(tlox::COSReferenceType::childLink);
    const tlox::COSInterfacePtr copy = link;
    // Pins the numeric value of childLink as well, so reordering the enumerators would fail here.
    EXPECT_EQ(static_cast<int>(copy.getReferenceType()), 2);
    EXPECT_TRUE(copy == object);  // the type does not take part in equality
}

TEST_F(ObjectServices, ResetGivesEveryResettableStoredPropertyItsDefault) {
    tlox::COSDataType* positive = datatypeOf<Positive>();
    defineStoredPropertyClass("test.obj", "Base", {{"Inherited", positive}});
    // Derives from Base, so the reset has to reach the inherited property as well as the four
    // declared here.
    tlox::COSClass* cls = defineStoredPropertyClass("test.obj", "Reset",
                                                    {{"Width", positive},
                                                     {"Locked", positive, attribute::kNoReset},
                                                     {"Shown", positive, attribute::kDependent},
                                                     {"Preferred", positive}},
                                                    "test.obj.Base");
    // Static so that the default function can hand out its address without a capture, and so that
    // the address stays valid after the function returns.
    static const Positive preferred(2.5);
    static_cast<gqutils::PropInfoBase*>(cls->findPropInfo(makeInterned("Preferred")).get())
        ->setUserGetDefaultFcn([] { return COSValue::fromPointer(&preferred); });
    const tlox::COSInterfacePtr object = tlox::createObject(cls);
    // Differs from both defaults in play, 1.0 of the data type and 2.5 of the user function, so a
    // value that was left alone can be told from one that was reset.
    const Positive five(5.0);
    for (const char* name : {"Width", "Locked", "Shown", "Preferred", "Inherited"})
        object->setProperty(COSGetPublicClient(), cls->findPropInfo(makeInterned(name)).get(),
                            COSValue::fromPointer(&five));

    object->reset();
    struct Case {
        const char* name;
        double expected;
    };
    // Width and Inherited go from 5.0 to the type's 1.0, and Preferred to the 2.5 of its own
    // function. Locked keeps 5.0 because of kNoReset, and Shown because it is dependent.
    for (const Case& c : {Case{"Width", 1.0}, Case{"Locked", 5.0}, Case{"Shown", 5.0}, Case{"Preferred", 2.5},
                          Case{"Inherited", 1.0}})
        EXPECT_EQ(storedValue(object, c.name).as<const Positive>()->getValue(), c.expected) << c.name;
    // Setting the five properties leaves no record; the reset counts as one call however many
    // properties it changes.
    ASSERT_EQ(host::objectServiceCalls().size(), 1u);
    EXPECT_EQ(host::objectServiceCalls().items()[0].operation, "reset");
}

TEST_F(ObjectServices, TheAttributeWordAnswersTheHostsAttributeQuestions) {
    struct Case {
        std::uint32_t word;
        // The expected answers, in the order of the checks in the loop; the rows below are filled
        // in by position, so a new column must be added to each row.
        bool visible, resettable, copyable, dependent, transient, defaulted, listenGet, listenSet, inspectable;
    };
    // A zero word allows everything and marks nothing, since most bits take a permission away. The
    // row with kDependent still expects resettable to be true: reset() leaves dependent properties
    // alone, but isResetAllowed does not report that.
    const Case cases[] = {
        {0, true, true, true, false, false, true, true, true, true},
        {attribute::kHidden, false, true, true, false, false, true, true, true, true},
        {attribute::kNoReset | attribute::kNoCopy, true, false, false, false, false, true, true, true, true},
        {attribute::kDependent | attribute::kTransient, true, true, true, true, true, true, true, true, true},
        {attribute::kNoDefault, true, true, true, false, false, false, true, true, true},
        {attribute::kNoDefaultAtAll | attribute::kNoListenerGet | attribute::kNoListenerSet |
             attribute::kNotInspectable,
         true, true, true, false, false, false, false, false, false},
    };
    tlox::COSDataType* positive = datatypeOf<Positive>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.word);
        // The word becomes part of the class name, so each row defines a class of its own; two
        // rows with the same word would collide.
        tlox::COSClass* cls = defineStoredPropertyClass("test.obj", "Words" + std::to_string(c.word),
                                                        {{"P", positive, c.word}});
        tlox::COSPropInfo* info = cls->findPropInfo(makeInterned("P")).get();
        EXPECT_EQ(info->isVisible(), c.visible);
        EXPECT_EQ(info->isResetAllowed(), c.resettable);
        EXPECT_EQ(info->isCopyAllowed(), c.copyable);
        EXPECT_EQ(info->isDependent(), c.dependent);
        EXPECT_EQ(info->isTransient(), c.transient);
        EXPECT_EQ(info->isDefaultAllowed(), c.defaulted);
        // Follows the same column as isDefaultAllowed: in these rows a property has an internal
        // default exactly when a default is allowed.
        EXPECT_EQ(info->hasInternalDefault(), c.defaulted);
        EXPECT_EQ(info->isListenerGetAllowed(), c.listenGet);
        EXPECT_EQ(info->isListenerSetAllowed(), c.listenSet);
        EXPECT_EQ(info->isInspectAllowed(), c.inspectable);
        // The setter overrides what the word said, in either direction: rows that start resettable
        // are switched off and the others on.
        info->setResetAllowed(!c.resettable);
        EXPECT_EQ(info->isResetAllowed(), !c.resettable);
    }
}

TEST_F(ObjectServices, AGraphicsPropertyAbortsEqualSetsOnlyWhileTheSwitchIsOnAndItsWordAllows) {
    tlox::COSDataType* positive = datatypeOf<Positive>();
    tlox::COSClass* cls = defineStoredPropertyClass(
        "test.obj", "Abort", {{"Any", positive}, {"Never", positive, attribute::kNoAbortSet}});
    tlox::COSPropInfo* any = cls->findPropInfo(makeInterned("Any")).get();
    tlox::COSPropInfo* never = cls->findPropInfo(makeInterned("Never")).get();
    // Without the switch even a property whose word allows the abort does not report it.
    EXPECT_FALSE(any->isAbortSet());
    host::setAbortSet(true);
    EXPECT_TRUE(gqutils::GQReference::getAbortSet());
    EXPECT_TRUE(any->isAbortSet());
    // kNoAbortSet wins over the switch, so turning the switch on does not affect this property.
    EXPECT_FALSE(never->isAbortSet());
    // The existing info answers false again at once, so it reads the switch on each query and does
    // not keep the value from its creation.
    host::resetSetValueSwitches();
    EXPECT_FALSE(any->isAbortSet());
    EXPECT_FALSE(gqutils::useOldSimplePropInfoSetValueBehavior());
    host::setUseOldSimplePropInfoSetValueBehavior(true);
    EXPECT_TRUE(gqutils::useOldSimplePropInfoSetValueBehavior());
    // Leaves the process-wide switches at their start for whichever test runs next.
    host::resetSetValueSwitches();
}

}  // namespace
}  // namespace testing_support
