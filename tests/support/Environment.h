#pragma once

#include "engine/storage/BuildSettings.h"

#include <cstdlib>
#include <optional>
#include <string>
#include <utility>

namespace Testing
{

/// Sets an environment variable for as long as this object lives, and then puts back what was there.
class ScopedVariable
{
public:
    ScopedVariable(std::string name, const std::string& value) : _name(std::move(name))
    {
        if (const char* previous = std::getenv(_name.c_str()))
            _previous = previous;
        Set(value);
    }
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;
    ~ScopedVariable()
    {
        if (_previous)
            setenv(_name.c_str(), _previous->c_str(), 1);
        else
            unsetenv(_name.c_str());
    }

    void Set(const std::string& value) const { setenv(_name.c_str(), value.c_str(), 1); }

private:
    std::string _name;
    std::optional<std::string> _previous;
};

/// Lays `overrides` over the build settings for as long as this object lives, and then puts back what they replaced.
class ScopedSettings
{
public:
    explicit ScopedSettings(const Engine::Json& overrides) : _undo(UndoOf(overrides, ""))
    {
        Engine::BuildSettings::Merge(overrides);
    }
    ScopedSettings(const ScopedSettings&) = delete;
    ScopedSettings& operator=(const ScopedSettings&) = delete;
    ~ScopedSettings() { Engine::BuildSettings::Merge(_undo); }

private:
    /// What merges the settings back: the values that were there, and null (which removes) where there were none.
    static Engine::Json UndoOf(const Engine::Json& overrides, const std::string& prefix)
    {
        Engine::Json undo = Engine::Json::object();
        for (const auto& [key, value] : overrides.items())
        {
            const std::string name = prefix + key;
            const Engine::Json current = Engine::BuildSettings::Get(name);
            undo[key] = value.is_object() && current.is_object() ? UndoOf(value, name + ".") : current;
        }
        return undo;
    }

    Engine::Json _undo;
};

}
