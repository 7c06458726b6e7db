#pragma once

#include <utility>

#include "platform/tracked_preferences_store.h"

namespace beatpad {

// A preferences store without a file, for tests of other components. It keeps the
// semantics of FilePreferencesStore: save() stores the values only when something
// changed. "Persisted" values stand in for the file: restart() throws away
// everything not saved, as a new run of the program would see it.
class MemoryPreferencesStore : public TrackedPreferencesStore {
  public:
    MemoryPreferencesStore() = default;
    explicit MemoryPreferencesStore(Values persisted)
        : TrackedPreferencesStore(persisted), persisted_(std::move(persisted)) {}

    void save() override {
        ++saveCount_;
        if (!hasUnsavedChanges()) {
            return;
        }
        persisted_ = values();
        markSaved();
        ++writeCount_;
    }

    // Every call of save(), and those of them that stored changes.
    int saveCount() const { return saveCount_; }
    int writeCount() const { return writeCount_; }

    const Values& persistedValues() const { return persisted_; }

    // Back to the last saved values, as at the start of a new run.
    void restart() { replaceWithSaved(persisted_); }

  private:
    Values persisted_;
    int saveCount_ = 0;
    int writeCount_ = 0;
};

}  // namespace beatpad
