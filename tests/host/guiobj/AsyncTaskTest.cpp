// The task service and its array-data providers: synchronous mode, the pool (these tests run
// under ThreadSanitizer too: their suite names say Concurrency), and tasks that own their inputs.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <thread>

#include "host/gqdatatypes/GraphicsDatatypes.h"
#include "host/guiobj/AsyncDataProvider.h"
#include "tests/host/gqscene/LineLODSupport.h"
#include "tests/support/MessageIdAssertions.h"

namespace {

namespace asynctask = gui_objects::asynctask;
using gui_objects::asyncdataprovider::create_from_running_task;

// A task that waits for its gate, then makes a scalar 42 (or throws).
struct GatedTask : asynctask::Task {
    // A default-constructed shared_future is not valid, so a task made without arguments has no
    // gate and runs straight through.
    explicit GatedTask(std::shared_future<void> g = {}, bool fail = false)
        : gate(std::move(g)), fails(fail) {}
    void run() override {
        // Waiting on an invalid future is undefined behaviour, so the validity check is what makes
        // the gate optional.
        if (gate.valid()) gate.wait();
        // Stored before the possible throw, so the thread is recorded for failing tasks too. The
        // tests read it only after the future is ready or the provider has waited, so the read
        // cannot race with this write.
        ranOn = std::this_thread::get_id();
        if (fails) throw std::runtime_error("task failed");
        result.reset(zqCreateDoubleScalar(42));
    }
    std::shared_future<void> gate;
    bool fails;
    std::thread::id ranOn;
    matrix::unique_array result;
};

// The getter handed to the providers. The reference cast throws std::bad_cast for another kind of
// task, and the caller owns the returned array while the task keeps its own.
matrix::unique_array gatedResult(asynctask::Task& task) {
    return matrix::unique_array(zqCreateSharedDataCopy(dynamic_cast<GatedTask&>(task).result.get()));
}

class TaskService : public ::testing::Test {
  protected:
    // The gate test picks no mode itself and counts on this reset to leave the pool on: in
    // synchronous mode its run() would block on a gate that is opened only further down.
    void SetUp() override { asynctask::resetForTest(); }
    void TearDown() override { asynctask::resetForTest(); }
};
using TaskServiceConcurrency = TaskService;

TEST_F(TaskService, SynchronousModeRunsEachTaskInsideRunAndDriversSeeItStart) {
    asynctask::setSynchronous(true);
    std::vector<std::shared_ptr<asynctask::Task>> started;
    // The observer captures the local vector by reference, so it may be called only while this
    // test's body is running.
    asynctask::setStartObserver([&](const std::shared_ptr<asynctask::Task>& t) { started.push_back(t); });
    // The task has no gate on purpose: a synchronous run() waits inside the call, so nobody could
    // open a gate afterwards.
    const auto task = std::make_shared<GatedTask>();
    const auto future = asynctask::run(task);
    EXPECT_TRUE(future->isReady());
    EXPECT_EQ(task->ranOn, std::this_thread::get_id());
    // The future answers the task object itself, not its result, so the addresses are compared.
    EXPECT_EQ(&future->get(), task.get());
    ASSERT_EQ(started.size(), 1u);
    EXPECT_EQ(started[0], task);
}

TEST_F(TaskService, RefusesMissingTasksAndGetters) {
    EXPECT_MSGID(asynctask::run(nullptr), "VEXTAL:gq:InvalidTask");
    asynctask::setSynchronous(true);
    // A valid future is needed here so that the last check fails for its empty getter alone.
    const auto future = asynctask::run(std::make_shared<GatedTask>());
    EXPECT_MSGID(create_from_running_task(nullptr, &gatedResult), "VEXTAL:gq:InvalidTask");
    EXPECT_MSGID(create_from_running_task(future, {}), "VEXTAL:gq:InvalidTask");
}

TEST_F(TaskServiceConcurrency, PoolRunsTasksElsewhereAndProvidersWaitForThem) {
    std::promise<void> open;
    // get_future() may be called only once per promise; share() turns its result into the copyable
    // form the task stores.
    const auto task = std::make_shared<GatedTask>(open.get_future().share());
    const auto future = asynctask::run(task);  // returns while the task waits at its gate
    const auto provider = create_from_running_task(future, &gatedResult);
    // This cannot be a matter of timing: the promise is set only by the opener thread, which does
    // not exist yet.
    EXPECT_FALSE(provider->isReady());
    // getArray() blocks this thread, so another one has to open the gate. The sleep makes it
    // likely that getArray() is already waiting by then, but the result does not depend on it.
    std::thread opener([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        open.set_value();
    });
    const zqArray* result = provider->getArray();  // waits
    // Joined before the first ASSERT: a fatal failure returns from the test, and destroying a
    // thread that is still joinable ends the process.
    opener.join();
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(zqGetScalar(result), 42);
    EXPECT_EQ(provider->getArray(), result);  // read once, kept
    EXPECT_NE(task->ranOn, std::this_thread::get_id());
}

TEST_F(TaskServiceConcurrency, ProvidersRethrowWhatTheTaskThrew) {
    // The provider is created without an error even though the task fails; the exception surfaces
    // at the read. The second read must throw again, so the failure is kept and not used up by the
    // first.
    const auto provider = create_from_running_task(
        asynctask::run(std::make_shared<GatedTask>(std::shared_future<void>{}, true)), &gatedResult);
    EXPECT_THROW(provider->getArray(), std::runtime_error);
    EXPECT_THROW(provider->getArray(), std::runtime_error);
}

TEST_F(TaskServiceConcurrency, DrainWaitsForEveryTaskAndThePoolStartsAgain) {
    // Atomic because pool threads may increment it at the same time. The tasks hold a reference to
    // this local, so each must finish before the test returns.
    std::atomic<int> done{0};
    struct Counting : asynctask::Task {
        explicit Counting(std::atomic<int>& d) : done(d) {}
        void run() override {
            // The short sleep makes it likely that tasks are still queued or running when drain()
            // is called, so a drain that returned early would show a count below 40.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            ++done;
        }
        std::atomic<int>& done;
    };
    for (int k = 0; k < 40; ++k) asynctask::run(std::make_shared<Counting>(done));
    asynctask::drain();
    EXPECT_EQ(done.load(), 40);
    // Run after the drain, this one shows that the pool takes work again. The wait is needed
    // before the count is read: 40 + 1 = 41.
    asynctask::run(std::make_shared<Counting>(done))->wait();
    EXPECT_EQ(done.load(), 41);
}

// Many line tasks over arrays, a mask and indices that the starter frees at once: each task
// reads its own shares, and every result matches the synchronous one.
TEST_F(TaskServiceConcurrency, LineTasksOwnTheirInputs) {
    std::vector<double> y(50000);
    // The samples cover 0 to 49.999 radians, just under eight periods of the sine.
    for (std::size_t i = 0; i < y.size(); ++i) y[i] = std::sin(0.001 * static_cast<double>(i));
    const auto argsFor = [&](int k) {
        lod_test::LineArgs args;
        args.y = lod_test::rowOf(y);
        // x is the same sine as y, so it goes back and forth instead of rising steadily.
        args.x = lod_test::rowOf(y);
        args.indices = lod_test::rowOf({1, 2, 3});
        // The scales run from 0.5 to 7.5, so no two tasks have the same input and a mix-up between
        // tasks can show.
        args.scale = 0.5 + k;
        return args;
    };
    // The reference results are made first, in synchronous mode, and the same eight inputs are
    // then built again for the pool.
    asynctask::setSynchronous(true);
    std::vector<lod_test::LineResult> expected;
    for (int k = 0; k < 8; ++k) {
        lod_test::LineArgs args = argsFor(k);
        expected.push_back(lod_test::reduce(args));
    }
    asynctask::setSynchronous(false);
    std::vector<std::shared_ptr<gui_objects::ArrayDataProvider>> vertices, strips, markers;
    for (int k = 0; k < 8; ++k) {
        // Declared outside the inner block so that the future outlives the arguments it was
        // started from.
        std::shared_ptr<asynctask::TaskFuture> future;
        {
            lod_test::LineArgs args = argsFor(k);
            future = asynctask::run(args.task());
        }  // the starter's arrays go here, while the task may still run
        // Three providers share one future, each with a getter for a different part of the same
        // task's result.
        vertices.push_back(create_from_running_task(future, gq::LineVertexDataGetter{}));
        strips.push_back(create_from_running_task(future, gq::LineStripDataGetter{}));
        markers.push_back(create_from_running_task(future, gq::MarkerVertexDataGetter{}));
    }
    // Reading starts only after all eight tasks were handed over, so they can overlap; each
    // getArray() waits for its own task if needed.
    for (int k = 0; k < 8; ++k) {
        EXPECT_EQ(lod_test::pointsOf(vertices[k]->getArray()), expected[k].vertices);
        EXPECT_EQ(lod_test::startsOf(strips[k]->getArray()), expected[k].strips);
        EXPECT_EQ(lod_test::pointsOf(markers[k]->getArray()), expected[k].markers);
    }
}

// A value that holds a provider: copies share it without waiting; the first read waits.
TEST_F(TaskServiceConcurrency, DataValuesTakeTheirArrayFromTheProviderWhenRead) {
    std::promise<void> open;
    const auto future = asynctask::run(std::make_shared<GatedTask>(open.get_future().share()));
    graphics::datatype::VectorData value;
    value.setDataProvider(create_from_running_task(future, &gatedResult));
    const graphics::datatype::VectorData copy = value;  // does not wait
    EXPECT_TRUE(copy == value);                         // the same provider: equal, no wait
    EXPECT_FALSE(future->isReady());
    // The gate is opened by this same thread, so if the copy or the comparison above had waited,
    // the test would hang here rather than fail.
    open.set_value();
    ASSERT_NE(copy.getPtr(), nullptr);
    EXPECT_EQ(zqGetScalar(copy.getPtr()), 42);
    // The read dropped the provider from the copy only; the other value still has to fetch the
    // array through its own hold on it.
    EXPECT_EQ(copy.getDataProvider(), nullptr);  // taken
    EXPECT_TRUE(value.hasFinite());
    EXPECT_EQ(zqGetData(value.getPtr()), zqGetData(copy.getPtr()));  // one result, shared
}

}  // namespace
