// Checks the answers that the class info of a generated class gives the host.
#pragma once

#include <gtest/gtest.h>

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

}  // namespace testing_support
