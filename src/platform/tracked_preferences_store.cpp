/*
 * Holds preferences in a map beside a record of what changed since the last load or save. setInt()
 * and deleteAll() add to that record, changesOver() replays it onto another copy of the values,
 * and markSaved() wipes it.
 */
#include "platform/tracked_preferences_store.h"

#include <utility>

namespace beatpad {

int TrackedPreferencesStore::getInt(std::string_view key, int defaultValue) const {
    auto it = values_.find(key);
    return it == values_.end() ? defaultValue : it->second;
}

void TrackedPreferencesStore::setInt(std::string_view key, int value) {
    auto it = values_.find(key);
    if (it == values_.end()) {
        values_.emplace(std::string(key), value);
    } else if (it->second != value) {
        it->second = value;
    } else {
        return;
    }
    dirty_ = true;
    changed_.emplace(key);
}

bool TrackedPreferencesStore::hasKey(std::string_view key) const {
    return values_.find(key) != values_.end();
}

void TrackedPreferencesStore::deleteAll() {
    values_.clear();
    // Keys set before the deletion are gone from values_, and changesOver() dereferences its
    // lookup of each changed key unchecked, so both must be emptied together.
    changed_.clear();
    dirty_ = true;
    deletedAll_ = true;
}

void TrackedPreferencesStore::replaceWithSaved(Values values) {
    values_ = std::move(values);
    markSaved();
}

void TrackedPreferencesStore::markSaved() {
    dirty_ = false;
    deletedAll_ = false;
    changed_.clear();
}

TrackedPreferencesStore::Values TrackedPreferencesStore::changesOver(Values stored) const {
    if (deletedAll_) {
        stored.clear();
    }
    for (const std::string& key : changed_) {
        stored.insert_or_assign(key, values_.find(key)->second);
    }
    return stored;
}

}  // namespace beatpad
