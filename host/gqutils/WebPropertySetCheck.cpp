// The web property checks.
#include "host/gqutils/WebPropertySetCheck.h"

#include "host/util/TestReset.h"

namespace {

// A check that accepts everything and records the name it was asked about in `names`.
gqutils::CheckWebPropertySetSupport recordingCheck(host::Recorder<std::string>& names) {
    // The recorder is captured by reference, so it must outlive each copy of the check; the
    // callers here pass function-local statics.
    return [&names](tlox::COSInterfacePtr, std::string name, tlox::COSValue) { names.record(std::move(name)); };
}

gqutils::CheckWebPropertySetSupport& installed() {
    // The recorder is built while this initialiser runs, so it is complete before the check exists
    // and is destroyed after it.
    static gqutils::CheckWebPropertySetSupport check = recordingCheck(host::webPropertySetChecks());
    return check;
}

gqutils::CheckWebPropertyGetSupport& installedGet() {
    static gqutils::CheckWebPropertyGetSupport check = recordingCheck(host::webPropertyGetChecks());
    return check;
}

const host::TestReset kReset{&host::resetCheckWebPropertySetSupportFunctor};

}  // namespace

namespace gqutils {
const CheckWebPropertySetSupport& getCheckWebPropertySetSupportFunctor() {
    // This refers to the installed slot itself, so a caller that keeps the reference sees a check
    // installed later.
    return installed();
}
const CheckWebPropertyGetSupport& getCheckWebPropertyGetSupportFunctor() {
    return installedGet();
}
}  // namespace gqutils

namespace host {
void setCheckWebPropertySetSupportFunctor(gqutils::CheckWebPropertySetSupport check) {
    installed() = std::move(check);
}
void resetCheckWebPropertySetSupportFunctor() {
    // The new check writes to the same recorder, so names recorded earlier stay there.
    installed() = recordingCheck(webPropertySetChecks());
}
Recorder<std::string>& webPropertySetChecks() {
    static Recorder<std::string> r;
    return r;
}
void setCheckWebPropertyGetSupportFunctor(gqutils::CheckWebPropertyGetSupport check) {
    // An empty function is stored as it is; the recording check returns only with a reset.
    installedGet() = std::move(check);
}
void resetCheckWebPropertyGetSupportFunctor() {
    installedGet() = recordingCheck(webPropertyGetChecks());
}
Recorder<std::string>& webPropertyGetChecks() {
    static Recorder<std::string> r;
    return r;
}
}  // namespace host
