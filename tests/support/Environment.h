#pragma once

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

}
