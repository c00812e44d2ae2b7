// The graphics utility library's converter between the objects of the host's older object system
// (UDD) and handles, used when a value is saved and loaded. This host has no UDD objects, so each
// operation returns the array it is given (callers read "the same array" as "nothing to
// convert"), unless a driver asks for converted copies; each call is recorded.
#pragma once

#include <string>

#include "host/util/Recorder.h"
#include "host/zq/zqArray.h"

namespace gqutils {

struct UDDConverter {
    // The array with its UDD objects turned into handles, or `a` itself when it holds none.
    static zqArray* convertUDDToHandles(zqArray* a);
    // The array with older handle references replaced by the objects they stand for, or `a`.
    static zqArray* replaceUDDHandles(zqArray* a);
};

}  // namespace gqutils

namespace host {
// While on, both operations answer a new deep copy of the array (which the caller frees), as they
// do for an array that holds objects to convert.
void setUDDConversionsCopy(bool copy);
struct UDDConversion {
    std::string operation;  // "convertUDDToHandles" or "replaceUDDHandles"
    const zqArray* array;
};
Recorder<UDDConversion>& uddConversions();
}  // namespace host
