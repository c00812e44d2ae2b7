// The property infos of a definition row that read and write its storage.
#include "chart/framework/definitions/SimplePropInfos.h"

#include <algorithm>

#include "chart/framework/definitions/DefinitionWord.h"
#include "chart/framework/definitions/PropertyStorage.h"
#include "chart/framework/props/Notice.h"
#include "host/gqutils/GQReference.h"
#include "host/gqutils/SetValueSwitches.h"
#include "host/gqutils/UDDConverter.h"
#include "host/gqutils/WebPropertySetCheck.h"
#include "host/tlox/ObjectManager.h"
#include "host/util/UiTimerHandler.h"
#include "host/zq/matrix.h"

namespace gqutils {
namespace {

namespace word = definition_word;
using chart::framework::definitionNotice;
using chart::framework::notifyChange;

tlox::COSDataType& datatypeOf(const tlox::COSPropInfo& info) {
    tlox::COSDataType* type = tlox::COSDataTypePtrHelper::getObject(info.getDataType());
    QVCHART_ASSERT(type != nullptr,
                   "the datatype of a definition row is registered before the class is used");
    return *type;
}

// The arrays a conversion hands out, freed on every path.
matrix::unique_array arrayOf(tlox::COSValue value) {
    // Takes over the array behind the word, so pass only an array the caller owns, and only once.
    return matrix::unique_array(value.as<zqArray>());
}

}  // namespace

// --- the simple base ---

SimplePropInfoBase::SimplePropInfoBase(const chart::framework::PropertyRecord& record,
                                       tlox::COSInterned className, const std::string& name,
                                       std::string description, Flags flags,
                                       std::shared_ptr<DefaultProvider> defaults)
    : PropInfoBase(className, name.c_str(), tlox::COSDataTypePtr(record.datatype),
                   word::getAccess(record.attributes), word::setAccess(record.attributes), 0,
                   std::move(description)),
      record_(record),
      word_(record.attributes),
      flags_(flags),
      defaults_(std::move(defaults)) {}

// Bit 1 and bit 16 each rule out a default on their own; bit 1 also raises the set access to 1,
// which bit 16 does not.
bool SimplePropInfoBase::isDefaultAllowed() const {
    return !has(word::kNoDefault) && !has(word::kNoDefaultAtAll);
}
// Only an info that is not both external and stored can be reset, so for a definition row a reset
// goes through "_I", unless the word has bit 9.
bool SimplePropInfoBase::isResetAllowed() const {
    return !(flags_.external && flags_.stored) && !has(word::kNoReset);
}
// With manual saving the "_I" info must not be saved as well, because "_IS" writes the value. The
// public info is transient only if the word says so.
bool SimplePropInfoBase::isTransient() const {
    return (flags_.manualSave && !flags_.external) || has(word::kTransient);
}
bool SimplePropInfoBase::isCopyAllowed() const {
    return !has(word::kNoCopy);
}
bool SimplePropInfoBase::isListenerGetAllowed() const {
    return flags_.external && !has(word::kNoListenerGet);
}
bool SimplePropInfoBase::isListenerSetAllowed() const {
    return flags_.external && !has(word::kNoListenerSet);
}
bool SimplePropInfoBase::isInspectAllowed() const {
    return !has(word::kNotInspectable);
}
// Both the host's global switch and the word have a say, and the switch is read anew on each call,
// so the answer can change during the info's life.
bool SimplePropInfoBase::isAbortSet() const {
    return GQReference::getAbortSet() && !has(word::kNoAbortSet);
}
bool SimplePropInfoBase::isVisible() const {
    return flags_.external && !has(word::kHidden);
}
bool SimplePropInfoBase::isDependent() const {
    return (flags_.external && flags_.stored) || has(word::kDependent);
}
bool SimplePropInfoBase::canContainInterfaces() const {
    const tlox::COSDataType* type = tlox::COSDataTypePtrHelper::getObject(getDataType());
    return type && type->canContainInterfaces();
}

// `instance` is written even when the cast fails, and is then null together with the result.
PropertyStorageBase* SimplePropInfoBase::storageOf(tlox::COSInterface* object, void** instance) const {
    void* found = record_.cast(object);
    if (instance) *instance = found;
    return found ? record_.storage(found) : nullptr;
}

// The mode changes here and not in setValue, so a set through "_I" or a bare setValue call leaves
// an automatic property automatic.
void SimplePropInfoBase::afterSet(tlox::COSInterface* object) {
    if (!flags_.external) return;
    if (PropertyStorageBase* storage = storageOf(object)) storage->mode = 1;
}

tlox::Enumeration<zqArray*> SimplePropInfoBase::getQZArrays(tlox::COSClient* client,
                                                            tlox::COSInterface* object) {
    PropertyStorageBase* storage = storageOf(object);
    if (storage && storage->holdsHostArrays()) return storage->hostArrays(getDataType());
    return PropInfoBase::getQZArrays(client, object);
}

// --- the simple kind ---

tlox::COSValue SimplePropInfo::getValue(tlox::COSInterface* object) {
    // An object of another class yields an empty value before the web check is reached.
    PropertyStorageBase* storage = storageOf(object);
    if (!storage) return {};
    getCheckWebPropertyGetSupportFunctor()(tlox::COSInterfacePtr(object), getName().str(), tlox::COSValue());
    return storage->valueWord();
}

// The storage is compared with the new value before it is written; after the store the two would
// always be equal. Take a stored 3 set to 3 again: the old behaviour stores it and stops,
// abort-set stops without storing, and the last branch stores it and still tells listeners and
// host.
void SimplePropInfo::setValue(tlox::COSInterface* object, tlox::COSValue value) {
    void* instance = nullptr;
    PropertyStorageBase* storage = storageOf(object, &instance);
    if (!storage) return;
    getCheckWebPropertySetSupportFunctor()(tlox::COSInterfacePtr(object), getName().str(), value);
    const tlox::COSDataType& type = datatypeOf(*this);
    if (useOldSimplePropInfoSetValueBehavior()) {
        const bool same = storage->isEqualTo(type, value);
        storage->storeWord(value);
        if (same) return;
    } else if (isAbortSet()) {
        bool same = false;
        {
            const cduTimerHandler uiScope;
            same = storage->isEqualTo(type, value);
        }
        if (same) return;
        storage->storeWord(value);
    } else {
        storage->storeWord(value);
    }
    // Listeners get the value read back from the storage, so they see what is really kept, even if
    // the incoming word carried nothing.
    storage->notifyListeners(object, storage->valueWord());
    // A listener may have deleted the object, in which case `instance` must no longer be used.
    if (!object->isDeleted()) notifyChange(record_, instance, object, this, definitionNotice(word_));
}

// --- the stub kind ---

StubPI::StubPI(const chart::framework::PropertyRecord& record, tlox::COSInterned className,
               const std::string& name, std::string description, Flags flags,
               std::shared_ptr<DefaultProvider> defaults)
    : SimplePropInfoBase(record, className, name, std::move(description), flags, std::move(defaults)) {
    // An accessor the row lacks stays empty. Without a setter, a set still passes the web check
    // and then throws at the call.
    if (record.stubGet) get_ = record.stubGet;
    if (record.stubSet) set_ = record.stubSet;
}

// Unlike the simple kind, this asks no web get check before calling the getter.
tlox::COSValue StubPI::getValue(tlox::COSInterface* object) {
    void* instance = record_.cast(object);
    if (!instance) return {};
    return get_(instance, this, nullptr, object);
}

// The storage is needed here only for its listeners; writing the value is left entirely to the
// setter. No comparison is made, so setting an equal value also notifies.
void StubPI::setValue(tlox::COSInterface* object, tlox::COSValue value) {
    void* instance = nullptr;
    PropertyStorageBase* storage = storageOf(object, &instance);
    if (!storage) return;
    getCheckWebPropertySetSupportFunctor()(tlox::COSInterfacePtr(object), getName().str(), value);
    set_(instance, this, nullptr, object, value);
    // The setter may delete the object, and with it the storage, so this test has to come before
    // the listeners are touched.
    if (object->isDeleted()) return;
    // The getter runs again only if someone listens, and its answer, not the incoming value, is
    // passed on, since the setter may have adjusted it.
    if (storage->hasListeners()) storage->notifyListeners(object, get_(instance, this, nullptr, object));
    if (!object->isDeleted()) notifyChange(record_, instance, object, this, definitionNotice(word_));
}

bool StubPI::canContainInterfaces() const {
    PropInfoBase::canContainInterfaces();  // the host base is asked, and overruled
    return false;
}

// --- the serializable kinds ---

SerializablePropInfo::SerializablePropInfo(const chart::framework::PropertyRecord& record,
                                           tlox::COSInterned className, const std::string& name,
                                           std::string description, Flags flags,
                                           std::shared_ptr<DefaultProvider> defaults,
                                           tlox::COSPropInfo* internal)
    : SimplePropInfo(record, className, name, std::move(description), flags, std::move(defaults)),
      internal_(internal) {}

// Looked up on first use and then kept. The separate flag remembers a failed lookup too, since a
// null conversion is a valid result.
tlox::COSTypeConversion* SerializablePropInfo::conversion() {
    if (!conversionLookedUp_) {
        conversion_ =
            tlox::COSTypeRepository::getConversion(tlox::internal::makeInterned("any"), getDataType().name());
        conversionLookedUp_ = true;
    }
    return conversion_;
}

// Reads through the "_I" info, so a stub row's getter is used. Without a conversion, or when the
// word carries no value, that value is returned as it is.
tlox::COSValue SerializablePropInfo::getValue(tlox::COSInterface* object) {
    const PropertyStorageBase* storage = storageOf(object);
    if (!storage) return {};
    const tlox::COSValue value = internal().getValue(object);
    tlox::COSTypeConversion* convert = conversion();
    if (!convert || !storage->carriesValue(value)) return value;
    matrix::unique_array saved = arrayOf(convert->to(value));
    tlox::COSValue result = value;
    // The same pointer back means there was nothing to convert. Only a different array gets an
    // owner of its own; wrapping the same one again would free it twice.
    if (zqArray* handles = UDDConverter::convertUDDToHandles(saved.get()); handles != saved.get()) {
        const matrix::unique_array converted(handles);
        result = convert->from(tlox::COSValue::fromPointer(converted.get()));
        // Recorded so that releaseValue can tell this value, which must be destroyed, from the
        // stored one, which must not.
        converted_.push_back(result);
    }
    tloxConvertArrayToExternalInPlace(saved.get(), false);
    return result;
}

// One entry is removed per call, so each converted value is destroyed once and a second release of
// it does nothing.
void SerializablePropInfo::releaseValue(tlox::COSInterface*, tlox::COSValue value) {
    const auto it = std::find(converted_.begin(), converted_.end(), value);
    if (it == converted_.end()) return;  // the stored value or a default: not ours to free
    converted_.erase(it);
    datatypeOf(*this).destroy(value);
}

// Whatever needs no conversion goes to the simple set unchanged. Otherwise the value becomes an
// array, its handles are replaced, and a temporary value built from the result is set.
void SerializablePropInfo::setValue(tlox::COSInterface* object, tlox::COSValue value) {
    const PropertyStorageBase* storage = storageOf(object);
    tlox::COSTypeConversion* convert = conversion();
    if (!storage || !convert || !storage->carriesValue(value)) return SimplePropInfo::setValue(object, value);
    const matrix::unique_array loaded = arrayOf(convert->to(value));
    zqArray* replaced = UDDConverter::replaceUDDHandles(loaded.get());
    // An unchanged pointer means no handle was replaced, so the original word is set and `loaded`
    // stays the array's only owner.
    if (replaced == loaded.get()) return SimplePropInfo::setValue(object, value);
    const matrix::unique_array renewed(replaced);
    const tlox::COSValue temporary = convert->from(tlox::COSValue::fromPointer(renewed.get()));
    // Destroys the temporary when the set returns and also when it throws, for instance from a
    // listener.
    struct Release {
        const tlox::COSDataType& type;
        tlox::COSValue value;
        ~Release() { type.destroy(value); }
    } release{datatypeOf(*this), temporary};
    SimplePropInfo::setValue(object, temporary);
}

// A value 5 held in automatic mode is not saved as 5: the default goes out instead. That default
// is not in the list of converted values, so releaseValue leaves it alone.
tlox::COSValue SerializablePropInfoManualMode::getValue(tlox::COSInterface* object) {
    PropertyStorageBase* storage = storageOf(object);
    if (!storage) return {};
    if (storage->mode != 1) return internal().getDefaultValue();
    return SerializablePropInfo::getValue(object);
}

}  // namespace gqutils
