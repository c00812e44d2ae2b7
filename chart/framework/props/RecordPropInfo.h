// The common base of the generated property kinds: a property-info base whose identity and
// attributes come from the class's property record, that record (kept for the kind's thunks),
// and the `make` that a record names to build its kind.
#pragma once

#include <string>

#include "chart/framework/ClassDescription.h"
#include "host/gqutils/PropInfoBase.h"

namespace chart::framework {

template <class Kind>
class RecordPropInfo : public gqutils::PropInfoBase {
  public:
    // A MakePropInfoFn: the property info of `record` in the class named `className`.
    static tlox::COSPropInfo* make(const PropertyRecord& record, tlox::COSInterned className) {
        return new Kind(record, className);
    }

    // Takes the record's datatype.
    RecordPropInfo(const PropertyRecord& record, tlox::COSInterned className)
        : RecordPropInfo(record, className, tlox::COSDataTypePtr(record.datatype)) {}
    // For a kind whose datatype is fixed whatever the record says.
    RecordPropInfo(const PropertyRecord& record, tlox::COSInterned className, tlox::COSDataTypePtr type)
        : RecordPropInfo(record, className, type, record.name, record.attributes) {}
    // For an info that a record makes under another name (the mode info of a definition row).
    RecordPropInfo(const PropertyRecord& record, tlox::COSInterned className, tlox::COSDataTypePtr type,
                   const std::string& name, std::uint32_t word)
        : PropInfoBase(className, name.c_str(), type, record.getAccess, record.setAccess, word,
                       name + " PropInfo"),
          record_(record) {}

  protected:
    const PropertyRecord& record_;
};

}  // namespace chart::framework
