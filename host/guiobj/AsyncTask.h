// The GUI object library's task service: work that the graphics system hands off its update
// thread runs on a small Boost.Asio thread pool, or inline in the synchronous mode that tests
// and benchmarks switch on for deterministic runs.
//
// Ownership: `run` takes a shared hold on the task. A task owns (shares) everything it reads,
// so whoever started it may empty, refill or delete its own data meanwhile. The returned future
// shares the task too: the task's results live in it until the last holder of the future lets go.
#pragma once

#include <functional>
#include <future>
#include <memory>

namespace gui_objects::asynctask {

// One piece of work. `run` is called once, on a pool thread or (synchronous mode) on the caller's.
class Task {
  public:
    Task() = default;
    Task(const Task&) = delete;  // a task is shared, never copied
    Task& operator=(const Task&) = delete;
    virtual ~Task();
    virtual void run() = 0;
};

// The shared future of one task: readers wait for it and then read the task's results.
class TaskFuture {
  public:
    TaskFuture(std::shared_ptr<Task> task, std::shared_future<void> done)
        : task_(std::move(task)), done_(std::move(done)) {}
    TaskFuture(const TaskFuture&) = delete;  // shared through std::shared_ptr
    TaskFuture& operator=(const TaskFuture&) = delete;

    bool isReady() const;
    // Blocks until the task has run.
    void wait() const { done_.wait(); }
    // The finished task; waits first, and rethrows what the task's run threw.
    Task& get() const {
        done_.get();
        return *task_;
    }

  private:
    std::shared_ptr<Task> task_;
    std::shared_future<void> done_;
};

// Starts the task and returns its future; never waits for it (except in synchronous mode, where
// the task has run when `run` returns). A null task raises "VEXTAL:gq:InvalidTask".
std::shared_ptr<TaskFuture> run(std::shared_ptr<Task> task);

// Synchronous mode: every task runs inside `run`, on the caller's thread. Off by default.
void setSynchronous(bool on);
bool isSynchronous();

// Waits until every task handed to the pool so far has run; the pool's threads end with it and
// the next task starts a new pool.
void drain();

// Drivers may watch the tasks as they start (on the thread that calls `run`); an empty function
// stops watching.
using StartObserver = std::function<void(const std::shared_ptr<Task>&)>;
void setStartObserver(StartObserver observer);

// Fresh service state between tests: drains the pool, leaves synchronous mode and stops watching.
void resetForTest();

}  // namespace gui_objects::asynctask
