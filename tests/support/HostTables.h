// The host-language classes that chart data sources are made of, defined by drivers as the host
// defines them: "tabular" (the abstract base of tabular data), "table" (named variables, one
// value each) and "vextal.graphics.data.DataSource" (the library's AbstractDataSource over a
// table, which it keeps in its property "Table").
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "host/tlox/COSInterfacePtr.h"
#include "host/zq/matrix.h"

namespace testing_support {

using TableVariables = std::vector<std::pair<std::string, std::vector<double>>>;

// Defines the three classes in the current context. The library's data package must hold
// AbstractDataSource already (registerDataSourceClasses or the library's initialisation).
//
// table(v1, ..., vn) holds the values as variables Var1 to Varn; a trailing pair "VariableNames"
// and a string array (or cell of texts) names them. DataSource() holds a new empty table,
// DataSource(t) the tabular value t; either way it hands the table's values and names to the
// AbstractDataSource constructor, whose setData makes them the source's variables.
void defineTableClasses();

// The library's two data-source classes in the data package "vextal.graphics.data", as the
// library's first initialisation in a context adds them.
void registerDataSourceClasses();

// A 1-by-1 object array of a new table of these row-vector variables, made through the class's
// constructor with the public client.
matrix::unique_array makeTable(const TableVariables& variables);
// The variable names of the table that a 1-by-1 object array holds.
std::vector<std::string> tableVariableNames(const zqArray* table);
// The object of a 1-by-1 object array.
tlox::COSInterfacePtr objectIn(const zqArray* objectArray);
// A 1-by-n string array of the texts.
matrix::unique_array stringRow(const std::vector<std::u16string>& texts);

}  // namespace testing_support
