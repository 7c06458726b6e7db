#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <utility>

#include "platform/preferences_store.h"

namespace beatpad {

// The values of a preferences store in memory, and which of them changed since
// they were last loaded or saved. Setting a key to the value it already has is
// no change; deleteAll() empties the store and counts as a change even when it
// was empty. Where the values are kept between runs is up to the subclass; so
// that two programs sharing them do not undo each other's changes, a save can
// lay only this store's changes over what the other one saved meanwhile.
class TrackedPreferencesStore : public PreferencesStore {
  public:
    using Values = std::map<std::string, int, std::less<>>;

    int getInt(std::string_view key, int defaultValue) const override;
    void setInt(std::string_view key, int value) override;
    bool hasKey(std::string_view key) const override;
    void deleteAll() override;

    const Values& values() const { return values_; }
    // True when there are changes that have not been saved yet.
    bool hasUnsavedChanges() const { return dirty_; }

  protected:
    TrackedPreferencesStore() = default;
    explicit TrackedPreferencesStore(Values values) : values_(std::move(values)) {}

    // Takes values just loaded: nothing is unsaved then.
    void replaceWithSaved(Values values);
    // The values as they are now were saved.
    void markSaved();
    // `stored` with this store's unsaved changes laid over it: emptied first
    // when all was deleted, then every key set since holds this store's value.
    Values changesOver(Values stored) const;

  private:
    Values values_;
    bool dirty_ = false;
    bool deletedAll_ = false;
    std::set<std::string, std::less<>> changed_;
};

}  // namespace beatpad
