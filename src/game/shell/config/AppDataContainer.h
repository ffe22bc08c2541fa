#pragma once

namespace App
{

/// What kind of build this is, from the section "ApplicationConfigData" of the build settings.
struct AppDataContainer
{
    bool IsChinaBuildIos = false;
    bool IsChinaBuildAndroid = false;

    /// Read at first use after the start of the process or a `Reset`.
    static const AppDataContainer& Instance();
    static void Reset();

    bool IsChinaBuild() const { return IsChinaBuildIos || IsChinaBuildAndroid; }
};

}
