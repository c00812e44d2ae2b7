// Routines of the host array API that need the class-object system.
#include "host/zq/zqClassQueries.h"

#include <cstring>

#include "host/tlox/COSClass.h"
#include "host/tlox/COSClient.h"
#include "host/tlox/FundamentalTypes.h"
#include "host/tlox/ObjectManager.h"
#include "host/zq/zqErrors.h"

// Inheritance counts only for object arrays; an array of another class matches just its exact
// class name. Null arguments give false.
bool zqIsA(const zqArray* a, const char* className) {
    if (!a || !className) return false;
    if (zqGetClassID(a) != zqOBJECT_CLASS) return std::strcmp(zqGetClassName(a), className) == 0;
    const tlox::COSInterned wanted = tlox::internal::makeInterned(className);
    // An equal name answers before the class lookup, so an array naming an unregistered class
    // still matches that name.
    if (a->className == className) return true;
    tlox::COSClass* cls = tlox::findClassByName(tlox::internal::makeInterned(a->className));
    return cls && cls->isA(wanted);
}

zqArray* zqCreateClassArray(const char* className) {
    return zqCreateObjectMatrix(0, 0, className ? className : "");
}

zqArray* constructDefaultObject(const zqArray* classArray, int, int) {
    tlox::COSClass* cls = classArray && zqGetClassID(classArray) == zqOBJECT_CLASS
                              ? tlox::findClassByName(tlox::internal::makeInterned(classArray->className))
                              : nullptr;
    // A null array, an array that is not an object array and an unregistered class all end here;
    // `raise` does not return, so `cls` is set below.
    if (!cls) zq::raise("VEXTAL:class", "UndefinedClass");
    return omConstructObjectWithClient(cls, 0, nullptr, COSGetPublicClient());
}

zqArray* zqGetProperty(const zqArray* objects, zqIndex i, const char* name) {
    // Null is tested first because the class and element count are read from `objects`. The index
    // counts from 0: with 3 elements, 2 is the last one accepted.
    if (!objects || !name || zqGetClassID(objects) != zqOBJECT_CLASS || i >= zqGetNumberOfElements(objects))
        return nullptr;
    const tlox::COSInterfacePtr object = zqGetObjectElement(objects, i);
    // An empty slot or a deleted object leaves `cls` null, which leaves `info` empty, so the next
    // check returns null.
    tlox::COSClass* cls = object && !object->isDeleted() ? object->getClass() : nullptr;
    const PropInfoPtr info = cls ? cls->findPropInfo(tlox::internal::makeInterned(name)) : PropInfoPtr();
    if (!info) return nullptr;
    // From here on the value must reach `releaseValue` below, so the branches set `out` instead of
    // returning.
    const tlox::COSValue value = object->getProperty(COSGetPublicClient(), info.get());
    const tlox::COSDataType* type = info->getDataType().resolve();
    zqArray* out = nullptr;
    // Values that are host arrays already: "any", "handle" and arrays of graphics objects.
    if (type == tlox::anyType() || type == tlox::handleType() ||
        (type && std::strcmp(type->getName(), "vextal.graphics.Graphics") == 0)) {
        // The deep copy keeps the result independent of `value`, which is released before the
        // return.
        if (const zqArray* a = value.as<const zqArray>()) out = zqDuplicateArray(a);
    } else if (tlox::COSTypeConversion* to = tlox::COSTypeRepository::getConversion(
                   tlox::internal::makeInterned("any"), info->getDataType().name())) {
        out = to->to(value).as<zqArray>();
    }
    info->releaseValue(object.get(), value);
    return out;
}
