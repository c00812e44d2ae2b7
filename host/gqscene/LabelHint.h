// Hints that chart objects give their axes (gq::hint): a label hint names the data channel whose
// source variable can label an axis, and that variable's display name.
#pragma once

#include <string>

namespace gq::hint {

class Hint {
  public:
    Hint() = default;
    Hint(const Hint&) = delete;  // hints travel as shared pointers
    Hint& operator=(const Hint&) = delete;
    virtual ~Hint() = default;
};

class LabelHint final : public Hint {
  public:
    void configureLabelHint(const char* channel, std::string displayName) {
        // Built, then moved: assigning a known literal in place trips GCC 12's -Wrestrict false
        // positive at -O3.
        channel_ = std::string(channel ? channel : "");
        displayName_ = std::move(displayName);
    }
    const std::string& channel() const { return channel_; }
    const std::string& displayName() const { return displayName_; }

  private:
    std::string channel_;
    std::string displayName_;
};

}  // namespace gq::hint
