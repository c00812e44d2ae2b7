// Property values of host objects, read back as the host language sees them: through the
// ("any", datatype) conversion of the property's datatype, as text that names every element
// (objects by their class, so that the values of two objects compare). And a sample of host
// arrays of every class and shape to set them to.
#pragma once

#include <cstdio>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "host/foundation/Exception.h"
#include "host/tlox/COSClass.h"
#include "host/tlox/COSClient.h"
#include "host/tlox/FundamentalTypes.h"
#include "host/tlox/ObjectManager.h"
#include "host/util/StringArray.h"
#include "host/util/Utf.h"
#include "host/zq/matrix.h"

namespace testing_support {

// The array as text: class, dimensions and every element (numbers by their bytes, texts as
// UTF-8, cells and structs element by element, objects by class and state).
inline std::string describeArray(const zqArray* a) {
    if (!a) return "null";
    std::string out = zqGetClassName(a);
    for (std::size_t k = 0; k < zqGetNumberOfDimensions(a); ++k) {
        out += k ? 'x' : ' ';
        out += std::to_string(zqGetDimensions(a)[k]);
    }
    if (zqIsComplex(a)) out += " complex";
    if (zqIsSparse(a)) return out + " sparse";
    out += " [";
    const std::size_t n = zqGetNumberOfElements(a);
    if (Vantorium::String::isString(a)) {
        const Vantorium::String::StringArray& s = *Vantorium::String::getString(a);
        for (std::size_t k = 0; k < s.getNumberOfElements(); ++k) {
            if (!s.element(k)) {
                out += "<missing> ";
                continue;
            }
            out += '"';
            out += util::utf16ToUtf8(s.element(k)->text());
            out += "\" ";
        }
    } else if (zqIsChar(a)) {
        out += zqGetUtf8String(a);
    } else if (zqIsCell(a)) {
        for (std::size_t k = 0; k < n; ++k) out += describeArray(zqGetCell(a, k)) + "; ";
    } else if (zqIsStruct(a)) {
        for (std::size_t k = 0; k < n; ++k)
            for (int f = 0; f < zqGetNumberOfFields(a); ++f)
                out += std::string(zqGetFieldNameByNumber(a, f)) + "=" + describeArray(zqGetFieldByNumber(a, k, f)) + "; ";
    } else if (omIsTLOX(a)) {
        for (std::size_t k = 0; k < n; ++k) {
            const tlox::COSInterfacePtr& o = zqGetObjectElement(a, k);
            out += !o ? "none " : o->isDeleted() ? "deleted " : std::string(o->getClass() ? o->getClass()->getName().str() : "?") + " ";
        }
    } else if (const auto* bytes = static_cast<const unsigned char*>(zqGetData(a))) {
        const std::size_t count = n * zqGetElementSize(a) * (zqIsComplex(a) ? 2 : 1);
        char hex[3];
        for (std::size_t k = 0; k < count; ++k) {
            std::snprintf(hex, sizeof hex, "%02x", bytes[k]);
            out += hex;
        }
    }
    return out + "]";
}

// The property's value on the object as the host language reads it, or the identifier of the
// error the read raises ("error <id>"; "error <other>" for an exception without one).
inline std::string readProperty(const tlox::COSInterfacePtr& object, tlox::COSPropInfo* info) {
    try {
        const tlox::COSValue value = object->getProperty(COSGetPublicClient(), info);
        std::string text;
        const tlox::COSDataTypePtr type = info->getDataType();
        const tlox::COSDataType* datatype = type.resolve();
        if (tlox::COSTypeConversion* c =
                tlox::COSTypeRepository::getConversion(tlox::internal::makeInterned("any"), type.name())) {
            const matrix::unique_array array(value.isEmpty() ? nullptr : c->to(value).as<zqArray>());
            text = describeArray(array.get());
        } else if (!datatype || datatype == tlox::anyType() || datatype == tlox::handleType()) {
            text = value.isEmpty() ? "no value" : describeArray(value.as<const zqArray>());
        } else {
            text = "a " + type.name().str() + " value";
        }
        info->releaseValue(object.get(), value);
        return text;
    } catch (const foundation::core::except::IMsgIDException& e) {
        return "error " + e.identifier();
    } catch (...) {
        return "error <other>";
    }
}

// Every property of the table, read in order.
inline std::vector<std::string> readProperties(const tlox::COSInterfacePtr& object,
                                               const std::vector<tlox::COSPropInfo*>& table) {
    std::vector<std::string> out;
    for (tlox::COSPropInfo* info : table) out.push_back(info->getName().str() + ": " + readProperty(object, info));
    return out;
}

// Host arrays of every class and shape, each with a label.
using SampleArrays = std::vector<std::pair<std::string, matrix::unique_array>>;
inline SampleArrays sampleArrays(const tlox::COSInterfacePtr& someObject) {
    SampleArrays out;
    const auto add = [&out](const char* label, zqArray* a) { out.emplace_back(label, matrix::unique_array(a)); };
    zqArray* m = zqCreateDoubleMatrix(2, 2, zqREAL);
    for (int k = 0; k < 4; ++k) zqGetPr(m)[k] = k + 1;
    add("[1 2; 3 4]", m);
    add("0", zqCreateDoubleScalar(0));
    add("1", zqCreateDoubleScalar(1));
    add("NaN", zqCreateDoubleScalar(std::numeric_limits<double>::quiet_NaN()));
    add("1x0 double", zqCreateDoubleMatrix(1, 0, zqREAL));
    add("0x0 double", zqCreateDoubleMatrix(0, 0, zqREAL));
    const zqIndex page[3] = {1, 2, 2};
    add("1x2x2 double", zqCreateNumericArray(3, page, zqDOUBLE_CLASS, zqREAL));
    add("complex", zqCreateDoubleMatrix(1, 1, zqCOMPLEX));
    add("sparse", zqCreateSparse(2, 2, 1, zqREAL));
    add("int8 row", zqCreateNumericMatrix(1, 3, zqINT8_CLASS, zqREAL));
    add("single", zqCreateNumericMatrix(1, 1, zqSINGLE_CLASS, zqREAL));
    add("false", zqCreateLogicalScalar(false));
    add("true", zqCreateLogicalScalar(true));
    add("'abc'", zqCreateString("abc"));
    add("''", zqCreateString(""));
    add("'auto'", zqCreateString("auto"));
    add("'manual'", zqCreateString("manual"));
    add("'on'", zqCreateString("on"));
    const zqIndex block[2] = {2, 2};
    add("2x2 char", zqCreateCharArray(2, block));
    add("\"off\"", Vantorium::String::createStringScalar(u"off"));
    const std::size_t two[2] = {1, 2};
    add("1x2 string", Vantorium::String::createStringArray(two));
    zqArray* cell = zqCreateCellMatrix(1, 1);
    zqSetCell(cell, 0, zqCreateDoubleScalar(1));
    add("{1}", cell);
    const char* fields[1] = {"a"};
    add("struct", zqCreateStructMatrix(1, 1, 1, fields));
    add("object", omCreateTLOXScalar(someObject));
    add("no object", omCreateTLOXEmpty(someObject->getClass()->getName()));
    return out;
}

}  // namespace testing_support
