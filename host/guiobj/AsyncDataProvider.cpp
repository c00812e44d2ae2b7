// Array-data providers over running tasks.
#include "host/guiobj/AsyncDataProvider.h"

#include "host/zq/zqErrors.h"

namespace gui_objects {

// Waits for the task with the mutex held, so callers that arrive meanwhile queue and then find the
// stored array. If the task or the getter throws, `array_` stays null and the next call asks both
// again.
const zqArray* ArrayDataProvider::getArray() {
    std::lock_guard lock(mutex_);
    if (!array_) array_ = getter_(future_->get());
    return array_.get();
}

namespace asyncdataprovider {

std::shared_ptr<ArrayDataProvider> create_from_running_task(std::shared_ptr<asynctask::TaskFuture> future,
                                                            ArrayDataProvider::Getter getter) {
    if (!future || !getter) zq::raise("VEXTAL:gq", "InvalidTask");
    return std::make_shared<ArrayDataProvider>(std::move(future), std::move(getter));
}

}  // namespace asyncdataprovider
}  // namespace gui_objects
