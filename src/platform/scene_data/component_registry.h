#pragma once

#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/component.h"
#include "platform/scene_data/field_codec.h"

namespace beatpad {

class SceneObject;

// What the settings editor and the tools show of one field.
struct FieldInfo {
    std::string name;
    std::string typeName;
    std::string defaultValue;  // as scene data would write it
    std::optional<double> minimum;
    std::optional<double> maximum;
    std::string help;
    std::string heading;  // the group the field opens, if any
};

// Checks a value that its codec has read, failing through the context when
// scene data may not hold it.
using FieldCheck = void (*)(const nlohmann::json& value, SceneReadContext& context);

// The initialisers let registrations name only some options
// ({.help = "..."}) without a missing-initialiser warning.
struct FieldOptions {
    std::optional<double> minimum{};
    std::optional<double> maximum{};
    std::string help{};
    // The range is what the settings editor offers; with this, scene data
    // outside it is refused as well, for a value that has no meaning there.
    bool refuseOutsideRange = false;
    FieldCheck check = nullptr;
};

// Reads one field of a component from scene data.
class FieldBinding {
  public:
    virtual ~FieldBinding() = default;
    virtual void read(Component& component, const nlohmann::json& value,
                      SceneReadContext& context) const = 0;
    virtual nlohmann::json write(const Component& component) const = 0;
    FieldInfo info;
    bool refuseOutsideRange = false;
    FieldCheck check = nullptr;

  protected:
    // Applies the range, when it is refused outside, and the check.
    void checkValue(const nlohmann::json& value, SceneReadContext& context) const;
};

struct RegisteredType {
    std::string name;
    std::function<Component*()> create;
    const ComponentType* type = nullptr;
    std::vector<std::unique_ptr<FieldBinding>> fields;
    std::map<std::string, void (Component::*)(), std::less<>> handlers;

    const FieldBinding* field(std::string_view fieldName) const;
    // A public handler without arguments, as buttons call it; null when none.
    void (Component::*handler(std::string_view handlerName) const)();

    // Both throw std::logic_error for a name given twice: that is a mistake in
    // a registration function, not in scene data.
    void addField(std::unique_ptr<FieldBinding> binding);
    void addHandler(std::string handlerName, void (Component::*method)());
};

template <class T>
class TypeRegistration;

// Component types that scene data can name. Each folder has one explicit
// registration function that adds its types.
class ComponentRegistry {
  public:
    template <class T>
    TypeRegistration<T> add(std::string name);

    const RegisteredType* find(std::string_view name) const;
    const RegisteredType* find(const ComponentType& type) const;
    const std::vector<std::unique_ptr<RegisteredType>>& types() const { return types_; }

  private:
    RegisteredType& insert(std::string name, std::function<Component*()> create,
                           const ComponentType& type);
    std::vector<std::unique_ptr<RegisteredType>> types_;
};

template <class T>
class TypeRegistration {
  public:
    explicit TypeRegistration(RegisteredType& entry) : entry_(entry) {}

    // The following fields are shown under this heading.
    TypeRegistration& heading(std::string title) {
        pendingHeading_ = std::move(title);
        return *this;
    }

    template <class Owner, class V>
    TypeRegistration& field(std::string name, V Owner::*member, FieldOptions options = {}) {
        static_assert(std::is_base_of_v<Owner, T>);
        auto binding = std::make_unique<MemberBinding<Owner, V>>(member);
        T defaults;
        describe(*binding, std::move(name), std::move(options), defaults.*member);
        entry_.addField(std::move(binding));
        return *this;
    }

    // A setting read and written through the component's accessors, for one
    // whose change needs more than a store (a sorting layer name).
    template <class Owner, class Get, class Set>
    TypeRegistration& property(std::string name, Get (Owner::*getter)() const,
                               void (Owner::*setter)(Set), FieldOptions options = {}) {
        static_assert(std::is_base_of_v<Owner, T>);
        using V = std::remove_cvref_t<Get>;
        static_assert(std::is_same_v<V, std::remove_cvref_t<Set>>);
        auto binding = std::make_unique<PropertyBinding<Owner, Get, Set>>(getter, setter);
        T defaults;
        describe(*binding, std::move(name), std::move(options), (defaults.*getter)());
        entry_.addField(std::move(binding));
        return *this;
    }

    template <class Owner>
    TypeRegistration& handler(std::string name, void (Owner::*method)()) {
        static_assert(std::is_base_of_v<Owner, T>);
        entry_.addHandler(std::move(name), static_cast<void (Component::*)()>(method));
        return *this;
    }

  private:
    template <class V>
    void describe(FieldBinding& binding, std::string name, FieldOptions options,
                  const V& defaultValue) {
        binding.info.name = std::move(name);
        binding.info.typeName = std::string(FieldCodec<V>::typeName());
        binding.info.minimum = options.minimum;
        binding.info.maximum = options.maximum;
        binding.info.help = std::move(options.help);
        binding.info.heading = std::exchange(pendingHeading_, {});
        binding.refuseOutsideRange = options.refuseOutsideRange;
        binding.check = options.check;
        binding.info.defaultValue = FieldCodec<V>::write(defaultValue).dump();
    }

    template <class Owner, class V>
    struct MemberBinding final : FieldBinding {
        explicit MemberBinding(V Owner::*m) : member(m) {}
        V Owner::*member;
        void read(Component& c, const nlohmann::json& value,
                  SceneReadContext& context) const override {
            FieldCodec<V>::read(static_cast<T&>(c).*member, value, context);
            checkValue(value, context);
        }
        nlohmann::json write(const Component& c) const override {
            return FieldCodec<V>::write(static_cast<const T&>(c).*member);
        }
    };

    template <class Owner, class Get, class Set>
    struct PropertyBinding final : FieldBinding {
        using V = std::remove_cvref_t<Get>;
        PropertyBinding(Get (Owner::*g)() const, void (Owner::*s)(Set)) : getter(g), setter(s) {}
        Get (Owner::*getter)() const;
        void (Owner::*setter)(Set);
        void read(Component& c, const nlohmann::json& value,
                  SceneReadContext& context) const override {
            V v = (static_cast<const T&>(c).*getter)();
            FieldCodec<V>::read(v, value, context);
            checkValue(value, context);
            (static_cast<T&>(c).*setter)(std::move(v));
        }
        nlohmann::json write(const Component& c) const override {
            return FieldCodec<V>::write((static_cast<const T&>(c).*getter)());
        }
    };

    RegisteredType& entry_;
    std::string pendingHeading_;
};

template <class T>
TypeRegistration<T> ComponentRegistry::add(std::string name) {
    return TypeRegistration<T>(insert(
        std::move(name), [] { return new T(); }, componentTypeOf<T>()));
}

}  // namespace beatpad
