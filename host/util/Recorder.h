// A thread-safe list of what a host service was asked to do, for drivers to inspect; a fresh
// test finds it empty (host::resetForTest).
#pragma once

#include <mutex>
#include <vector>

#include "host/util/TestReset.h"

namespace host {

template <class T>
class Recorder {
public:
    void record(T item) {
        std::lock_guard lock(mutex_);
        items_.push_back(std::move(item));
    }
    std::vector<T> items() const {
        std::lock_guard lock(mutex_);
        return items_;
    }
    std::size_t size() const {
        std::lock_guard lock(mutex_);
        return items_.size();
    }
    void clear() {
        std::lock_guard lock(mutex_);
        items_.clear();
    }

private:
    mutable std::mutex mutex_;
    std::vector<T> items_;
    TestReset reset_{[this] { clear(); }};  // last: unregistered before the items go
};

}  // namespace host
