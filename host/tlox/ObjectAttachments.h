// Per-object state that host services keep on a host object (the honour-modes state, the
// default-property record, the theme, the child peers): one attachment per service type, made on
// first use and destroyed with the object's library objects, so nothing outlives the object.
#pragma once

#include <memory>
#include <typeindex>
#include <utility>
#include <vector>

namespace tlox {

class COSInterface;

class ObjectAttachments {
  public:
    class Attachment {
      public:
        virtual ~Attachment() = default;
    };

    ObjectAttachments() = default;
    ObjectAttachments(const ObjectAttachments&) = delete;  // one set per object
    ObjectAttachments& operator=(const ObjectAttachments&) = delete;
    ~ObjectAttachments() { clear(); }

    // The attachment of type T (a default-constructible Attachment), or null. With `create` it is
    // made when missing, unless the object is already destroyed (then null as well).
    template <class T>
    T* get(bool create) {
        const std::type_index key(typeid(T));
        for (auto& [type, item] : items_)
            if (type == key) return static_cast<T*>(item.get());
        if (!create || closed_) return nullptr;
        items_.emplace_back(key, std::make_unique<T>());
        return static_cast<T*>(items_.back().second.get());
    }

    // Destroys every attachment, newest first, and takes no new ones. An attachment's destructor
    // may release other objects; it does not reach this set again.
    void clear() {
        closed_ = true;
        std::vector<std::pair<std::type_index, std::unique_ptr<Attachment>>> doomed;
        doomed.swap(items_);
        while (!doomed.empty()) doomed.pop_back();
    }

  private:
    std::vector<std::pair<std::type_index, std::unique_ptr<Attachment>>> items_;
    bool closed_ = false;
};

// The attachment of type T of `object`, or null (no object, an interface that keeps none, none
// made yet when `create` is false, or the object is destroyed).
template <class T>
T* attachmentOf(COSInterface* object, bool create);

}  // namespace tlox
