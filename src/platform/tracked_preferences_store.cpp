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
        dirty_ = true;
    } else if (it->second != value) {
        it->second = value;
        dirty_ = true;
    }
}

bool TrackedPreferencesStore::hasKey(std::string_view key) const {
    return values_.find(key) != values_.end();
}

void TrackedPreferencesStore::deleteAll() {
    values_.clear();
    dirty_ = true;
}

void TrackedPreferencesStore::replaceWithSaved(Values values) {
    values_ = std::move(values);
    dirty_ = false;
}

}  // namespace beatpad
