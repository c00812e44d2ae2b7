// Property definitions, their infos, the class-info providers and the storages of new objects.
#include "chart/framework/definitions/PropertyDefinition.h"

#include <map>
#include <mutex>

#include "chart/framework/Assert.h"
#include "chart/framework/PerContextCell.h"
#include "chart/framework/definitions/ModePI.h"
#include "chart/framework/definitions/PropertyStorage.h"
#include "chart/framework/definitions/SimplePropInfos.h"
#include "host/foundation/vrk/Detail.h"

namespace gqutils {
namespace {

using chart::framework::ClassDescription;
using chart::framework::PropertyRecord;

// Adds `info` to `cls` (the class keeps it) and hands out the definition's handle of it.
template <class Info>
Info* add(tlox::COSClass* cls, tlox::COSInterfacePtr& handle, Info* info, bool customSet) {
    // When the class is defined again, this assignment replaces the handle of the info made the
    // time before.
    handle = tlox::COSInterfacePtr(info);
    cls->addProperty(info);
    // The switch is addressed by class and property name, not by the info, and is turned on once
    // the class has the property.
    if (customSet) tlox::COSCustomMetaClass::turnOnCustomSet(cls, info->getName().str().c_str());
    return info;
}

// Both the "_I" and the public info come from here, so a row's two value infos are of one kind and
// share one default provider.
SimplePropInfoBase* makeValueInfo(const PropertyDefinitionInterface& d, tlox::COSInterned className,
                                  const std::string& name, const std::string& description,
                                  SimplePropInfoBase::Flags flags) {
    if (d.isStub()) return new StubPI(d.row(), className, name, description, flags, d.defaults());
    return new SimplePropInfo(d.row(), className, name, description, flags, d.defaults());
}

// The providers of the classes of one context.
struct ClassInfoProviders {
    // Held while a provider is looked up or built, but not while the caller uses it; the returned
    // pointer stays good because each provider sits in its own allocation.
    std::mutex guard;
    // Keyed by the address of the description, so an equal copy of one would count as another
    // class.
    std::map<const ClassDescription*, std::unique_ptr<ClassInfoProvider>> byClass;
};

// Per process the store exists whatever `create` says. Per context, false only looks for a store,
// and true makes one if needed but gives null when no required context is active.
ClassInfoProviders* providersHere(bool create) {
    if (!omGetTloxUsingVRK()) {
        static ClassInfoProviders process;
        return &process;
    }
    using Cell = chart::PerContextCell<ClassInfoProviders>;
    if (!create) return Cell::find();
    return foundation::vrk::Detail::isRequiredContextActive() ? &Cell::get() : nullptr;
}

}  // namespace

PropertyDefinitionInterface::PropertyDefinitionInterface(const PropertyRecord& row,
                                                         std::shared_ptr<DefaultProvider> defaults)
    : row_(row),
      word_(row.attributes),
      description_(std::string(row.name) + " PropInfo"),
      defaults_(std::move(defaults)) {}

// A row "Color" saved only in manual mode yields "ColorMode", "Color_I", "Color_IS" and "Color",
// in that order. The "_I" info has to precede "_IS", which keeps a pointer to it.
void createDefinitionPropInfos(PropertyDefinitionInterface& d, tlox::COSClass* cls) {
    const PropertyRecord& row = d.row();
    const tlox::COSInterned className = cls->getName();
    const std::string name = row.name;

    d.modeName = name + "Mode";
    d.modeDescription = name + "Mode PropInfo";
    add(cls, d.modeInfo, new Mode_PI(row, className), false);

    d.internalName = name + "_I";
    d.internalDescription = name + "_I PropInfo";
    // Flags: not external, stored. This info is therefore hidden and takes no listeners, and with
    // manualSave it is transient, since "_IS" saves the value in its place.
    SimplePropInfoBase* internal =
        add(cls, d.internalInfo,
            makeValueInfo(d, className, d.internalName, d.internalDescription, {false, true, row.manualSave}),
            true);

    // The default provider here is a new one for the datatype, not the definition's own.
    if (row.manualSave) {
        d.serializableName = name + "_IS";
        d.serializableDescription = name + "Serializable PropInfo";
        add(cls, d.serializableInfo,
            new SerializablePropInfoManualMode(
                row, className, d.serializableName, d.serializableDescription, {false, true, true},
                std::make_shared<DataTypeDefaultProvider>(tlox::COSDataTypePtr(row.datatype)), internal),
            true);
    }

    // Being external and stored, the public info never allows a reset and always counts as
    // dependent, whatever the word says.
    SimplePropInfoBase* external =
        add(cls, d.publicInfo,
            makeValueInfo(d, className, name, d.description(), {true, true, row.manualSave}), true);

    // The answer points at the row's own byte; no copy is made, so the row must stay where it is.
    if (row.fixedDefault) {
        const std::uint8_t* fixed = &*row.fixedDefault;  // the row lives as long as the library
        const auto answer = [fixed] { return tlox::COSValue::fromPointer(fixed); };
        external->setUserGetDefaultFcn(answer);
        internal->setUserGetDefaultFcn(answer);
    }
}

ClassInfoProvider::ClassInfoProvider(const ClassDescription& description) {
    for (const PropertyRecord& row : description.properties) {
        if (!row.storage) continue;
        std::shared_ptr<DefaultProvider> defaults = makeDefaultProvider(row);
        // The getter alone decides the kind: a row without stubGet gets simple infos, which read
        // and write the storage directly.
        if (row.stubGet)
            definitions_.push_back(std::make_unique<StubPropertyDefinition>(row, std::move(defaults)));
        else
            definitions_.push_back(std::make_unique<PropertyDefinition>(row, std::move(defaults)));
    }
}

// Rows are matched by address, so the caller must pass the row of the description itself, not a
// copy. A row without storage has no definition and ends in the failure below.
PropertyDefinitionInterface& ClassInfoProvider::definitionFor(const PropertyRecord& row) const {
    for (const auto& d : definitions_)
        if (&d->row() == &row) return *d;
    QVCHART_ASSERT(false, "a class's provider holds a definition for each of its definition rows");
    throw std::logic_error("no definition for the row");
}

// `defining` serves only as a yes or no: non-null permits building a provider, null restricts the
// call to a lookup.
ClassInfoProvider* classInfoProvider(const ClassDescription& description, tlox::COSClass* defining) {
    ClassInfoProviders* providers = providersHere(defining != nullptr);
    if (!providers) return nullptr;
    std::lock_guard lock(providers->guard);
    if (!defining) {
        const auto found = providers->byClass.find(&description);
        return found == providers->byClass.end() ? nullptr : found->second.get();
    }
    // The slot enters the map before the provider is built. If the constructor throws, the slot
    // stays null, which the lookup above reports just like a missing entry.
    auto& slot = providers->byClass[&description];
    // A provider whose construction fails is not kept: the next definition builds it again.
    if (!slot) slot = std::make_unique<ClassInfoProvider>(description);
    return slot.get();
}

void addDefinitionRow(const PropertyRecord& row, tlox::COSClass* cls) {
    ClassInfoProvider* provider = classInfoProvider(row.owner(), cls);
    QVCHART_ASSERT(provider != nullptr, "a class is defined while its context is current");
    if (provider) createDefinitionPropInfos(provider->definitionFor(row), cls);
}

// Values go straight into the storages, past the infos, so no web check, listener or change notice
// runs for a new object.
void fillDefinitionStorages(const ClassDescription& description, void* instance) {
    const ClassInfoProvider* provider = nullptr;
    bool looked = false;
    for (const PropertyRecord& row : description.properties) {
        if (!row.storage) continue;
        // The provider is looked up at most once per object, and not at all for a class without
        // storage rows. `looked` is needed because null is a valid result that must not trigger
        // another search.
        if (!looked) {
            provider = classInfoProvider(description, nullptr);
            looked = true;
        }
        // Holding a shared pointer keeps a provider made just for this row alive until its default
        // has been stored.
        const std::shared_ptr<DefaultProvider> defaults =
            provider ? provider->definitionFor(row).defaults() : makeDefaultProvider(row);
        PropertyStorageBase& storage = *row.storage(instance);
        // A row with a fixed default starts where its infos' defaults say, not at the datatype's.
        storage.storeWord(row.fixedDefault ? tlox::COSValue::fromPointer(&*row.fixedDefault)
                                           : defaults->getDefaultValue());
        storage.mode = 0;
    }
}

}  // namespace gqutils
