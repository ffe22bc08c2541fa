#pragma once

#include <string>

namespace Corvana::Framework
{

/// Small values that survive a restart. Any thread may use it.
class ISharedPrefs
{
public:
    virtual ~ISharedPrefs() = default;

    virtual void DeleteKey(const std::string& key) = 0;
    virtual void Save() = 0;
    virtual int GetInt(const std::string& key, int defaultValue) = 0;
    virtual std::string GetString(const std::string& key, const std::string& defaultValue) = 0;
    virtual void SetInt(const std::string& key, int value) = 0;
    virtual void SetString(const std::string& key, const std::string& value) = 0;
};

}
