// Numeric handles of graphics objects and their conversion to objects.
#include "host/gqdatatypes/ObjectHandleConversion.h"

#include <map>
#include <mutex>
#include <stdexcept>

#include "host/foundation/vrk/ClassObjectStore.h"
#include "host/tlox/COSInterface.h"

namespace graphics::datatype {
namespace {

// Maps handle numbers to graphics objects in a table kept per context and converts in both
// directions. setObjectHandle creates the table when needed, while the conversion only looks for
// an existing one and treats its absence as no match. Access to the map happens under the table's
// mutex.
struct HandleTable {
    std::mutex mutex;
    std::map<double, tlox::COSInterfacePtr> objects;
};

HandleTable* handleTable(bool create) {
    return host::classObjectStore<HandleTable>(create);
}

class ObjectHandleConversion final : public tlox::COSTypeConversion {
  public:
    tlox::COSValue to(tlox::COSValue value) const override {
        const auto* object = value.as<const tlox::COSInterface>();
        if (HandleTable* t = object ? handleTable(false) : nullptr) {
            std::lock_guard lock(t->mutex);
            // The map is keyed by number, so this direction scans it. An object with several
            // handles gives the smallest, as the map is in ascending order.
            for (const auto& [handle, held] : t->objects)
                if (held.get() == object) return tlox::COSValue::fromDouble(handle);
        }
        return {};
    }
    tlox::COSValue from(tlox::COSValue value) const override {
        if (HandleTable* t = handleTable(false)) {
            std::lock_guard lock(t->mutex);
            auto it = t->objects.find(value.asDouble());
            // The pointer carries no reference of its own; replacing or erasing the handle drops
            // the one held by the table.
            if (it != t->objects.end()) return tlox::COSValue::fromPointer(it->second.get());
        }
        return tlox::COSValue::fromPointer(nullptr);
    }
};

}  // namespace

void setObjectHandle(double handle, tlox::COSInterfacePtr object) {
    HandleTable* t = handleTable(true);
    if (!t) throw std::logic_error("setObjectHandle: no context is current");
    std::lock_guard lock(t->mutex);
    // Assigning to a number already in use replaces its object, and erasing an unused number does
    // nothing.
    if (object)
        t->objects[handle] = std::move(object);
    else
        t->objects.erase(handle);
}

tlox::COSTypeConversion* objectHandleConversion() {
    static ObjectHandleConversion conversion;
    return &conversion;
}

}  // namespace graphics::datatype
