// The function-scope trace: records, severities, indentation pairing and the " [throw]" mark.
#include "chart/framework/FunctionTraceScope.h"

#include <gtest/gtest.h>

namespace {

using foundation::log::diagnostic_logger;

constexpr const char* kSignature = "void __cdecl graphics::mixin::Chartable::Setup(class tlox::COSInterfacePtr)";

// Each test gets its own logger and capture, so flags and indentation set by one test do not carry
// over to the next.
struct TraceFixture : ::testing::Test {
    diagnostic_logger logger{"test::Traced::gqclassgen"};
    host::LogCapture capture;

    // The scope is a local made before the throw, so with `throws` true its destructor runs while
    // the exception is leaving the function.
    void traced(bool throws) {
        chart::FunctionTraceScope scope(logger, kSignature, "chart/mixins/ChartableMixin", 42);
        if (throws) throw std::runtime_error("fails");
    }
    std::vector<host::LogRecord> records() const {
        // Keeps the captured order and leaves out other channels, so the tests can address entry
        // and exit by index.
        std::vector<host::LogRecord> mine;
        for (auto& r : capture.records())
            if (r.channel == logger.channel()) mine.push_back(r);
        return mine;
    }
};

TEST_F(TraceFixture, OffWritesNothingAndLeavesIndentation) {
    {
        chart::FunctionTraceScope scope(logger, kSignature, "path", 1);
        // The exit must follow the choice made at entry. Otherwise it would write a record without
        // a partner and take the level from 0 to -1.
        logger.setFlags(foundation::log::kTraceFlag);  // switched on inside: the scope stays off
    }
    EXPECT_TRUE(records().empty());
    EXPECT_EQ(logger.indentation().level(), 0);
}

TEST_F(TraceFixture, OnWritesEntryAndExitAtOneIndentation) {
    logger.setFlags(foundation::log::kTraceFlag);
    traced(false);
    auto r = records();
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(r[0].severity, 32);
    EXPECT_EQ(r[1].severity, 64);
    EXPECT_EQ(r[0].message, kSignature);
    EXPECT_EQ(r[1].message, kSignature);
    EXPECT_EQ(r[0].indent, r[1].indent);
    EXPECT_EQ(logger.indentation().level(), 0);
}

TEST_F(TraceFixture, NestedScopeIsOneLevelDeeper) {
    logger.setFlags(foundation::log::kTraceFlag);
    {
        // The four records are outer entry, inner entry, inner exit and outer exit, hence indents
        // n, n + 1, n + 1, n.
        chart::FunctionTraceScope outer(logger, "outer", "path", 1);
        traced(false);
    }
    auto r = records();
    ASSERT_EQ(r.size(), 4u);
    EXPECT_EQ(r[1].indent, r[0].indent + 1);
    EXPECT_EQ(r[2].indent, r[1].indent);
    EXPECT_EQ(r[3].indent, r[0].indent);
}

TEST_F(TraceFixture, ExitByExceptionIsMarked) {
    logger.setFlags(foundation::log::kTraceFlag);
    EXPECT_THROW(traced(true), std::runtime_error);
    auto r = records();
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(r[0].message, kSignature);
    // Only the exit record carries the mark; the entry was written before the throw.
    EXPECT_EQ(r[1].message, std::string(kSignature) + " [throw]");
}

// A scope opened during unwinding (in a destructor) is not marked unless a further exception
// is in flight inside it.
struct TracesInDestructor {
    TraceFixture* fixture;
    // Runs while "outer" is in flight, and that exception is there both when the scope opens and
    // when it closes. A check for just any exception in flight would mark this exit wrongly.
    ~TracesInDestructor() { fixture->traced(false); }
};

TEST_F(TraceFixture, ScopeOpenedDuringUnwindingIsNotMarked) {
    logger.setFlags(foundation::log::kTraceFlag);
    try {
        // Must be built before the throw, so that unwinding destroys it.
        TracesInDestructor t{this};
        throw std::runtime_error("outer");
    } catch (const std::runtime_error&) {
    }
    auto r = records();
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(r[1].message, kSignature);
}

TEST_F(TraceFixture, SwitchedOffInsideStillClosesAndUnindents) {
    logger.setFlags(foundation::log::kTraceFlag);
    {
        chart::FunctionTraceScope scope(logger, kSignature, "path", 1);
        // The scope opened with tracing on, so its exit is still written and the level returns to
        // 0.
        logger.setFlags(0);
    }
    EXPECT_EQ(records().size(), 2u);
    EXPECT_EQ(logger.indentation().level(), 0);
}

TEST_F(TraceFixture, CoreDisabledWritesNothingButIndentationPairs) {
    logger.setFlags(foundation::log::kTraceFlag);
    // The logging core is shared by the whole process, so it is enabled again below before the
    // checks.
    boost::log::core::get()->set_logging_enabled(false);
    // Starts at -1, so the expected 1 can only come from the read inside the scope.
    int inside = -1;
    {
        chart::FunctionTraceScope scope(logger, kSignature, "path", 1);
        inside = logger.indentation().level();
    }
    boost::log::core::get()->set_logging_enabled(true);
    EXPECT_TRUE(records().empty());
    EXPECT_EQ(inside, 1);
    EXPECT_EQ(logger.indentation().level(), 0);
}

}  // namespace
