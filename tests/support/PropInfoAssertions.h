// Checks the table values that a generated property info carries.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "host/tlox/COSPropInfo.h"

namespace testing_support {

// One row of a class's property table.
struct PropRow {
    const char* name;
    const char* datatype;
    int get, set;
    std::uint32_t word;
};

// `p` carries the row's datatype, access levels and attribute word, and describes itself as
// "<name> PropInfo".
inline void expectPropInfoCarries(const tlox::COSPropInfo* p, const PropRow& row) {
    EXPECT_EQ(p->getDataType().name().str(), row.datatype) << row.name;
    EXPECT_EQ(p->getMemberGetAccess(), row.get) << row.name;
    EXPECT_EQ(p->getMemberSetAccess(), row.set) << row.name;
    EXPECT_EQ(p->getAttributeWord(), row.word) << row.name;
    EXPECT_EQ(std::string(p->getDescription()), std::string(row.name) + " PropInfo");
}

}  // namespace testing_support
