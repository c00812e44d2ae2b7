// Array-data providers: the way a running task's results reach the values that scene primitives
// hold. A provider asked for its array waits for the task, reads the array out of the finished
// task with its getter once and keeps it; starting the task and making the provider never wait.
#pragma once

#include <functional>
#include <memory>
#include <mutex>

#include "host/guiobj/AsyncTask.h"
#include "host/zq/matrix.h"

namespace gui_objects {

class ArrayDataProvider {
  public:
    // Reads the result array out of a finished task; a task of the wrong kind raises.
    using Getter = std::function<matrix::unique_array(asynctask::Task&)>;

    ArrayDataProvider(std::shared_ptr<asynctask::TaskFuture> future, Getter getter)
        : future_(std::move(future)), getter_(std::move(getter)) {}
    ArrayDataProvider(const ArrayDataProvider&) = delete;  // shared through std::shared_ptr
    ArrayDataProvider& operator=(const ArrayDataProvider&) = delete;

    // True once the task has run: asking for the array then does not wait.
    bool isReady() const { return future_->isReady(); }
    // The provider's array (it keeps it); waits for the task the first time. What the task or
    // the getter threw is thrown again on every call.
    const zqArray* getArray();

  private:
    std::shared_ptr<asynctask::TaskFuture> future_;
    Getter getter_;
    std::mutex mutex_;
    matrix::unique_array array_;
};

namespace asyncdataprovider {

// A provider of the array that `getter` reads from the task behind `future`.
std::shared_ptr<ArrayDataProvider> create_from_running_task(std::shared_ptr<asynctask::TaskFuture> future,
                                                            ArrayDataProvider::Getter getter);

}  // namespace asyncdataprovider
}  // namespace gui_objects
