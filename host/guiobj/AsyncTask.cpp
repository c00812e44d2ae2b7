// The GUI object library's task service.
#include "host/guiobj/AsyncTask.h"

#include <algorithm>
#include <atomic>
#include <boost/asio/post.hpp>
#include <boost/asio/thread_pool.hpp>
#include <chrono>
#include <mutex>
#include <thread>

#include "host/util/TestReset.h"
#include "host/zq/zqErrors.h"

namespace gui_objects::asynctask {
namespace {

// A small pool: the tasks are memory-bound reductions, so more threads than this only compete
// for the same memory bandwidth.
std::size_t poolThreadCount() {
    return std::clamp<std::size_t>(std::thread::hardware_concurrency(), 2, 8);
}

class Service {
  public:
    Service() = default;
    Service(const Service&) = delete;
    Service& operator=(const Service&) = delete;
    ~Service() { drain(); }

    void post(std::packaged_task<void()> job) {
        std::lock_guard lock(mutex_);
        if (!pool_) pool_ = std::make_unique<boost::asio::thread_pool>(poolThreadCount());
        boost::asio::post(*pool_, std::move(job));
    }

    // The pool is taken out under the lock and joined outside it, so that a task that starts
    // further tasks while the pool drains does not deadlock; those go to a fresh pool.
    void drain() {
        std::unique_ptr<boost::asio::thread_pool> pool;
        {
            std::lock_guard lock(mutex_);
            pool.swap(pool_);
        }
        if (pool) pool->join();
    }

    void setObserver(StartObserver observer) {
        std::lock_guard lock(mutex_);
        observer_ = std::move(observer);
    }
    StartObserver observer() const {
        std::lock_guard lock(mutex_);
        return observer_;
    }

    std::atomic<bool> synchronous{false};

  private:
    mutable std::mutex mutex_;
    std::unique_ptr<boost::asio::thread_pool> pool_;
    StartObserver observer_;
};

Service& service() {
    static Service s;
    return s;
}

// Registered at load, so it runs before any recorder forgets: a task still running records first.
const host::TestReset kReset{&resetForTest};

}  // namespace

Task::~Task() = default;

bool TaskFuture::isReady() const {
    return done_.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

std::shared_ptr<TaskFuture> run(std::shared_ptr<Task> task) {
    if (!task) zq::raise("VEXTAL:gq", "InvalidTask");
    std::packaged_task<void()> job([task] { task->run(); });
    auto future = std::make_shared<TaskFuture>(task, job.get_future().share());
    if (const StartObserver observe = service().observer()) observe(task);
    if (isSynchronous())
        job();
    else
        service().post(std::move(job));
    return future;
}

void setSynchronous(bool on) {
    service().synchronous.store(on);
}

bool isSynchronous() {
    return service().synchronous.load();
}

void drain() {
    service().drain();
}

void setStartObserver(StartObserver observer) {
    service().setObserver(std::move(observer));
}

void resetForTest() {
    drain();
    setSynchronous(false);
    setStartObserver({});
}

}  // namespace gui_objects::asynctask
