#pragma once

namespace App
{

/// What kind of build this is, from the section "ApplicationConfigData" of the build settings.
struct AppDataContainer
{
    bool IsChinaBuildIos = false;
    bool IsChinaBuildAndroid = false;

    /// Read at first use.
    static const AppDataContainer& Instance();

    bool IsChinaBuild() const { return IsChinaBuildIos || IsChinaBuildAndroid; }
};

}
