#pragma once

#include <string>
#include <string_view>

namespace beatpad {

// Integer values under string keys that persist across runs.
class PreferencesStore {
  public:
    virtual ~PreferencesStore() = default;
    virtual int getInt(std::string_view key, int defaultValue) const = 0;
    virtual void setInt(std::string_view key, int value) = 0;
    virtual bool hasKey(std::string_view key) const = 0;
    virtual void deleteAll() = 0;
    virtual void save() = 0;
};

}  // namespace beatpad
