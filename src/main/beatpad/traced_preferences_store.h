#pragma once

#include "platform/event_trace.h"
#include "platform/preferences_store.h"

namespace beatpad {

// Passes everything to another store and traces saves ("prefs-saved") and
// clears ("prefs-cleared").
class TracedPreferencesStore : public PreferencesStore {
  public:
    TracedPreferencesStore(PreferencesStore& store, EventTrace& trace)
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
        trace_.emit("prefs-saved");
    }

  private:
    PreferencesStore& store_;
    EventTrace& trace_;
};

}  // namespace beatpad
