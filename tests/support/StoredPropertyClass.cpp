// A host class for tests whose properties keep one value per object.
#include "tests/support/StoredPropertyClass.h"

#include <map>

#include "host/gqutils/PropInfoBase.h"
#include "host/tlox/COSPackage.h"

namespace testing_support {
namespace {

using tlox::internal::makeInterned;

// Keeps the datatype beside the value it copied, so that the copy can be freed from the map alone,
// without the property info that stored it.
struct Kept {
    const tlox::COSDataType* type;
    tlox::COSValue value;
};

// Owns the copies in its map: when the attachment is destroyed, each value goes back to the
// datatype recorded with it. Entries are keyed by the bare property name, so there is one value
// per name on an object, whichever class declares the property.
struct StoredValues final : tlox::ObjectAttachments::Attachment {
    std::map<std::string, Kept> values;
    ~StoredValues() override {
        for (auto& [name, kept] : values) kept.type->destroyInternal(kept.value);
    }
};

// Answers null both for an object without an attachment and for one whose map lacks this property,
// so callers treat the two alike. The pointer leads into the map, where setting other properties
// does not move it.
const Kept* findKept(tlox::COSInterface* object, const std::string& property) {
    const StoredValues* kept = tlox::attachmentOf<StoredValues>(object, false);
    if (!kept) return nullptr;
    const auto it = kept->values.find(property);
    return it == kept->values.end() ? nullptr : &it->second;
}

class StoredPropInfo final : public gqutils::PropInfoBase {
  public:
    // The const_cast is there because StoredProperty holds a const datatype while COSDataTypePtr
    // is built from a non-const one. A property "Size" describes itself as "Size PropInfo", the
    // form that expectPropInfoCarries checks.
    StoredPropInfo(tlox::COSInterned className, const StoredProperty& p)
        : PropInfoBase(className, p.name.c_str(), tlox::COSDataTypePtr(const_cast<tlox::COSDataType*>(p.type)), 0, 0,
                       p.word, p.name + " PropInfo"),
          type_(p.type) {}

    tlox::COSValue getDefaultValue() override { return type_->getDefaultValue(); }
    // Hands out the kept value itself, not a fresh copyInternal of it. It still belongs to the
    // attachment, and the next set of this property destroys it.
    tlox::COSValue getValue(tlox::COSInterface* object) override {
        const Kept* kept = findKept(object, getName().str());
        return kept ? kept->value : type_->getDefaultValue();
    }
    void setValue(tlox::COSInterface* object, tlox::COSValue value) override {
        StoredValues* kept = tlox::attachmentOf<StoredValues>(object, true);
        if (!kept) return;
        // The copy is made before the old value is destroyed, since the incoming value may be the
        // very one that getValue handed out.
        const tlox::COSValue copy = type_->copyInternal(value);
        // try_emplace leaves an existing entry untouched and reports fresh as false; only then is
        // there an old value to destroy and replace.
        auto [it, fresh] = kept->values.try_emplace(getName().str(), Kept{type_, copy});
        if (!fresh) {
            type_->destroyInternal(it->second.value);
            it->second.value = copy;
        }
    }

  private:
    const tlox::COSDataType* type_;
};

class StoredClassInfo final : public tlox::COSClassInfo {
  public:
    StoredClassInfo(std::string name, std::vector<StoredProperty> properties, const char* superclass)
        : name_(std::move(name)), properties_(std::move(properties)), superclass_(superclass ? superclass : "") {}
    const char* getName() const override { return name_.c_str(); }
    void defineClass(tlox::COSClass* cls, tlox::COSValue) override {
        // An empty name stands for no superclass, which is how the constructor records a null
        // pointer.
        if (!superclass_.empty()) cls->addSuperclass(makeInterned(superclass_), true, 0, true);
        for (const StoredProperty& p : properties_) cls->addProperty(new StoredPropInfo(cls->getName(), p));
    }

  private:
    std::string name_;
    std::vector<StoredProperty> properties_;
    std::string superclass_;
};

const char* noDescription(const char*) {
    return "";
}

}  // namespace

tlox::COSClass* defineStoredPropertyClass(const std::string& package, const std::string& name,
                                          std::vector<StoredProperty> properties, const char* superclass) {
    const tlox::COSInterned packageName = makeInterned(package);
    tlox::COSPackage* p = tlox::COSPackage::getNamespace(packageName);
    // Registers the package only when the lookup finds none, so several classes can be defined in
    // one package.
    if (!p) p = tlox::COSPackage::registerNamespace(packageName, noDescription, noDescription);
    return tlox::COSClassPtrHelper::getObject(
        p->addClassInfo(new StoredClassInfo(name, std::move(properties), superclass)));
}

// Unlike getValue, this does not fall back to the datatype's default, so a test can tell a
// property never set from one set to its default. The value remains the attachment's and must not
// be destroyed by the caller.
tlox::COSValue storedValue(const tlox::COSInterfacePtr& object, const std::string& property) {
    const Kept* kept = findKept(object.get(), property);
    return kept ? kept->value : tlox::COSValue();
}

}  // namespace testing_support
