// Datatypes that tests register in the host type repository.
#include "tests/support/TestDatatypes.h"

#include <cstdlib>
#include <cstring>
#include <memory>
#include <stdexcept>

#include "host/tlox/COSDataType.h"

namespace testing_support {

std::atomic<bool> gFailDataDefaults{false};
std::atomic<long> gLiveTexts{0};

namespace {

using tlox::COSValue;

class TextType final : public tlox::COSDataType {
  public:
    const char* getName() const override { return "asciiString"; }
    // The default is a string literal, neither allocated nor counted, so it must not reach
    // destroyInternal; copyInternal makes an owned text of it.
    COSValue getDefaultValue() const override {
        if (gFailDataDefaults) throw std::runtime_error("no default");
        return COSValue::fromPointer("");
    }
    // A null text is copied as an empty one, so each call allocates and counts exactly one text.
    // "ab" takes three bytes with its terminator.
    COSValue copyInternal(COSValue v) const override {
        const char* text = v.as<const char>();
        char* copy = static_cast<char*>(std::malloc(std::strlen(text ? text : "") + 1));
        std::strcpy(copy, text ? text : "");
        ++gLiveTexts;
        return COSValue::fromPointer(copy);
    }
    // Null is passed over without touching the count, because no copy was made for it.
    void destroyInternal(COSValue v) const override {
        if (v.pointer()) {
            --gLiveTexts;
            std::free(v.pointer());
        }
    }
};

// One class serves both data names. It keeps the name pointer without copying the characters, so
// they must outlive the datatype; the literals passed below do.
class DataType final : public tlox::COSDataType {
  public:
    explicit DataType(const char* name) : name_(name) {}
    const char* getName() const override { return name_; }
    COSValue getDefaultValue() const override {
        if (gFailDataDefaults) throw std::runtime_error("no default");
        return COSValue::fromBits(0);
    }

  private:
    const char* name_;
};

void add(std::unique_ptr<tlox::COSDataType> type) {
    // The name is read in a statement of its own, because `type` is empty once it has been moved
    // from.
    const tlox::COSInterned name = tlox::internal::makeInterned(type->getName());
    tlox::COSTypeRepository::addType(name, std::move(type));
}

}  // namespace

void registerTestDatatypes() {
    add(std::make_unique<TextType>());
    add(std::make_unique<DataType>("vextal.graphics.datatype.AnyData"));
    add(std::make_unique<DataType>("vextal.graphics.datatype.VectorData"));
}

}  // namespace testing_support
