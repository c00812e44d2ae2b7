// The graphics core's metadata registry: per class name, providers that append (name, value)
// pairs of class metadata.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <boost/variant.hpp>

#include "host/tlox/Interned.h"

namespace gq {

using MetaDataValue = boost::variant<bool, int, double, std::string>;
using MetaData = std::vector<std::pair<std::string, MetaDataValue>>;
using MetaDataProvider = std::function<void(MetaData&)>;

class MetaDataRegistry {
public:
    // Adds a provider for the class. Each insert counts; a removal takes back one insert of the
    // same provider (compared by its target function pointer).
    static void insertMetaData(tlox::COSInterned className, const MetaDataProvider& provider);
    static void removeMetaData(tlox::COSInterned className, const MetaDataProvider& provider);
    // The class's metadata: every live provider's pairs, in insertion order.
    static MetaData getMetaData(tlox::COSInterned className);
    // How many inserts of providers for the class are live.
    static int providerCount(tlox::COSInterned className);
};

}  // namespace gq

namespace host {
struct MetaDataEvent {
    std::string className;
    bool inserted;  // false: removed
};
std::vector<MetaDataEvent> metaDataEvents();
void clearMetaDataEvents();
}  // namespace host
