/*
 * Declares a social events service that holds no state but a shared journal, so its calls need no
 * set order.
 */
#pragma once

#include "sdk/SocialAppEvents.h"
#include "sdk/local/Journal.h"

#include <memory>

namespace Sdk::Local
{

/// The social network's app events, into the journal.
class SocialAppEvents : public ISocialAppEvents
{
public:
    explicit SocialAppEvents(std::shared_ptr<Journal> journal);

    void ActivateApp() override;
    void LogAppEvent(const std::string& name, float valueToSum, const Engine::Json& parameters) override;

private:
    std::shared_ptr<Journal> _journal;
};

}
