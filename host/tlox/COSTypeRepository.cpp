// The host's type repository (per context or per process, as class objects live).
#include <map>
#include <mutex>
#include <utility>

#include "host/foundation/vrk/ClassObjectStore.h"
#include "host/gqdatatypes/GraphicsConversions.h"
#include "host/gqdatatypes/GraphicsDatatypes.h"
#include "host/tlox/COSDataType.h"
#include "host/tlox/FundamentalTypes.h"

namespace tlox {
namespace {

struct TypeStore {
    std::mutex mutex;
    std::map<std::string, std::unique_ptr<COSDataType>> owned;
    std::map<std::string, COSDataType*> types;
    std::map<std::pair<std::string, std::string>, std::unique_ptr<COSTypeConversion>> conversions;
};

TypeStore* typeStore(bool create) { return host::classObjectStore<TypeStore>(create); }

TypeStore& requireStore() {
    TypeStore* s = typeStore(true);
    if (!s) throw std::logic_error("COSTypeRepository: no context is current");
    return *s;
}

}  // namespace

// Filed types first; the fundamental types ("any", "asciiString") and the graphics datatypes
// (AnyData, VectorData, AutoManual, on_off) are always known.
COSDataType* COSTypeRepository::getType(COSInterned name) {
    if (TypeStore* s = typeStore(false)) {
        std::lock_guard lock(s->mutex);
        auto it = s->types.find(name.str());
        if (it != s->types.end()) return it->second;
    }
    if (COSDataType* fundamental = fundamentalType(name)) return fundamental;
    return graphics::datatype::graphicsDatatype(name);
}

void COSTypeRepository::addType(COSInterned name, std::unique_ptr<COSDataType> type) {
    TypeStore& s = requireStore();
    std::lock_guard lock(s.mutex);
    s.types[name.str()] = type.get();
    s.owned[name.str()] = std::move(type);
}

void COSTypeRepository::addTypeReference(COSInterned name, COSDataType* type) {
    TypeStore& s = requireStore();
    std::lock_guard lock(s.mutex);
    s.types[name.str()] = type;
}

// Filed conversions first (a removed pair is filed as null); the graphics conversions are known
// otherwise.
COSTypeConversion* COSTypeRepository::getConversion(COSInterned foreign, COSInterned datatype) {
    if (TypeStore* s = typeStore(false)) {
        std::lock_guard lock(s->mutex);
        auto it = s->conversions.find({foreign.str(), datatype.str()});
        if (it != s->conversions.end()) return it->second.get();
    }
    return graphics::datatype::graphicsConversion(foreign, datatype);
}

void COSTypeRepository::addConversion(COSInterned foreign, COSInterned datatype,
                                      std::unique_ptr<COSTypeConversion> conversion) {
    TypeStore& s = requireStore();
    std::lock_guard lock(s.mutex);
    s.conversions[{foreign.str(), datatype.str()}] = std::move(conversion);
}

void COSTypeRepository::removeConversion(COSInterned foreign, COSInterned datatype) {
    addConversion(foreign, datatype, nullptr);
}

}  // namespace tlox
