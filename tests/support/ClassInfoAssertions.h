// Checks the answers that the class info of a generated or a host-level class gives the host.
#pragma once

#include <gtest/gtest.h>

#include "host/gqutils/BaseObjectCOSInfo.h"
#include "host/tlox/COSClassInfo.h"

namespace testing_support {

// Named `name`, with an empty description and the given traits; never sealed, constructed on
// load, and its property names are case-sensitive.
inline void expectGeneratedClassInfo(const tlox::COSClassInfo* info, const char* name, bool traitA,
                                     bool traitB) {
    ASSERT_NE(info, nullptr);
    SCOPED_TRACE(name);
    EXPECT_STREQ(info->getName(), name);
    EXPECT_STREQ(info->getDescription(), "");
    EXPECT_EQ(info->classTraitA(), traitA);
    EXPECT_EQ(info->classTraitB(), traitB);
    EXPECT_FALSE(info->isSealed());
    EXPECT_TRUE(info->isConstructedOnLoad());
    EXPECT_FALSE(info->arePropertiesCaseInsensitive());
}

// A hidden host-level class that may always be destroyed, named `name`, with an empty description,
// the given traits and handle compatibility, and the host's own defaults otherwise: not a graphics
// class info, never sealed, not constructed on load, case-sensitive property names.
inline void expectHostLevelClassInfo(const tlox::COSClassInfo* info, const char* name, bool traitA,
                                     bool traitB, bool handleCompatible) {
    ASSERT_NE(info, nullptr);
    SCOPED_TRACE(name);
    EXPECT_EQ(dynamic_cast<const gqutils::BaseObjectCOSInfo*>(info), nullptr);
    EXPECT_STREQ(info->getName(), name);
    EXPECT_STREQ(info->getDescription(), "");
    EXPECT_EQ(info->classTraitA(), traitA);
    EXPECT_EQ(info->classTraitB(), traitB);
    EXPECT_EQ(info->isHandleCompatible(), handleCompatible);
    EXPECT_TRUE(info->isOkToDestroy());
    EXPECT_TRUE(info->isHidden());
    EXPECT_FALSE(info->isSealed());
    EXPECT_FALSE(info->isConstructedOnLoad());
    EXPECT_FALSE(info->arePropertiesCaseInsensitive());
}

}  // namespace testing_support
