// Property definitions: the records from which the infos of a definition row are made when its
// class is defined ("<P>Mode", "<P>_I", "<P>_IS" for a storage saved only in manual mode, then
// "<P>"), the class-info provider that holds a class's definitions in each context (or the
// process), and the filling of a new object's storages from their defaults.
//
// Every definition of a class adds its rows again, also in a context whose provider exists: the
// provider keeps the definitions' names, default providers and the handles of the infos last
// made; the infos live with their class and keep what they need of the definition themselves.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "chart/framework/ClassDescription.h"
#include "chart/framework/definitions/DefaultProviders.h"

namespace gqutils {

class PropertyDefinitionInterface {
  public:
    PropertyDefinitionInterface(const chart::framework::PropertyRecord& row,
                                std::shared_ptr<DefaultProvider> defaults);
    PropertyDefinitionInterface(const PropertyDefinitionInterface&) = delete;
    PropertyDefinitionInterface& operator=(const PropertyDefinitionInterface&) = delete;
    virtual ~PropertyDefinitionInterface() = default;

    const chart::framework::PropertyRecord& row() const { return row_; }
    std::uint32_t word() const { return word_; }
    const std::string& description() const { return description_; }  // "<P> PropInfo"
    const std::shared_ptr<DefaultProvider>& defaults() const { return defaults_; }
    // Whether the infos of the value are the stub kind (the row's getter and setter).
    virtual bool isStub() const = 0;

    // The handles of the infos the last definition of the class made.
    tlox::COSInterfacePtr publicInfo, internalInfo, modeInfo, serializableInfo;
    // Filled as the infos are made.
    std::string internalName, internalDescription, modeName, modeDescription;
    std::string serializableName, serializableDescription;

  private:
    const chart::framework::PropertyRecord& row_;
    std::uint32_t word_;
    std::string description_;
    std::shared_ptr<DefaultProvider> defaults_;
};

// The value kept by the storage itself (simple infos).
class PropertyDefinition final : public PropertyDefinitionInterface {
  public:
    using PropertyDefinitionInterface::PropertyDefinitionInterface;
    bool isStub() const override { return false; }
};

// The value reached through the row's getter and setter (stub infos).
class StubPropertyDefinition final : public PropertyDefinitionInterface {
  public:
    using PropertyDefinitionInterface::PropertyDefinitionInterface;
    bool isStub() const override { return true; }
};

// Makes the infos of `definition` and adds them to `cls`, in the order mode, "_I", "_IS" (a
// storage saved only in manual mode), public; every one but the mode info is followed by the
// custom-set switch. A row with a fixed default byte installs a user default function answering
// it on the public info, then on the "_I" info. What was added before a failure stays added.
void createDefinitionPropInfos(PropertyDefinitionInterface& definition, tlox::COSClass* cls);

// The definitions of one class in one context (or the process), in row order.
class ClassInfoProvider {
  public:
    explicit ClassInfoProvider(const chart::framework::ClassDescription& description);
    PropertyDefinitionInterface& definitionFor(const chart::framework::PropertyRecord& row) const;

  private:
    std::vector<std::unique_ptr<PropertyDefinitionInterface>> definitions_;
};

// The provider of the class in the current context (per process while class objects do not live
// per context), made for a class being defined when there is none yet; without a class being
// defined, the existing one or null. The context's store owns it and frees it with the context.
ClassInfoProvider* classInfoProvider(const chart::framework::ClassDescription& description,
                                     tlox::COSClass* defining);

// A definition row's addToClass: the row's infos, from the provider of its class.
void addDefinitionRow(const chart::framework::PropertyRecord& row, tlox::COSClass* cls);

// Gives each storage of a new library object of the class its row's default value and mode auto,
// from the class's provider or, where the context has none, from the row itself.
void fillDefinitionStorages(const chart::framework::ClassDescription& description, void* instance);

}  // namespace gqutils
