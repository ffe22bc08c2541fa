#pragma once

#include <string>

namespace Corvana::Vessra
{

enum class VessraProjectMode
{
    Live,
    Dev,
};

struct VessraProjectInfo
{
    std::string ProjectID;
    std::string ClientKey;
    VessraProjectMode Mode = VessraProjectMode::Live;
};

}
