/*
 * Describes the application and its device to the backend client as plain texts, with an optional
 * second interface, ISystemInfo, for the maker and operating system.
 */
#pragma once

#include <string>

namespace Corvana::Vessra
{

class IApplicationInfo
{
public:
    virtual ~IApplicationInfo() = default;

    virtual std::string ApplicationIdentifier() const = 0;
    virtual std::string ApplicationVersion() const = 0;
    virtual std::string ApplicationPlatform() const = 0;
    virtual std::string DeviceIdentifier() const = 0;
    virtual std::string PersistentDataPath() const = 0;
};

// Parts that are not set stay 0, so a system that reports only 14.2 reads as 14.2.0.0.
struct Version
{
    int Major = 0;
    int Minor = 0;
    int Build = 0;
    int Revision = 0;
};

/// An `IApplicationInfo` that implements this too has the device described at login.
class ISystemInfo
{
public:
    virtual ~ISystemInfo() = default;

    virtual std::string DeviceManufacturer() const = 0;
    virtual std::string OperatingSystemFamily() const = 0;
    virtual Version OperatingSystemVersion() const = 0;
};

}
