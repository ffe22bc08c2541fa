#pragma once

#include "framework/config/Config.h"

namespace App
{

/// The game's configuration service. It starts loading as it is built. Read it through `AppConfig`.
class ConfigImpl final : public Corvana::Framework::Config
{
public:
    static constexpr const char* VESSRA_PROJECT_ID = "bingo";

    ConfigImpl();

    Corvana::Framework::VessraProjectKeys GetVessraProjectKeys() const override;
};

}
