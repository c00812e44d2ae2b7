// Class queries of the host array API.
#include "host/zq/zqClassQueries.h"

#include <cstring>

#include "host/tlox/COSClass.h"

bool zqIsA(const zqArray* a, const char* className) {
    if (!a || !className) return false;
    if (zqGetClassID(a) != zqOBJECT_CLASS) return std::strcmp(zqGetClassName(a), className) == 0;
    const tlox::COSInterned wanted = tlox::internal::makeInterned(className);
    if (a->className == className) return true;
    tlox::COSClass* cls = tlox::findClassByName(tlox::internal::makeInterned(a->className));
    return cls && cls->isA(wanted);
}
