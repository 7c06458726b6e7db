#pragma once

#include "platform/event_trace.h"
#include "platform/tracked_preferences_store.h"

namespace beatpad {

// Passes everything to another store and traces saves ("prefs-saved", or
// "prefs-save-failed" when changes are still unsaved after it) and clears
// ("prefs-cleared").
class TracedPreferencesStore : public PreferencesStore {
  public:
    TracedPreferencesStore(TrackedPreferencesStore& store, EventTrace& trace)
        : store_(store), trace_(trace) {}

    int getInt(std::string_view key, int defaultValue) const override {
        return store_.getInt(key, defaultValue);
    }
    void setInt(std::string_view key, int value) override { store_.setInt(key, value); }
    bool hasKey(std::string_view key) const override { return store_.hasKey(key); }
    void deleteAll() override {
        store_.deleteAll();
        trace_.emit("prefs-cleared");
    }
    void save() override {
        store_.save();
        trace_.emit(store_.hasUnsavedChanges() ? "prefs-save-failed" : "prefs-saved");
    }

  private:
    TrackedPreferencesStore& store_;
    EventTrace& trace_;
};

}  // namespace beatpad
