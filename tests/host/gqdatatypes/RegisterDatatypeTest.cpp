// The graphics datatype library's datatype registry, the Java converters and the fundamental
// types of the type repository.
#include <gtest/gtest.h>

#include <cstring>

#include "host/foundation/vrk/Detail.h"
#include "host/gqdatatypes/ArrayBase.h"
#include "host/gqdatatypes/RegisterDatatype.h"
#include "host/tlox/COSPackage.h"
#include "host/tlox/FundamentalTypes.h"
#include "host/tlox/JavaTypeConversion.h"
#include "host/util/utUtil.h"

namespace {

using tlox::internal::makeInterned;

// The tests compare the addresses of these objects to tell which registration a lookup returned,
// so the type needs no behaviour beyond the required overrides.
class NamedType : public tlox::COSDataType {
  public:
    const char* getName() const override { return "Named"; }
    tlox::COSValue getDefaultValue() const override { return {}; }
};

// Two providers with different texts, so the description a package ends up with shows which
// registration supplied it.
const char* firstDescription(const char*) {
    return "first";
}
const char* secondDescription(const char*) {
    return "second";
}

class RegisterDatatypeTest : public ::testing::Test {
  protected:
    RegisterDatatypeTest() { context.makeCurrent(); }
    // A destructor's body runs before its members are destroyed, so the context stops being
    // current while it still exists.
    ~RegisterDatatypeTest() override { host::Context::clearCurrent(); }
    host::Context context;
};

TEST_F(RegisterDatatypeTest, FilesByPackageAndFullNameAndRegistersThePackageOnce) {
    NamedType a, b;
    // Both calls name the same package, and the second brings another description, which must not
    // replace the first.
    graphics::datatype::register_datatype("my.pkg", firstDescription, nullptr, "A", &a);
    graphics::datatype::register_datatype("my.pkg", secondDescription, nullptr, "B", &b);
    const auto registered = graphics::datatype::registeredDatatypes("my.pkg");
    ASSERT_EQ(registered.size(), 2u);
    EXPECT_EQ(registered[0].name, "A");
    EXPECT_EQ(registered[1].type, &b);
    // The repository key joins package and short name with a dot: "my.pkg" and "B" give
    // "my.pkg.B".
    EXPECT_EQ(tlox::COSTypeRepository::getType(makeInterned("my.pkg.B")), &b);
    EXPECT_EQ(host::namespaceRegistrations("my.pkg"), 1);
    EXPECT_EQ(tlox::COSPackage::getNamespace(makeInterned("my.pkg"))->getDescription(), "first");

    // Registrations belong to the context that was current when they were made, so a fresh one
    // finds the package empty.
    host::Context other;
    other.makeCurrent();
    EXPECT_TRUE(graphics::datatype::registeredDatatypes("my.pkg").empty());
}

TEST_F(RegisterDatatypeTest, JavaConvertersArePerContext) {
    NamedType a;
    // The converter keeps the datatype it was created for, which is how the lookup below can
    // answer with &a.
    tlox::JavaTypeConversion::addConversion(makeInterned("x.A"),
                                            graphics::datatype::ArrayBase::createJavaConverter(&a, "x.A"));
    EXPECT_EQ(tlox::JavaTypeConversion::getConversion(makeInterned("x.A"))->datatype(), &a);
    EXPECT_EQ(tlox::JavaTypeConversion::registrations(), std::vector<std::string>{"x.A"});
    host::Context other;
    other.makeCurrent();
    EXPECT_EQ(tlox::JavaTypeConversion::getConversion(makeInterned("x.A")), nullptr);
}

TEST(FundamentalTypes, AreKnownByNameAndOwnTheirCopies) {
    tlox::COSDataType* text = tlox::COSTypeRepository::getType(makeInterned("asciiString"));
    ASSERT_EQ(text, tlox::asciiStringType());
    // The copy has to go back through destroy of the same type once the comparisons are done.
    const tlox::COSValue copy = text->copy(tlox::COSValue::fromPointer("left"));
    EXPECT_STREQ(copy.as<char>(), "left");
    EXPECT_TRUE(text->isEqual(copy, tlox::COSValue::fromPointer("left")));
    text->destroy(copy);

    tlox::COSDataType* any = tlox::COSTypeRepository::getType(makeInterned("any"));
    ASSERT_EQ(any, tlox::anyType());
    zqArray* a = zqCreateDoubleScalar(2);
    const tlox::COSValue deep = any->copy(tlox::COSValue::fromPointer(a));
    // The copy lives at another address yet compares equal, so equality goes by content; copy and
    // original are then released separately.
    EXPECT_NE(deep.pointer(), a);
    EXPECT_TRUE(any->isEqual(deep, tlox::COSValue::fromPointer(a)));
    any->destroy(deep);
    zqDestroyArray(a);
}

TEST(ArrayBaseText, PrintsRowsAndSpecialNumbers) {
    zqArray* a = zqCreateDoubleMatrix(2, 2, zqREAL);
    double* d = zqGetPr(a);
    // Elements are stored column by column: d[0] and d[1] fill the first column, so the printed
    // rows are d[0] d[2] and d[1] d[3].
    d[0] = 0.1;
    d[1] = -1.0 / 0.0;
    d[2] = 3;
    d[3] = 0.0 / 0.0;
    const graphics::datatype::ArrayBase value(a);
    zqDestroyArray(a);  // the value keeps its own holder of the data
    // The caller owns the returned text and frees it with utFree, even for the empty value's "[]".
    char* text = value.convert_to_string();
    EXPECT_STREQ(text, "[0.1 3; -Inf NaN]");
    utFree(text);
    text = graphics::datatype::ArrayBase().convert_to_string();
    EXPECT_STREQ(text, "[]");
    utFree(text);
}

}  // namespace
