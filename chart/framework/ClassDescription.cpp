// The records that describe a generated class: appending with the duplicate checks.
#include "chart/framework/ClassDescription.h"

#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "chart/framework/Assert.h"

namespace chart::framework {

// Appends property, method and event records to a class description, comparing names by text
// against the records already there, and hands out one shared logger per channel name. Records
// keep the name pointers they are given, so those texts must outlive the description. Set
// shortName and ownConstructor before appending methods, since the constructor check reads both.
void ClassDescription::addProperty(PropertyRecord record) {
    QVCHART_ASSERT(record.name && *record.name, "a property needs a name");
    QVCHART_ASSERT(findProperty(record.name) == nullptr, "a class declares each property once");
    properties.push_back(std::move(record));
}

void ClassDescription::addMethod(MethodRecord record) {
    QVCHART_ASSERT(record.name && *record.name, "a method needs a name");
    QVCHART_ASSERT(ownConstructor || std::strcmp(record.name, shortName) != 0,
                   "the constructor method of a generated class is the framework's");
    for (const MethodRecord& m : methods)
        QVCHART_ASSERT(std::strcmp(m.name, record.name) != 0, "a class declares each method once");
    methods.push_back(std::move(record));
}

void ClassDescription::addEvent(const char* name, const tlox::COSEventTraits& traits) {
    for (const EventRecord& e : events)
        QVCHART_ASSERT(std::strcmp(e.name, name) != 0, "a class declares each event once");
    events.push_back({name, traits});
}

// The result points into the vector, so a later addProperty may leave it dangling.
const PropertyRecord* ClassDescription::findProperty(const char* name) const {
    for (const PropertyRecord& p : properties)
        if (std::strcmp(p.name, name) == 0) return &p;
    return nullptr;
}

foundation::log::diagnostic_logger& classLogger(const char* channel) {
    static std::mutex mutex;
    // Destroyed with the library; each logger then leaves the host's index.
    static std::map<std::string, std::unique_ptr<foundation::log::diagnostic_logger>> loggers;
    // Held through creation as well, so two threads asking for a new channel get the same logger.
    std::lock_guard lock(mutex);
    auto& slot = loggers[channel];
    // The slot is null on first use, or still null after a construction that threw, which is then
    // tried again.
    if (!slot) slot = std::make_unique<foundation::log::diagnostic_logger>(channel);
    return *slot;
}

}  // namespace chart::framework
