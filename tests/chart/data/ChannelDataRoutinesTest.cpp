// The channel-data routines: the store, the cache fill and the value fill with converters that
// answer true, false or raise, and the cast to the host's data primitive.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

#include "chart/data/ChannelDataRoutines.h"
#include "host/gqscene/WorldClasses.h"
#include "host/tlox/COSClient.h"
#include "host/tlox/ObjectManager.h"
#include "host/tlox/ScriptClass.h"
#include "tests/support/DataValues.h"
#include "tests/support/HostFixture.h"

namespace testing_support {
namespace {

using namespace ::chart::data;

// A converter that records its calls and either answers, answers after doubling the values (the
// "converted" form), or raises.
struct FakeConverter {
    enum Kind { yes, no, doubling, raising };
    Kind kind = yes;
    std::vector<std::string> calls;  // "<dimension>:<data described>"

    // The returned function keeps a pointer to this fake, so the fake must outlive it. It reads
    // kind when called, not when made.
    Converter get() {
        return [this](tlox::COSInterfacePtr, int dimension, AnyData& data) {
            // Recorded before the kind is acted on, so a raising call still counts and the text
            // shows the value as it came in, not the doubled one.
            calls.push_back(std::to_string(dimension) + ":" + describe(data));
            if (kind == raising) throw std::runtime_error("conversion failed");
            if (kind == doubling) {
                // Builds a new array of the same shape and assigns it to data, instead of writing
                // into the array that data held.
                std::vector<double> v(zqGetNumberOfElements(data.getPtr()));
                for (std::size_t k = 0; k < v.size(); ++k) v[k] = 2 * zqGetPr(data.getPtr())[k];
                data = doubles(zqGetM(data.getPtr()), zqGetN(data.getPtr()), v);
            }
            // Both yes and doubling answer true; they differ only in whether data was replaced
            // first.
            return kind != no;
        };
    }
};

AnyData text(const char* t) {
    matrix::unique_array a(zqCreateString(t));
    return AnyData(a.get());
}

// googletest makes a new fixture object for each test, so every test starts with no array in data,
// no cache and a converter that answers true.
class ChannelData : public HostFixture {
  protected:
    FakeConverter convert;
    AnyData data;
    VectorData cache;
};

TEST_F(ChannelData, Store) {
    struct Case {
        const char* label;
        AnyData value;
        FakeConverter::Kind kind;
        VectorData previousCache;
        const char* data;
        const char* cache;
        std::size_t calls;
    };
    // The 9 is a marker: a case that ends with it left the cache alone, and one that ends with
    // something else overwrote it.
    const VectorData previous(doubles(1, 1, {9}).getPtr());
    // With no array, data and cache both become an empty row without a converter call. When the
    // converter doubles {1, 2}, the converted {2, 4} is what gets stored in both places, not the
    // original. When it answers false, the text is still stored but the cache keeps its 9.
    const Case cases[] = {
        {"no array", AnyData(), FakeConverter::yes, previous, "1x0 double:", "1x0 double:", 0},
        {"numeric, true", doubles(1, 2, {1, 2}), FakeConverter::yes, previous, "1x2 double:1,2",
         "1x2 double:1,2", 1},
        {"converted, true", doubles(1, 2, {1, 2}), FakeConverter::doubling, previous, "1x2 double:2,4",
         "1x2 double:2,4", 1},
        {"false", text("ab"), FakeConverter::no, previous, "1x2 char", "1x1 double:9", 1},
    };
    for (const Case& c : cases) {
        // Replacing the whole fake also clears the recorded calls, so each count belongs to one
        // case.
        convert = FakeConverter{c.kind, {}};
        cache = c.previousCache;
        storeDataAndNumericCache(nullptr, c.value, 1, data, cache, convert.get());
        EXPECT_EQ(describe(data), c.data) << c.label;
        EXPECT_EQ(describe(cache), c.cache) << c.label;
        EXPECT_EQ(convert.calls.size(), c.calls) << c.label;
        for (const std::string& call : convert.calls) EXPECT_EQ(call.substr(0, 2), "1:") << c.label;
    }
    // A store whose conversion failed leaves the previous cache for the next cache read.
    convert.kind = FakeConverter::yes;
    // Continues from the last case, where data is the text "ab" and the cache is still 9. A cache
    // that exists is returned as it is, so the call count stays at the 1 made by the store.
    EXPECT_EQ(fillNumericDataCache(nullptr, 1, data, cache, convert.get()).as<VectorData>(), &cache);
    EXPECT_EQ(describe(cache), "1x1 double:9");
    EXPECT_EQ(convert.calls.size(), 1u);
}

TEST_F(ChannelData, StoreWhoseConverterRaisesChangesNothing) {
    data = doubles(1, 1, {1});
    cache = VectorData(doubles(1, 1, {2}).getPtr());
    convert.kind = FakeConverter::raising;
    // Both old values survive, so the converter has to run before either data or cache is written.
    EXPECT_THROW(storeDataAndNumericCache(nullptr, doubles(1, 1, {5}), 0, data, cache, convert.get()),
                 std::runtime_error);
    EXPECT_EQ(describe(data), "1x1 double:1");
    EXPECT_EQ(describe(cache), "1x1 double:2");
    // The assignment inside the argument list empties the cache before the call and passes the
    // same variable on, which forces the fill to use the converter. When that raises, the cache
    // stays unset.
    EXPECT_THROW(fillNumericDataCache(nullptr, 0, data, cache = VectorData(), convert.get()),
                 std::runtime_error);
    EXPECT_EQ(describe(cache), "none");
    EXPECT_EQ(describe(data), "1x1 double:1");
}

TEST_F(ChannelData, FillNumericCache) {
    struct Case {
        const char* label;
        AnyData data;
        VectorData cache;
        FakeConverter::Kind kind;
        const char* expected;
        std::size_t calls;
    };
    // An empty 0x0 cache counts as computed and is kept, although data holds a 3; only a cache
    // with no array is filled. A refused conversion leaves it unset after one call.
    const Case cases[] = {
        {"computed empty cache kept", doubles(1, 1, {3}), VectorData(doubles(0, 0, {}).getPtr()),
         FakeConverter::yes, "0x0 double:", 0},
        {"no cache, no data", AnyData(), VectorData(), FakeConverter::yes, "1x0 double:", 0},
        {"converted copy", doubles(1, 2, {1, 2}), VectorData(), FakeConverter::doubling, "1x2 double:2,4", 1},
        {"conversion refused", text("x"), VectorData(), FakeConverter::no, "none", 1},
    };
    for (const Case& c : cases) {
        convert = FakeConverter{c.kind, {}};
        data = c.data;
        cache = c.cache;
        // Taken before the fill because the converter may replace the value it is given: in the
        // doubling case the cache becomes {2, 4} while data must still read {1, 2}.
        const std::string before = describe(data);
        fillNumericDataCache(nullptr, 2, data, cache, convert.get());
        EXPECT_EQ(describe(cache), c.expected) << c.label;
        EXPECT_EQ(describe(data), before) << c.label;  // the stored value never changes here
        EXPECT_EQ(convert.calls.size(), c.calls) << c.label;
    }
}

TEST_F(ChannelData, FillNonNumericValue) {
    struct Case {
        const char* label;
        AnyData data;
        const char* expected;
        std::vector<std::string> calls;
    };
    // The recorded call shows what the converter was given and the expected text what it left
    // behind, so 4 is recorded and 8 remains. With no array, the empty row is put in place first
    // and then converted like other numeric data.
    const Case cases[] = {
        {"no array: an empty row, then converted", AnyData(), "1x0 double:", {"0:1x0 double:"}},
        {"numeric: converted in place", doubles(1, 1, {4}), "1x1 double:8", {"0:1x1 double:4"}},
        {"non-numeric: left alone", text("a"), "1x1 char", {}},
    };
    for (const Case& c : cases) {
        convert = FakeConverter{FakeConverter::doubling, {}};
        data = c.data;
        // The result points at the caller's own variable, not at a copy.
        EXPECT_EQ(fillNonNumericData(nullptr, 0, data, convert.get()).as<AnyData>(), &data);
        EXPECT_EQ(describe(data), c.expected) << c.label;
        EXPECT_EQ(convert.calls, c.calls) << c.label;
    }
}

// An empty Converter throws std::bad_function_call when invoked, so each call that does not throw
// proves a path that skips the converter: a cache already present, text data, and a store of no
// array. Storing a number does reach it.
TEST_F(ChannelData, EmptyConverterRaisesOnlyWhenCalled) {
    cache = VectorData(doubles(1, 1, {1}).getPtr());
    EXPECT_NO_THROW(fillNumericDataCache(nullptr, 0, data, cache, Converter()));
    data = text("t");
    EXPECT_NO_THROW(fillNonNumericData(nullptr, 0, data, Converter()));
    EXPECT_NO_THROW(storeDataAndNumericCache(nullptr, AnyData(), 0, data, cache, Converter()));
    EXPECT_THROW(storeDataAndNumericCache(nullptr, doubles(1, 1, {1}), 0, data, cache, Converter()),
                 std::bad_function_call);
}

TEST_F(ChannelData, ConverterGetsTheObject) {
    const tlox::COSInterfacePtr node = gq::createSceneNode("SceneNode");
    tlox::COSInterface* seen = nullptr;
    // The object goes in as a raw pointer and reaches the converter as a COSInterfacePtr;
    // comparing addresses shows it is the same object.
    storeDataAndNumericCache(node.get(), doubles(1, 1, {1}), 0, data, cache,
                             [&](tlox::COSInterfacePtr o, int, AnyData&) {
                                 seen = o.get();
                                 return true;
                             });
    EXPECT_EQ(seen, node.get());
}

TEST_F(ChannelData, EmptyDoubleRow) {
    const matrix::unique_array row = createEmptyDoubleRow();
    EXPECT_EQ(describe(row.get()), "1x0 double:");
    EXPECT_FALSE(zqIsComplex(row.get()));
}

TEST_F(ChannelData, AsDataObject) {
    // The result is discarded; the call is made for the class itself, which DataChart then names
    // as its base.
    graphics::primitive::Data::getClassInstance();
    tlox::COSClass* dataChart =
        host::defineScriptClass({"demo", "DataChart", {graphics::primitive::kDataClass}, {}, {}});
    matrix::unique_array made(omConstructObjectWithClient(dataChart, 0, nullptr, COSGetPublicClient()));
    const tlox::COSInterfacePtr object = omGetArrayElement(made.get(), 0);
    EXPECT_NE(asDataObject(object), nullptr);
    EXPECT_EQ(asDataObject(tlox::COSInterfacePtr()), nullptr);
    EXPECT_EQ(asDataObject(gq::createSceneNode("Group")), nullptr);
    // The two state flags are tried one at a time on the same object. With only the first set the
    // cast gives null; with only the second it still finds the object.
    static_cast<tlox::COSObject*>(object.get())->setStateFlags(true, false);
    EXPECT_EQ(asDataObject(object), nullptr);
    static_cast<tlox::COSObject*>(object.get())->setStateFlags(false, true);  // going, not gone
    EXPECT_NE(asDataObject(object), nullptr);
    // Comes last, right after a cast of the same object that succeeded, so the null can only be
    // due to the cleared context.
    host::Context::clearCurrent();  // no class to be had
    EXPECT_EQ(asDataObject(object), nullptr);
}

}  // namespace
}  // namespace testing_support
