// The GUI object library's text value: UTF-16 characters, such as a tick format.
#pragma once

#include <string>

namespace gui_objects {

class UTF16String {
  public:
    UTF16String() = default;
    explicit UTF16String(std::u16string text) : text_(std::move(text)) {}

    const std::u16string& text() const { return text_; }
    bool isEmpty() const { return text_.empty(); }

    friend bool operator==(const UTF16String& a, const UTF16String& b) = default;

  private:
    std::u16string text_;
};

}  // namespace gui_objects
