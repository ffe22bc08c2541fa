#pragma once

#include "engine/core/Event.h"
#include "vessra/services/modules/VessraApiModule.h"

#include <concepts>
#include <map>
#include <memory>
#include <ranges>
#include <string>
#include <string_view>
#include <utility>

namespace Corvana::Vessra::Api
{

/// A named game variable, whatever its type.
class VessraApiGameVar
{
public:
    explicit VessraApiGameVar(std::string name) : _name(std::move(name)) {}
    virtual ~VessraApiGameVar() = default;

    const std::string& Name() const { return _name; }

private:
    std::string _name;
};

template <typename TValue>
class VessraApiGameVarOf : public VessraApiGameVar
{
public:
    VessraApiGameVarOf(std::string name, TValue value) : VessraApiGameVar(std::move(name)), _value(std::move(value)) {}

    const TValue& Value() const { return _value; }
    void SetValue(TValue value) { _value = std::move(value); }
    operator const TValue&() const { return _value; }

private:
    TValue _value;
};

/// The base of a module that holds game variables by name.
class VessraApiBaseModuleVars : public VessraApiModule
{
public:
    using VessraApiModule::VessraApiModule;

    Engine::Event<> ValuesInitializationFinished;

    bool ValuesInitialized() const { return _valuesInitialized; }

    /// Only the first call raises the event.
    void SetValuesInitialized()
    {
        if (!std::exchange(_valuesInitialized, true))
            ValuesInitializationFinished.Raise();
    }

    /// Replaces an earlier variable of the same name.
    template <std::derived_from<VessraApiGameVar> TVar>
    std::shared_ptr<TVar> Register(std::shared_ptr<TVar> item)
    {
        _items.insert_or_assign(item->Name(), item);
        return item;
    }

    /// A variable of another type counts as missing.
    template <typename TValue>
    TValue GetValue(std::string_view name, TValue defaultValue = {}) const
    {
        const auto* variable = Find<TValue>(name);
        return variable ? variable->Value() : std::move(defaultValue);
    }

    template <typename TValue>
    bool TryGetValue(std::string_view name, TValue& value) const
    {
        const auto* variable = Find<TValue>(name);
        value = variable ? variable->Value() : TValue{};
        return variable != nullptr;
    }

    bool ContainsKey(std::string_view name) const { return _items.contains(name); }
    auto Keys() const { return std::views::keys(_items); }
    auto Values() const { return std::views::values(_items); }
    auto begin() const { return _items.begin(); }
    auto end() const { return _items.end(); }

private:
    template <typename TValue>
    const VessraApiGameVarOf<TValue>* Find(std::string_view name) const
    {
        const auto item = _items.find(name);
        return item == _items.end() ? nullptr : dynamic_cast<const VessraApiGameVarOf<TValue>*>(item->second.get());
    }

    std::map<std::string, std::shared_ptr<VessraApiGameVar>, std::less<>> _items;
    bool _valuesInitialized = false;
};

}
