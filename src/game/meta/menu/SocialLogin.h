#pragma once

#include "engine/core/Event.h"

namespace App
{

/// The player's login to the social network, and the coins for it. They are paid once to an account: the stored profile
/// is the receipt.
class SocialLogin : public Engine::Scoped
{
public:
    /// Whether a button for it should be shown.
    static bool IsOffered();

    /// Takes over a login that has been made, or else waits for one, from whichever screen it comes.
    void Resume();
    void LogIn();

    Engine::Event<> OnCompleted;

private:
    void OnSocialLoginCompleted();
};

}
