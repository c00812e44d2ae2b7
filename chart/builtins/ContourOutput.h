// The output of the contour built-ins: a 1-by-1 structure of vertex and strip-start fields,
// made by a small structure builder, or a 0-by-0 double array when there are no fields.
#pragma once

#include <string>
#include <vector>

#include "host/zq/matrix.h"

namespace chart::contour_utils {

// Builds a 1-by-1 host structure field by field.
class StructMaker {
  public:
    virtual ~StructMaker() = default;
    // Appends a field holding a shared-data copy of `value`; the caller keeps `value`.
    virtual void addField(const char* name, const zqArray* value) = 0;
    // Appends a field holding a 1-by-0 double array.
    virtual void addEmptyField(const char* name) = 0;
    // The structure with the fields in order; a 0-by-0 double array when there are none; no
    // array when names and values disagree in number.
    virtual matrix::unique_array makeStruct() = 0;
};

// The builder of the contour entry points.
class MyStructMaker final : public StructMaker {
  public:
    void addField(const char* name, const zqArray* value) override;
    void addEmptyField(const char* name) override;
    matrix::unique_array makeStruct() override;

  private:
    std::vector<std::string> fieldNames_;
    std::vector<matrix::unique_array> fieldValues_;
};

}  // namespace chart::contour_utils
