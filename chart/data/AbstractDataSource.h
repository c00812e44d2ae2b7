// The library object of a vextal.graphics.data.AbstractDataSource: named variables, each with
// one value, addressed by subscripts (positions or names), the routines behind its methods and
// its class table: a hidden, host-level handle class with a constructor and five methods.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "chart/framework/ClassDescription.h"
#include "chart/framework/HostArrayRoutines.h"
#include "host/tlox/COSInterface.h"
#include "host/zq/matrix.h"

namespace graphics::data {

// Zero-based positions into the variables.
using Positions = std::vector<std::uint64_t>;

class AbstractDataSource {
  public:
    // A source with no variables (a 1-by-0 names array) for the host object `self`.
    explicit AbstractDataSource(tlox::COSInterface* self);
    AbstractDataSource(const AbstractDataSource&) = delete;  // one library object per host object
    AbstractDataSource& operator=(const AbstractDataSource&) = delete;

    // The constructor, setData, getData, getDataSize, getVarNames and subscriptToIndex, in that
    // order; no superclass, property or allowed subclass (chart::framework::HostLevelClassInfo).
    static const ::chart::framework::ClassDescription& definition();

    // Replaces every variable: `data` is a cell array of values, `names` (or null) their names;
    // without names the variables are Var1, Var2, ... The source is emptied before the names
    // are examined, so a refused name leaves it empty.
    void setData(const zqArray* data, const zqArray* names);

    // The default meaning of a subscript: a 1-by-m row of zero-based positions as doubles. Null
    // selects every variable; numbers are positions (0 allowed only with `allowZero`); texts are
    // variable names.
    matrix::unique_array subscriptToIndex(const zqArray* subscript, bool allowZero) const;
    // The positions that the host method subscriptToIndex of the object's own class gives, so
    // that a subclass's meaning applies. Every position is checked against the variables.
    Positions callSubscriptToIndex(const zqArray* subscript, bool allowZero) const;

    // 1-by-m results for the positions: a cell of copies of the values, a cell of their sizes,
    // a string array of their names. A position past the variables raises SubscriptOutOfBounds.
    matrix::unique_array getData(const Positions& positions) const;
    matrix::unique_array getDataSize(const Positions& positions) const;
    matrix::unique_array getVarNames(const Positions& positions) const;

    bool hasVariables() const { return !data_.empty(); }
    std::size_t variableCount() const { return data_.size(); }
    // The first variable of exactly that name, or -1.
    std::int64_t findVarIndex(std::u16string_view name) const;
    // A counted reference to the host object.
    tlox::COSInterfacePtr strongSelf() const { return tlox::COSInterfacePtr(self_); }

  private:
    void appendDataSourceItems(const zqArray* data, const zqArray* names);
    void checkPositions(const Positions& positions) const;

    ::chart::HeldArray names_;              // a 1-by-n string array
    std::vector<::chart::HeldArray> data_;  // a shared copy of each value, in the order of the names
    // The host object owns this library object and outlives it, so a plain pointer is a weak
    // reference that never dangles and never keeps the object alive.
    tlox::COSInterface* self_;
};

// "Var" followed by the number (counting from 1).
std::u16string makeDefaultVarName(std::uint64_t number);

// The library object of a live object of vextal.graphics.data.AbstractDataSource (or of a
// subclass), or null.
AbstractDataSource* asAbstractDataSource(tlox::COSInterfacePtr ref);

}  // namespace graphics::data
