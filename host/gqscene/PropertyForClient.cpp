// How the typed setters of the world scene write a property of their node.
#include "host/gqscene/PropertyForClient.h"

#include "host/gqutils/PropertyByName.h"
#include "host/tlox/COSClient.h"

namespace gq {

void setPropertyForClient(const tlox::COSInterfacePtr& object, std::string_view name, tlox::COSValue word,
                          graphics::datatype::ClientEnum client) {
    if (!object || object->isDeleted()) return;
    if (client == graphics::datatype::PrivateClient) {
        gqutils::setPropertyAsClass(object, name, word, nullptr);
        return;
    }
    tlox::COSClass* cls = object->getClass();
    const PropInfoPtr info = cls ? cls->findPropInfo(tlox::internal::makeInterned(name)) : PropInfoPtr();
    if (!info) gqutils::throwInvalidProperty(name, cls);
    gqutils::setPropertyValue(object, info.get(), word, nullptr, COSGetPublicClient());
}

}  // namespace gq
