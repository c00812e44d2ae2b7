// What every class info of the library does from its class description.
#include "chart/framework/DescribedClassInfo.h"

#include "chart/framework/ClassTrace.h"
#include "chart/framework/GeneratedMethodInfo.h"
#include "host/util/GraphicsState.h"

namespace chart::framework {

void* allocateLibraryObject(const ClassDescription& description, tlox::COSInterface* object) {
    const ClassTrace trace(description, description.traces.allocateInstance);
    return description.allocate(object);
}

void freeLibraryObject(const ClassDescription& description, void* instance) {
    const ClassTrace trace(description, description.traces.deallocateInstance);
    if (instance) description.deallocate(instance);
}

void addMethods(const ClassDescription& description, tlox::COSClass* cls, tlox::COSClient* definitionClient) {
    for (const MethodRecord& m : description.methods)
        cls->addMethod(new GeneratedMethodInfo(m, cls->getName(), definitionClient));
}

bool isSealedNow(const ClassDescription& description) {
    if (description.answers.sealedWhileGraphicsSealed) return GraphicsState::gqSealGraphicsClasses();
    return description.answers.isSealed;
}

}  // namespace chart::framework
