#pragma once

#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

namespace beatpad {

// The services that the layers above the engine give a world, each found by
// the interface it was provided as. The engine names none of them; the world
// does not own them.
class WorldServices {
  public:
    // The interface is named, never deduced: a network provided as its own
    // class would not be found as the interface its users ask for.
    template <class Service>
    void provide(std::type_identity_t<Service>& service) {
        for (auto& [type, provided] : entries_) {
            if (*type == typeid(Service)) {
                provided = &service;
                return;
            }
        }
        entries_.emplace_back(&typeid(Service), &service);
    }

    // Null when none was provided.
    template <class Service>
    Service* find() const {
        for (const auto& [type, provided] : entries_) {
            if (*type == typeid(Service)) {
                return static_cast<Service*>(provided);
            }
        }
        return nullptr;
    }

  private:
    std::vector<std::pair<const std::type_info*, void*>> entries_;
};

}  // namespace beatpad
