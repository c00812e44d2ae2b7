// The class info of a generated class: the class definition.
#include "chart/framework/GeneratedClassInfo.h"

#include <cstring>
#include <string>

#include "chart/framework/Assert.h"
#include "chart/framework/ObjectCtorMI.h"
#include "host/util/GraphicsState.h"

namespace chart::framework {
namespace {

tlox::COSInterned interned(const char* text) {
    return tlox::internal::makeInterned(text);
}

// Whether the class table declares a property of that name: a row's own, or one of the infos
// of a definition row.
bool declares(const ClassDescription& d, const std::string& name) {
    for (const PropertyRecord& p : d.properties) {
        if (name == p.name) return true;
        if (p.storage) {
            const std::string base(p.name);
            if (name == base + "Mode" || name == base + "_I" || (p.manualSave && name == base + "_IS"))
                return true;
        }
    }
    return false;
}

bool isObjectRow(const ClassDescription& d, const char* name) {
    const PropertyRecord* row = d.findProperty(name);
    return row && row->linkField;
}

// A dependent property forwards to its companion and switches "<P>Mode"; fan-outs and
// pass-throughs name object rows of the class: each must be declared.
void checkCompanions(const ClassDescription& d) {
    for (const PropertyRecord& p : d.properties) {
        for (const char* child : p.fanout.children)
            QVCHART_ASSERT(isObjectRow(d, child), "a fan-out names child slots of its class");
        if (p.throughChild)
            QVCHART_ASSERT(isObjectRow(d, p.throughChild), "a pass-through names a child slot");
        if (!p.dependsOnCompanions) continue;
        const std::string name(p.name);
        QVCHART_ASSERT(declares(d, p.companion ? p.companion : name + "_I"),
                       "a dependent property needs its companion");
        QVCHART_ASSERT(!p.hasModeCompanion || declares(d, name + "Mode"),
                       "a dependent property needs its Mode companion");
    }
}

}  // namespace

void GeneratedClassInfo::defineClass(tlox::COSClass* cls, tlox::COSValue value) {
    const ClassDescription& d = description();
    checkCompanions(d);
    storeDefinition(cls, value);
    const tlox::COSInterned className = cls->getName();

    // A superclass's name function names its class or raises: a class is never defined without
    // one of its superclasses.
    for (const SuperclassRecord& s : d.superclasses) {
        const tlox::COSInterned name = s.name();
        QVCHART_ASSERT(!name.isEmpty(), "a superclass's name function names its class or raises");
        if (!name.isEmpty()) cls->addSuperclass(name, s.first, s.reserved, s.inherit);
    }

    if (GraphicsState::gqSealGraphicsClasses())
        for (const char* subclass : d.allowedSubclasses) cls->addAllowedSubclass(interned(subclass));

    for (const PropertyRecord& p : d.properties) {
        if (p.addToClass) {
            p.addToClass(p, cls);
            continue;
        }
        cls->addProperty(p.make(p, className));
        if (p.customSet) tlox::COSCustomMetaClass::turnOnCustomSet(cls, p.name);
    }

    addMethods(d, cls);

    for (const EventRecord& event : d.events)
        cls->addEvent(new tlox::COSEventInfo(interned(event.name), event.traits));

    tlox::COSMethodSignature* signature = tlox::COSMethodSignature::createMethodSignature();
    signature->addInput(interned("any"));
    signature->setVariableInputs(true);
    signature->addOutput(className);
    cls->addMethod(new gqutils::ObjectCtorMI(cls, signature, d));
}

}  // namespace chart::framework
