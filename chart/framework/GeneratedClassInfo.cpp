// The class info of a generated class: the class definition.
#include "chart/framework/GeneratedClassInfo.h"

#include <cstring>

#include "chart/framework/Assert.h"
#include "chart/framework/ObjectCtorMI.h"
#include "host/util/GraphicsState.h"

namespace chart::framework {
namespace {

tlox::COSInterned interned(const char* text) {
    return tlox::internal::makeInterned(text);
}

// Each dependent property forwards to "<P>_I" and switches "<P>Mode": both must be declared.
void checkCompanions(const ClassDescription& d) {
    for (const PropertyRecord& p : d.properties) {
        if (!p.dependsOnCompanions) continue;
        const std::string name(p.name);
        QVCHART_ASSERT(d.findProperty((name + "_I").c_str()) != nullptr,
                       "a dependent property needs its _I companion");
        QVCHART_ASSERT(d.findProperty((name + "Mode").c_str()) != nullptr,
                       "a dependent property needs its Mode companion");
    }
}

}  // namespace

void GeneratedClassInfo::defineClass(tlox::COSClass* cls, tlox::COSValue value) {
    const ClassDescription& d = description();
    checkCompanions(d);
    storeDefinition(cls, value);
    const tlox::COSInterned className = cls->getName();

    for (const SuperclassRecord& s : d.superclasses)
        if (const tlox::COSInterned name = s.name(); !name.isEmpty())
            cls->addSuperclass(name, s.first, s.reserved, s.inherit);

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
