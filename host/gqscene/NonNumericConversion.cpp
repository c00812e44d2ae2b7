// The graphics core's numeric / non-numeric conversion of channel data.
#include "host/gqscene/NonNumericConversion.h"

#include <mutex>

#include "host/util/TestReset.h"

namespace {

// Holds a replaceable function for each direction of the conversion, both guarded by one mutex.
// Each conversion records its call, fetches the installed function and runs it if there is one;
// otherwise it gives the host's own answer without changing the data.
struct Installed {
    std::mutex mutex;
    gq_nonnum_utils::Conversion makeNumeric;
    gq_nonnum_utils::Conversion makeNonNumeric;
};

Installed& installed() {
    static Installed i;
    return i;
}

// Returns a copy, so the caller runs the function after the lock is released. A replacement may
// thus install or reset conversions itself without deadlocking.
gq_nonnum_utils::Conversion current(gq_nonnum_utils::Conversion Installed::*which) {
    Installed& i = installed();
    std::lock_guard lock(i.mutex);
    return i.*which;
}

const host::TestReset kReset{&host::resetNonNumericConversions};

}  // namespace

namespace gq_nonnum_utils {

bool makeNumeric(tlox::COSInterfacePtr object, int dimension, graphics::datatype::AnyData& data) {
    host::nonNumericCalls().record({"makeNumeric", dimension});
    if (const Conversion replaced = current(&Installed::makeNumeric))
        return replaced(std::move(object), dimension, data);
    // The null test comes first, so data without an array answers false and zqIsNumeric is not
    // reached.
    const zqArray* a = data.getPtr();
    return a && zqIsNumeric(a);
}

bool makeNonNumeric(tlox::COSInterfacePtr object, int dimension, graphics::datatype::AnyData& data) {
    host::nonNumericCalls().record({"makeNonNumeric", dimension});
    if (const Conversion replaced = current(&Installed::makeNonNumeric))
        return replaced(std::move(object), dimension, data);
    return false;
}

}  // namespace gq_nonnum_utils

namespace host {

Recorder<NonNumericCall>& nonNumericCalls() {
    static Recorder<NonNumericCall> r;
    return r;
}

void setMakeNumeric(gq_nonnum_utils::Conversion conversion) {
    Installed& i = installed();
    std::lock_guard lock(i.mutex);
    i.makeNumeric = std::move(conversion);
}

void setMakeNonNumeric(gq_nonnum_utils::Conversion conversion) {
    Installed& i = installed();
    std::lock_guard lock(i.mutex);
    i.makeNonNumeric = std::move(conversion);
}

// A null pointer makes an empty function, which the conversions take as not replaced. Each setter
// locks for itself, so the mutex must not be held here, and another thread can see one direction
// reset before the other.
void resetNonNumericConversions() {
    setMakeNumeric(nullptr);
    setMakeNonNumeric(nullptr);
}

}  // namespace host
