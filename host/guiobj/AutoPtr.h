// The GUI object library's owning pointer for host arrays that it hands out.
#pragma once

#include <memory>

#include "host/zq/zqArray.h"

namespace gui_objects {

struct ZqArrayDtor {
    static void destroy(zqArray* a) noexcept { zqDestroyArray(a); }
    void operator()(zqArray* a) const noexcept { destroy(a); }
};

template <class T, class Dtor>
using AutoPtr = std::unique_ptr<T, Dtor>;

}  // namespace gui_objects
