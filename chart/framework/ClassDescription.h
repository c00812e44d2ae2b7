// The plain records that describe a generated class to the framework: its identity, answers,
// trace texts, properties, methods and events. Templates (ClassDef.h) fill them from member
// pointers; everything that reads them is written once, out of line.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "host/foundation/log/DiagnosticLogger.h"
#include "host/tlox/COSClass.h"

struct zqArray_tag;

namespace gqutils {
class PropertyStorageBase;
}  // namespace gqutils
namespace graphics::mixin {
class Mixin;
}  // namespace graphics::mixin

namespace chart::framework {

struct ClassDescription;
struct MethodRecord;
struct PostSetNotice;
struct PropertyRecord;
class ChildRegistry;
class GeneratedMethodInfo;

// --- thunks made by the templates ---
using ObjectCast = void* (*)(tlox::COSInterface* object);  // the library object of the class, or null
using ClassInstanceFn = tlox::COSClass* (*)();
using DescriptionFn = const ClassDescription& (*)();
using PackageFn = tlox::COSPackage* (*)();
using SuperclassNameFn = tlox::COSInterned (*)();
using HookFn = void (*)(void* instance, tlox::COSInterfacePtr object);
using AllocateFn = void* (*)(tlox::COSInterface* object);
using DeallocateFn = void (*)(void* instance);
// The part of a host base class that the library object embeds, or null (see COSClassInfo).
using EmbeddedPartFn = void* (*)(void* instance, tlox::COSInterned className);
using PostSetFn = void (*)(void* instance, tlox::COSInterface* object, tlox::COSPropInfo* info,
                           const PostSetNotice& notice);
// A factory default made through the property's datatype (a value the datatype copied).
using DefaultBuilder = std::function<tlox::COSValue(tlox::COSDataType* type)>;
using MakePropInfoFn = tlox::COSPropInfo* (*)(const PropertyRecord& record, tlox::COSInterned className);
using InvokeFn = void (*)(GeneratedMethodInfo& info, tlox::COSClient* client, int& nlhs, zqArray* plhs[],
                          int nrhs, zqArray* prhs[]);
using StubGetFn = tlox::COSValue (*)(void* instance, const tlox::COSPropInfo*, tlox::COSClient*,
                                     tlox::COSInterface*);
using StubSetFn = void (*)(void* instance, const tlox::COSPropInfo*, tlox::COSClient*, tlox::COSInterface*,
                           tlox::COSValue);
// Sets a child's form of the value of the parent's property `row` (a value filter of the host's
// datatype library), writing the row's fan-out property where the filter takes its name.
struct PropertyRecord;
using FanoutFilter = void (*)(const PropertyRecord& row, const tlox::COSInterfacePtr& child, tlox::COSValue value);

// How a stored property tells its object that it changed: the scene node's (or mixin's)
// doPostSet with two flags, or the scene node's doPostSet with a dirty-flags word.
struct PostSetNotice {
    enum class Form : std::uint8_t { twoFlags, dirtyFlags };
    Form form = Form::twoFlags;
    bool first = false;
    bool second = true;
    std::uint32_t flags = 0;
};

// The children that share a stored setting: each new value of the property goes to them, in
// order, before the property stores it, and a new child takes the stored value (its initialiser).
struct FanoutRow {
    std::vector<const char*> children;  // child slots (object rows of the class); empty: none
    const char* property = nullptr;     // the child property set, or the name the filter takes
    FanoutFilter filter = nullptr;      // null: gqutils::setFanoutProperty with the honour flag
};

// One traced function: its signature text and source line, verbatim as the host sees them.
struct TraceText {
    const char* signature = "";
    int line = 0;
};

struct TraceTexts {
    TraceText constructor;
    TraceText destructor;
    TraceText allocateInstance;
    TraceText deallocateInstance;
    TraceText setup;
    TraceText applyingDefaults;
    TraceText defaultsApplied;
    TraceText creationComplete;
};

// What the class info answers the host.
struct ClassAnswers {
    bool classTraitA = false;
    bool classTraitB = false;
    bool isSealed = false;
    bool sealedWhileGraphicsSealed = false;  // isSealed answers the host's switch when asked
    bool isConstructedOnLoad = true;  // a host-level class answers false, the host's own default
    bool arePropertiesCaseInsensitive = false;
    bool isOkToDestroy = false;
    bool isHidden = false;
    bool isHandleCompatible = false;
};

struct SuperclassRecord {
    SuperclassNameFn name;
    bool first;
    int reserved;
    bool inherit;
};

struct PropertyRecord {
    const char* name = "";
    const char* datatype = "";
    bool datatypeFromRepository = false;  // the mode kind takes its datatype from the repository
    tlox::MemberAccess getAccess = 0;
    tlox::MemberAccess setAccess = 0;
    std::uint32_t attributes = 0;      // a definition row: its definition word
    bool customSet = true;             // turnOnCustomSet follows the add
    bool dependsOnCompanions = false;  // dependent: its companions must be declared too
    MakePropInfoFn make = nullptr;

    // Filled for every kind from the class.
    ObjectCast cast = nullptr;
    ClassInstanceFn classInstance = nullptr;
    DescriptionFn owner = nullptr;  // the class's description, whose records this one's
    PostSetFn postSet = nullptr;
    PostSetNotice notice;  // the form and flags of the stored kinds' notice
    // The object's child registry, for a class over a scene base (null otherwise).
    ChildRegistry* (*childRegistry)(void* instance) = nullptr;

    // Kind-specific thunks and options.
    std::uint8_t* (*byteField)(void* instance) = nullptr;  // mode byte, on/off byte
    char** (*textField)(void* instance) = nullptr;         // text of an internal text property
    // Internal value carried by address (a class-typed value or an enumeration byte): the field,
    // and the assignment of a value of its type to it.
    void* (*valueField)(void* instance) = nullptr;
    void (*assignValue)(void* field, const void* value) = nullptr;
    StubGetFn stubGet = nullptr;
    StubSetFn stubSet = nullptr;
    // Object kind: the object held (not counted) and its store, both with the caller's client.
    tlox::COSInterface* (*objectGet)(void* instance, tlox::COSClient*) = nullptr;
    void (*objectSet)(void* instance, tlox::COSInterface* value, tlox::COSClient*) = nullptr;
    // Object kind over a field: the link; a child slot also places the child among the object's
    // children (its class is the row's datatype), and may name the class it is created as.
    tlox::COSInterfacePtr* (*linkField)(void* instance) = nullptr;
    bool childSlot = false;
    tlox::COSClass* (*createdAs)() = nullptr;
    DefaultBuilder buildDefault;            // empty: the datatype's own default
    const char* reportedName = nullptr;     // BadInitialValue names this instead of `name`
    // Dependent: while it answers true for the object, a get answers an empty value.
    bool (*renamed)(tlox::COSInterface* object, const tlox::COSPropInfo* info) = nullptr;
    // Dependent: the companion that holds the value (null: "<P>_I"), whether a public set makes
    // "<P>Mode" manual, and whether each get and set warns that the property will be removed.
    const char* companion = nullptr;
    bool hasModeCompanion = true;
    bool deprecated = false;
    // Dependent: a get on a live object whose "<P>Mode" is auto first forces the object's update
    // ("all", the property's name), so that the automatic value is current.
    bool forcesUpdate = false;
    // Internal: the children that share the value.
    FanoutRow fanout;
    // Pass-through kinds: the child slot whose property of the same name holds the value.
    const char* throughChild = nullptr;

    // Definition rows (a value and its mode kept together in a storage of the object): the
    // storage, whether it is saved only in manual mode (an "_IS" info then saves it), a fixed
    // default byte answered through the user default function, and a fixed default word.
    gqutils::PropertyStorageBase* (*storage)(void* instance) = nullptr;
    bool manualSave = false;
    std::optional<std::uint8_t> fixedDefault;
    std::optional<tlox::COSValue> fixedWord;

    // A record that adds its own property infos to the class (in place of `make`, the add and
    // the custom-set switch): the accessor kind, definition rows and the groups of per-channel
    // properties.
    void (*addToClass)(const PropertyRecord& record, tlox::COSClass* cls) = nullptr;
    const char* description = "";              // accessor: the description the host shows
    zqArray_tag* (*arrayDefault)() = nullptr;  // accessor: a new default array, or null
    // A group of per-channel properties: the channel, the property name (`name`) and two flags.
    const char* channel = nullptr;
    bool groupFlagA = false;
    bool groupFlagB = false;
    void (*addGroup)(tlox::COSClass* cls, const char* channel, const char* property, bool flagA,
                     bool flagB) = nullptr;
};

// A mixin superclass whose part of the object receives the class's lifecycle hooks, after the
// host base and in the order declared: its class name and its part of an object (null: none).
struct MixinRecord {
    SuperclassNameFn name;
    graphics::mixin::Mixin* (*part)(tlox::COSInterface* object);
};

struct EventRecord {
    const char* name;
    tlox::COSEventTraits traits;
};

struct MethodInput {
    const char* name;  // null for a bare type
    const char* type;
};

struct MethodRecord {
    const char* name = "";
    const char* description = nullptr;  // null: the method's own name
    tlox::MemberAccess access = 0;
    bool isStatic = false;
    bool sealed = false;
    bool hidden = false;
    std::vector<MethodInput> inputs;  // the object input of an instance method included
    std::vector<const char*> outputs;
    std::vector<const char*> outputNames;  // the outputs' names, in order, where the method names them
    int declaredInputs = 0;                // the object included
    int optionalInputs = 0;                // trailing inputs that may be left out
    bool abstract = false;                 // declared for subclasses to implement
    bool anyInputCount = false;            // acts on every input count
    std::vector<const char*> accessibleTo;  // the classes of an extended access, in order
    InvokeFn invoke = nullptr;
};

// A field that holds a value in a host datatype's internal form; the destructor frees it with
// the datatype's destroyInternal.
struct DatatypeFieldRecord {
    const char* datatype;
    tlox::COSValue (*read)(void* instance);
};

struct ClassDescription {
    const char* shortName = "";
    const char* description = "";
    PackageFn package = nullptr;
    std::vector<SuperclassRecord> superclasses;
    std::vector<MixinRecord> mixins;
    std::vector<const char*> allowedSubclasses;
    ClassAnswers answers;
    foundation::log::diagnostic_logger* logger = nullptr;  // null: the class traces nothing
    const char* sourcePath = "";
    TraceTexts traces;
    std::vector<PropertyRecord> properties;
    std::vector<MethodRecord> methods;
    std::vector<EventRecord> events;
    std::vector<DatatypeFieldRecord> datatypeFields;
    tlox::MemberAccess constructorAccess = 0;
    bool ownConstructor = false;  // a host-level class declares its constructor among its methods

    AllocateFn allocate = nullptr;
    DeallocateFn deallocate = nullptr;
    EmbeddedPartFn embeddedPart = nullptr;  // null: the library object embeds no host part
    HookFn setup = nullptr;
    HookFn setupFailed = nullptr;
    HookFn creationComplete = nullptr;

    // Appends a record, checking that its name is new among its kind (assert otherwise).
    void addProperty(PropertyRecord record);
    void addMethod(MethodRecord record);
    void addEvent(const char* name, const tlox::COSEventTraits& traits);
    // The declared record of that name, or null.
    const PropertyRecord* findProperty(const char* name) const;
};

// The logger of a generated class ("<namespace>::<Class>::gqclassgen"), one per channel name,
// living as long as the library.
foundation::log::diagnostic_logger& classLogger(const char* channel);

}  // namespace chart::framework
