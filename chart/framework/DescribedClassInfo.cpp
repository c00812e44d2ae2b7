// What every class info of the library does from its class description.
#include "chart/framework/DescribedClassInfo.h"

#include "chart/framework/ClassTrace.h"
#include "chart/framework/GeneratedMethodInfo.h"

namespace chart::framework {

// Runs the description's allocate and deallocate thunks inside a trace scope that lasts until the
// function returns, and turns the method records into method infos on the class.
void* allocateLibraryObject(const ClassDescription& description, tlox::COSInterface* object) {
    const ClassTrace trace(description, description.traces.allocateInstance);
    return description.allocate(object);
}

void freeLibraryObject(const ClassDescription& description, void* instance) {
    const ClassTrace trace(description, description.traces.deallocateInstance);
    // A null instance skips the thunk, but the trace scope has been opened all the same.
    if (instance) description.deallocate(instance);
}

void addMethods(const ClassDescription& description, tlox::COSClass* cls) {
    for (const MethodRecord& m : description.methods)
        cls->addMethod(new GeneratedMethodInfo(m, cls->getName()));
}

}  // namespace chart::framework
