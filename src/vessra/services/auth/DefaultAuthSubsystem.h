#pragma once

#include "vessra/services/auth/AuthSubsystem.h"

#include <string>

namespace Corvana::Vessra
{

/// Binds the device, the advertising id, the social network and the store account, and registers with the first two,
/// so that a new install on a known device gets its account back.
class DefaultAuthSubsystem final : public AuthSubsystem
{
public:
    using AuthSubsystem::AuthSubsystem;

private:
    void InitDefaultBindings() override;
    Engine::Task<> RegisterAndLogin() override;

    template <typename T>
    void EnsureBinding()
    {
        if (!FindBinding<T>(false))
            AddBinding<T>();
    }
};

}
