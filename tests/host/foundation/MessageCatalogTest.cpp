// The message catalog fills arguments into texts and falls back to the identifier.
#include "host/foundation/MessageCatalog.h"

#include <gtest/gtest.h>

namespace {

// A message with one text and one numeric argument, whose identifier joins its two parts as
// "VEXTAL:test:TwoArgs", the key of the catalog entry below.
class TwoArgs : public resource_core::BaseMsgID {
public:
    TwoArgs() : BaseMsgID("VEXTAL:test", "TwoArgs", 2) {
        setArg(0, std::string("XData"));
        setArg(1, 3.0);
    }
};

TEST(MessageCatalog, SubstitutesArgumentsAndFallsBackToTheIdentifier) {
    static const foundation::catalog::Entry entries[] = {{"VEXTAL:test:TwoArgs", "{0} needs {1} values; {2} stays."}};
    foundation::catalog::addEntries(entries);
    // 3.0 is written as "3", and {2} stays because only arguments 0 and 1 exist.
    EXPECT_EQ(foundation::catalog::lookup(TwoArgs()), "XData needs 3 values; {2} stays.");
    EXPECT_EQ(foundation::catalog::lookup(resource_core::BaseMsgID("VEXTAL:test", "Unknown")), "VEXTAL:test:Unknown");
}

}  // namespace
