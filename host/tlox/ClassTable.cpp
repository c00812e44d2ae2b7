// The table that declares a class of the host's own libraries.
#include "host/tlox/ClassTable.h"

#include <mutex>

#include "host/foundation/vrk/Detail.h"
#include "host/tlox/COSClass.h"
#include "host/tlox/COSMethodInfo.h"
#include "host/tlox/COSPackage.h"

namespace tlox {
namespace {

using internal::makeInterned;

// One property of a table. Stored and accessor rows read and write the library object of the
// class that declared them; a modal public row forwards to its "_I" companion.
class TablePropInfo final : public COSPropInfo {
  public:
    using Notify = void (*)(void* self, COSInterface* object, COSPropInfo* info);

    TablePropInfo(COSInterned className, const ClassTableCore::Property& row, const void* prototype, Notify notify)
        : className_(className),
          name_(makeInterned(row.name)),
          type_(row.datatype),
          row_(row),
          prototype_(prototype),
          notify_(notify),
          description_(row.name + " PropInfo") {}

    void setCompanion(TablePropInfo* companion) { companion_ = companion; }

    COSInterned getName() const override { return name_; }
    const char* getDescription() const override { return description_.c_str(); }
    COSDataTypePtr getDataType() const override { return type_; }
    MemberAccess getMemberGetAccess() const override { return row_.options.getAccess; }
    MemberAccess getMemberSetAccess() const override { return row_.options.setAccess; }
    std::uint32_t getAttributeWord() const override { return row_.options.word; }

    COSValue getDefaultValue() override {
        if (companion_) return companion_->getDefaultValue();
        return prototype_ && !row_.options.handsOutCopies ? row_.read(prototype_) : COSValue();
    }
    COSValue getValue(COSInterface* object) override {
        if (companion_) return companion_->getValue(object);
        const void* self = libraryObject(object);
        if (!self) return row_.options.handsOutCopies ? COSValue() : getDefaultValue();
        return row_.read(self);
    }
    void setValue(COSInterface* object, COSValue value) override {
        if (companion_) {
            companion_->setValue(object, value);
            return;
        }
        void* self = libraryObject(object);
        if (!self) return;
        row_.write(self, value);
        if (notify_) notify_(self, object, this);
    }
    void releaseValue(COSInterface*, COSValue value) override {
        if (!row_.options.handsOutCopies || value.isEmpty()) return;
        if (COSDataType* type = type_.resolve()) type->destroy(value);
    }
    // A modal public property becomes manual after every set through it.
    void afterSet(COSInterface* object) override {
        if (!row_.mode) return;
        void* self = libraryObject(object);
        if (!self) return;
        *row_.mode(self) = 1;
        if (notify_) notify_(self, object, this);
    }

  private:
    void* libraryObject(COSInterface* object) const {
        return object && !object->isDeleted() ? object->getLibraryObject(className_) : nullptr;
    }

    COSInterned className_;
    COSInterned name_;
    COSDataTypePtr type_;
    const ClassTableCore::Property& row_;  // the table lives as long as the class's provider
    const void* prototype_;
    Notify notify_;
    std::string description_;
    TablePropInfo* companion_ = nullptr;
};

}  // namespace

ClassTableCore::ClassTableCore(const char* package, const char* shortName, const char* description)
    : package_(package),
      shortName_(shortName),
      description_(description),
      fullName_(std::string(package) + "." + shortName) {}

COSClass* ClassTableCore::findOrRegister(COSClassInfo* (*makeInfo)(const ClassTableCore&)) const {
    if (omGetTloxUsingVRK() && !foundation::vrk::Detail::isRequiredContextActive()) return nullptr;
    static std::recursive_mutex registering;  // a find and its add, once per class and context
    std::lock_guard lock(registering);
    const COSInterned packageName = makeInterned(package_);
    COSPackage* package = COSPackage::getNamespace(packageName);
    if (!package) package = COSPackage::registerNamespace(packageName, nullptr, nullptr);
    if (const COSInterfacePtr found = package->findClass(makeInterned(shortName_), 0))
        return COSClassPtrHelper::getObject(found);
    return COSClassPtrHelper::getObject(package->addClassInfo(makeInfo(*this)));
}

// The superclasses are looked up (and so registered) as the class is defined: a class and its
// bases are registered together.
void ClassTableCore::define(COSClass* cls, const void* prototype, Notify notify) const {
    bool first = true;
    for (const Superclass& s : superclasses_) {
        COSClass* found = s.lookup ? s.lookup() : nullptr;
        if (!found && !s.name) continue;  // no class object to be had
        cls->addSuperclass(found ? found->getName() : makeInterned(s.name), first, 0, true);
        first = false;
    }
    std::vector<TablePropInfo*> infos;
    for (const Property& row : properties_) {
        auto* info = new TablePropInfo(cls->getName(), row, prototype, notify);
        cls->addProperty(info);
        infos.push_back(info);
    }
    for (std::size_t k = 0; k < properties_.size(); ++k)
        if (const int c = properties_[k].companion; c >= 0) infos[k]->setCompanion(infos[static_cast<std::size_t>(c)]);
    for (const char* event : events_) cls->addEvent(new COSEventInfo(makeInterned(event)));
}

}  // namespace tlox
