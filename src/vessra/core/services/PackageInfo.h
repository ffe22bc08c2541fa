#pragma once

namespace Corvana::Vessra
{

/// The version of the backend client, as the backend and the analytics are told it.
struct PackageInfo
{
    static constexpr const char* VERSION_CODE = "7.3.2";
    static constexpr const char* VERSION_NAME = "7.3.2-main";
};

}
