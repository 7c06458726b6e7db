#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>

#include "platform/preferences_store.h"

namespace beatpad {

// A preferences store without a file, for tests of other components. It keeps the
// semantics of FilePreferencesStore: setting a key to the value it already has is
// no change, deleteAll() is a change, and save() stores the values only when
// something changed. "Persisted" values stand in for the file: restart() throws
// away everything not saved, as a new run of the program would see it.
class MemoryPreferencesStore : public PreferencesStore {
  public:
    using Values = std::map<std::string, int, std::less<>>;

    MemoryPreferencesStore() = default;
    explicit MemoryPreferencesStore(Values persisted)
        : values_(persisted), persisted_(std::move(persisted)) {}

    int getInt(std::string_view key, int defaultValue) const override {
        auto it = values_.find(key);
        return it == values_.end() ? defaultValue : it->second;
    }

    void setInt(std::string_view key, int value) override {
        auto it = values_.find(key);
        if (it == values_.end()) {
            values_.emplace(std::string(key), value);
            dirty_ = true;
        } else if (it->second != value) {
            it->second = value;
            dirty_ = true;
        }
    }

    bool hasKey(std::string_view key) const override { return values_.find(key) != values_.end(); }

    void deleteAll() override {
        values_.clear();
        dirty_ = true;
    }

    void save() override {
        ++saveCount_;
        if (!dirty_) {
            return;
        }
        persisted_ = values_;
        dirty_ = false;
        ++writeCount_;
    }

    // Every call of save(), and those of them that stored changes.
    int saveCount() const { return saveCount_; }
    int writeCount() const { return writeCount_; }

    const Values& values() const { return values_; }
    const Values& persistedValues() const { return persisted_; }
    bool hasUnsavedChanges() const { return dirty_; }

    // Back to the last saved values, as at the start of a new run.
    void restart() {
        values_ = persisted_;
        dirty_ = false;
    }

  private:
    Values values_;
    Values persisted_;
    bool dirty_ = false;
    int saveCount_ = 0;
    int writeCount_ = 0;
};

}  // namespace beatpad
