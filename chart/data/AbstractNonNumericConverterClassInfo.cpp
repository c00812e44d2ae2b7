// The class info of vextal.graphics.data.AbstractNonNumericConverter and its two abstract
// methods.
#include "chart/data/AbstractNonNumericConverterClassInfo.h"

#include "chart/data/AbstractNonNumericConverter.h"
#include "chart/framework/GeneratedMethodInfo.h"

namespace graphics::data {
namespace {

using ::chart::framework::GeneratedMethodInfo;
using ::chart::framework::MethodRecord;

// The methods exist to be overridden: the base class's own do nothing and give no output.
void invokeAbstract(GeneratedMethodInfo&, tlox::COSClient*, int&, zqArray*[], int, zqArray*[]) {}

// Builds the record for either conversion, which differ only in name and description. The counts
// must agree with the lists: two inputs, both required, and one output type with one name.
MethodRecord abstractConversion(const char* name, const char* description) {
    return {.name = name,
            .description = description,
            .inputs = {{"obj", "handle scalar"}, {"data", "any"}},
            .outputs = {"any"},
            .outputNames = {"data"},
            .declaredInputs = 2,
            .optionalInputs = 0,
            .abstract = true,
            .invoke = &invokeAbstract};
}

const std::vector<MethodRecord>& methodRecords() {
    // The records are built on the first call and stay for the rest of the program, so each later
    // defineClass reads the same table.
    static const std::vector<MethodRecord> records = {
        abstractConversion("makeNumeric", "Convert data from non-numeric to numeric."),
        abstractConversion("makeNonNumeric", "Convert data from numeric to non-numeric."),
    };
    return records;
}

}  // namespace

void AbstractNonNumericConverterClassInfo::defineClass(tlox::COSClass* cls, tlox::COSValue) {
    // Registers makeNumeric before makeNonNumeric, following the table. Each info object is handed
    // to the class as a bare pointer; nothing here keeps or deletes it.
    for (const MethodRecord& record : methodRecords())
        cls->addMethod(new GeneratedMethodInfo(record, cls->getName()));
}

// The result travels as a void pointer, so whoever casts it back, such as deallocateInstance, must
// name exactly this type.
void* AbstractNonNumericConverterClassInfo::allocateInstance(tlox::COSInterface* object) {
    return new AbstractNonNumericConverter(object);
}

// The cast must come before the delete, because deleting through a void pointer would not run the
// destructor. A null instance does no harm.
void AbstractNonNumericConverterClassInfo::deallocateInstance(tlox::COSInterface*, void* instance) {
    delete static_cast<AbstractNonNumericConverter*>(instance);
}

}  // namespace graphics::data
