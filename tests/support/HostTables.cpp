// The host-language table classes and the DataSource over a table.
#include "tests/support/HostTables.h"

#include "chart/data/AbstractDataSource.h"
#include "chart/data/AbstractNonNumericConverter.h"
#include "chart/framework/HostLevelClassInfo.h"
#include "host/tlox/COSClient.h"
#include "host/tlox/COSPackage.h"
#include "host/tlox/ObjectManager.h"
#include "host/tlox/ScriptClass.h"
#include "host/util/StringArray.h"
#include "host/util/Utf.h"
#include "host/zq/zqErrors.h"

namespace testing_support {
namespace {

using matrix::unique_array;
using tlox::internal::makeInterned;

// Used both as the declared base of DataSource and to find the base constructor at run time, so
// the two uses cannot drift apart.
constexpr const char* kAbstractDataSource = "vextal.graphics.data.AbstractDataSource";

// What a table object holds: its variables' names and values, in order.
struct TableContents : tlox::ObjectAttachments::Attachment {
    // The two lists run in parallel: values[k] belongs to names[k]. The table constructor checks
    // the counts before it adds any value.
    std::vector<std::u16string> names;
    std::vector<unique_array> values;
};

// The table a DataSource object wraps (a 1-by-1 object array).
struct WrappedTable : tlox::ObjectAttachments::Attachment {
    // Kept beside the source's own variables so that the Table property can answer the table the
    // source was built from.
    unique_array table;
};

// The checked strings come back as an array of their own, which must live until the texts are
// copied out. An element without a value becomes an empty text, so positions still match.
std::vector<std::u16string> textsOf(const zqArray* names) {
    const unique_array strings(Vantorium::String::mustBeString(names));
    const Vantorium::String::StringArray* s = Vantorium::String::getString(strings.get());
    std::vector<std::u16string> out;
    for (std::size_t k = 0; k < s->getNumberOfElements(); ++k)
        out.push_back(s->element(k) ? s->element(k)->text() : u"");
    return out;
}

// table(v1, ..., vn[, "VariableNames", names])
void constructTable(int& nlhs, zqArray* plhs[], int nrhs, zqArray* prhs[]) {
    // The constructor fills in an object that already stands in the first output slot. Without one
    // there is nothing to build.
    if (nlhs < 1 || !plhs[0]) return;
    // With true the attachment is made when the object has none, so the result is used without a
    // check. Readers that pass false must expect null.
    TableContents* contents = tlox::attachmentOf<TableContents>(objectIn(plhs[0]).get(), true);
    int valueCount = nrhs;
    // The option is recognised by its place, second from the end: table(a, b, "VariableNames",
    // names) has 4 inputs, so input 2 is tested and 2 values remain. The character test comes
    // first, so only text is read as a name.
    if (nrhs >= 2 && zqIsChar(prhs[nrhs - 2]) && zqGetUtf8String(prhs[nrhs - 2]) == "VariableNames") {
        contents->names = textsOf(prhs[nrhs - 1]);
        valueCount = nrhs - 2;
    } else {
        // Default names count from one: two values give Var1 and Var2.
        for (int k = 0; k < nrhs; ++k)
            contents->names.push_back(u"Var" + util::utf8ToUtf16(std::to_string(k + 1)));
    }
    // Only given names can fail this, since the default ones are made one per value.
    if (contents->names.size() != static_cast<std::size_t>(valueCount))
        zq::raise("VEXTAL:table", "IncorrectNumberOfVarNames");
    // The inputs belong to the caller, so the table keeps shared copies, which hold the data alive
    // after the call.
    for (int k = 0; k < valueCount; ++k) contents->values.push_back(matrix::detail::do_shared_copy(prhs[k]));
}

// DataSource() or DataSource(tabular): the base constructor makes the table's variables the
// source's own, through setData of the new object's class.
void constructDataSource(int& nlhs, zqArray* plhs[], int nrhs, zqArray* prhs[]) {
    if (nlhs < 1 || !plhs[0]) return;
    const tlox::COSInterfacePtr self = objectIn(plhs[0]);
    WrappedTable* wrapped = tlox::attachmentOf<WrappedTable>(self.get(), true);
    // With no inputs the source wraps a new table that has no variables, so the steps below need
    // no special case.
    if (nrhs == 0) {
        tlox::COSClass* table = tlox::findClassByName(makeInterned("table"));
        wrapped->table.reset(omConstructObjectWithClient(table, 0, nullptr, COSGetPublicClient()));
    } else {
        // The input must be known to hold an object before its first element is taken. Anything
        // else leaves a null pointer and is refused with the same error as an object that is not
        // tabular.
        const tlox::COSInterfacePtr given = omIsTLOX(prhs[0]) ? objectIn(prhs[0]) : tlox::COSInterfacePtr();
        if (!given || !given->getClass()->isA(makeInterned("tabular")))
            zq::raise("VEXTAL:graphics:data", "MustBeTabular");
        wrapped->table = matrix::detail::do_shared_copy(prhs[0]);
    }
    // A tabular object without contents gets an empty attachment here, and so counts as having no
    // variables.
    const TableContents* contents =
        tlox::attachmentOf<TableContents>(objectIn(wrapped->table.get()).get(), true);
    unique_array values(zqCreateCellMatrix(1, contents->values.size()));
    // The cell receives copies, so the table keeps its own values when the cell is freed.
    for (std::size_t k = 0; k < contents->values.size(); ++k)
        zqSetCopyInCell(values.get(), k, contents->values[k].get());
    const unique_array names = stringRow(contents->names);
    // These pointers own nothing. The cell and the names above must stay alive until the base
    // constructor has returned.
    zqArray* inputs[2] = {values.get(), names.get()};
    tlox::COSClass* base = tlox::findClassByName(makeInterned(kAbstractDataSource));
    // A constructor is the method with its class's short name. It is given the same output slots,
    // so it works on the object already made instead of making another. The base class must be
    // registered by the time a source is constructed.
    base->findMethod(base->getShortName())->invoke(COSGetPublicClient(), nlhs, plhs, 2, inputs);
}

// Reads the Table property. It passes false so that a mere read attaches nothing, and answers an
// empty value for an object that wraps no table.
tlox::COSValue tableOf(tlox::COSInterface* source) {
    const WrappedTable* wrapped = tlox::attachmentOf<WrappedTable>(source, false);
    return wrapped ? tlox::COSValue::fromPointer(wrapped->table.get()) : tlox::COSValue();
}

}  // namespace

void defineTableClasses() {
    // The abstract "tabular" has no constructor of its own here. It serves as the base that the
    // DataSource constructor tests for.
    host::defineScriptClass({"", "tabular", {}, {}, {}});
    host::defineScriptClass({"", "table", {"tabular"}, {{"table", &constructTable}}, {}});
    host::defineScriptClass({"vextal.graphics.data",
                             "DataSource",
                             {kAbstractDataSource},
                             {{"DataSource", &constructDataSource}},
                             {}},
                            {{"Table", &tableOf}});
}

void registerDataSourceClasses() {
    const tlox::COSInterned name = makeInterned("vextal.graphics.data");
    tlox::COSPackage* data = tlox::COSPackage::getNamespace(name);
    // The namespace may exist already, for instance when something else has put a class in it, so
    // it is registered only when the lookup finds none.
    if (!data) data = tlox::COSPackage::registerNamespace(name, nullptr, nullptr);
    data->addClassInfo(
        new chart::framework::HostLevelClassInfo(graphics::data::AbstractDataSource::definition()));
    data->addClassInfo(
        new chart::framework::HostLevelClassInfo(graphics::data::AbstractNonNumericConverter::definition()));
}

// Builds the call that the table constructor expects: one 1-by-n row of doubles per variable, then
// the option name and the names. Two variables give 4 inputs, and none still gives 2, which leaves
// a value count of 0. The table classes must be defined first.
unique_array makeTable(const TableVariables& variables) {
    std::vector<unique_array> owned;
    std::vector<std::u16string> names;
    for (const auto& [name, values] : variables) {
        unique_array value(zqCreateDoubleMatrix(1, values.size(), zqREAL));
        std::copy(values.begin(), values.end(), zqGetPr(value.get()));
        owned.push_back(std::move(value));
        names.push_back(util::utf8ToUtf16(name));
    }
    owned.emplace_back(zqCreateString("VariableNames"));
    owned.push_back(stringRow(names));
    // The raw pointers are for the call only. The owned list frees the inputs afterwards, which is
    // fine because the table holds copies.
    std::vector<zqArray*> inputs;
    for (const unique_array& a : owned) inputs.push_back(a.get());
    return unique_array(omConstructObjectWithClient(tlox::findClassByName(makeInterned("table")),
                                                    static_cast<int>(inputs.size()), inputs.data(),
                                                    COSGetPublicClient()));
}

std::vector<std::string> tableVariableNames(const zqArray* table) {
    std::vector<std::string> out;
    // An object that holds no table contents gives an empty list and is left unchanged.
    if (const TableContents* contents = tlox::attachmentOf<TableContents>(objectIn(table).get(), false))
        for (const std::u16string& name : contents->names) out.push_back(util::utf16ToUtf8(name));
    return out;
}

unique_array stringRow(const std::vector<std::u16string>& texts) {
    // The result is a single row with one string per text, so an empty list gives a 1-by-0 array.
    const std::size_t dims[2] = {1, texts.size()};
    unique_array a(Vantorium::String::createStringArray(dims));
    for (std::size_t k = 0; k < texts.size(); ++k)
        Vantorium::String::getString(a.get())->setElement(
            k, new Vantorium::String::detail::StringArrayVariant(texts[k]));
    return a;
}

// Looks at the first element only, which suits the 1-by-1 object arrays used for tables and
// sources here.
tlox::COSInterfacePtr objectIn(const zqArray* objectArray) {
    return omGetArrayElement(objectArray, 0);
}

}  // namespace testing_support
