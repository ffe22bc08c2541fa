#pragma once

#include <string>

namespace Engine
{

/// What the application knows of itself and of the device it runs on. Read once at start.
struct DeviceFacts
{
    std::string ApplicationIdentifier = "com.corvana.bingo";
    std::string ApplicationVersion = "1.0.0";
    std::string PlatformName = "Linux";
    /// The same on every run on this device, or "n/a" where there is no such thing.
    std::string UniqueIdentifier = "n/a";
    /// The English name of the system's language, such as "German".
    std::string SystemLanguage = "English";
};

}
