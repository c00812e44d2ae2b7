// The web property-set check.
#include "host/gqutils/WebPropertySetCheck.h"

#include "host/util/TestReset.h"

namespace {

gqutils::CheckWebPropertySetSupport defaultCheck() {
    return [](tlox::COSInterfacePtr, std::string name, tlox::COSValue) {
        host::webPropertySetChecks().record(std::move(name));
    };
}

gqutils::CheckWebPropertySetSupport& installed() {
    static gqutils::CheckWebPropertySetSupport check = defaultCheck();
    return check;
}

const host::TestReset kReset{&host::resetCheckWebPropertySetSupportFunctor};

}  // namespace

namespace gqutils {
const CheckWebPropertySetSupport& getCheckWebPropertySetSupportFunctor() {
    return installed();
}
}  // namespace gqutils

namespace host {
void setCheckWebPropertySetSupportFunctor(gqutils::CheckWebPropertySetSupport check) {
    installed() = std::move(check);
}
void resetCheckWebPropertySetSupportFunctor() {
    installed() = defaultCheck();
}
Recorder<std::string>& webPropertySetChecks() {
    static Recorder<std::string> r;
    return r;
}
}  // namespace host
