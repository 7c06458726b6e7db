#pragma once

#include <cstdint>
#include <string>
#include <utility>

namespace beatpad {

// The name of a scene object. Copies share one immutable text, so cloning an
// object, or a grid of thousands of them, copies no characters, and an object
// spends one pointer on its name. The share count is a plain integer: objects
// belong to the main thread.
class ObjectName {
  public:
    ObjectName() = default;
    explicit ObjectName(std::string text);
    ObjectName(const ObjectName& other) noexcept : text_(other.text_) { share(text_); }
    ObjectName(ObjectName&& other) noexcept : text_(std::exchange(other.text_, nullptr)) {}
    ObjectName& operator=(ObjectName other) noexcept {
        std::swap(text_, other.text_);
        return *this;
    }
    ~ObjectName() { unshare(text_); }

    const std::string& str() const { return text_ != nullptr ? text_->text : empty(); }

  private:
    struct Text {
        std::uint32_t shares;
        std::string text;
    };

    static const std::string& empty();
    static void share(Text* text) noexcept {
        if (text != nullptr) {
            ++text->shares;
        }
    }
    static void unshare(Text* text) noexcept {
        if (text != nullptr && --text->shares == 0) {
            delete text;
        }
    }

    Text* text_ = nullptr;
};

}  // namespace beatpad
