#pragma once

#include "framework/util/ISharedPrefs.h"

namespace Corvana::Framework
{

/// The engine's preferences, as the framework and the backend client share them.
class SharedPrefs
{
public:
    static ISharedPrefs& Instance();

    static int GetInt(const std::string& key, int defaultValue = 0);
    static std::string GetString(const std::string& key, const std::string& defaultValue = {});
    static void SetInt(const std::string& key, int value);
    static void SetString(const std::string& key, const std::string& value);
};

}
