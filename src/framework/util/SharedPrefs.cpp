/*
 * Passes preference calls on to the engine's static `Preferences` through one shared object behind
 * an interface. The static shortcuts go through that same object, so both routes see the same
 * values, and nothing is cached in between. The setters do not call `Save`; a caller that wants it
 * calls it on `Instance()`, as it does for `DeleteKey`.
 */
#include "framework/util/SharedPrefs.h"

#include "engine/core/Immortal.h"
#include "engine/storage/Preferences.h"

namespace Corvana::Framework
{

namespace
{

using Engine::Preferences;

class DefaultSharedPrefs final : public ISharedPrefs
{
public:
    void DeleteKey(const std::string& key) override { Preferences::DeleteKey(key); }
    void Save() override { Preferences::Save(); }
    int GetInt(const std::string& key, int defaultValue) override { return Preferences::GetInt(key, defaultValue); }
    void SetInt(const std::string& key, int value) override { Preferences::SetInt(key, value); }
    void SetString(const std::string& key, const std::string& value) override { Preferences::SetString(key, value); }

    std::string GetString(const std::string& key, const std::string& defaultValue) override
    {
        return Preferences::GetString(key, defaultValue);
    }
};

}

ISharedPrefs& SharedPrefs::Instance()
{
    // A function-local static is built on the first call, and the language makes that happen once
    // even if several threads arrive together.
    static Engine::Immortal<DefaultSharedPrefs> instance;
    return *instance;
}

int SharedPrefs::GetInt(const std::string& key, int defaultValue)
{
    return Instance().GetInt(key, defaultValue);
}

std::string SharedPrefs::GetString(const std::string& key, const std::string& defaultValue)
{
    return Instance().GetString(key, defaultValue);
}

void SharedPrefs::SetInt(const std::string& key, int value)
{
    Instance().SetInt(key, value);
}

void SharedPrefs::SetString(const std::string& key, const std::string& value)
{
    Instance().SetString(key, value);
}

}
