#pragma once

#include "engine/core/Task.h"

#include <functional>
#include <memory>
#include <stop_token>

namespace Corvana::Framework::ATT
{

/// Whether the player lets the application track them across others.
enum class ATTStatus
{
    Unknown,
    Allowed,
    Denied,
};

class IATTService
{
public:
    virtual ~IATTService() = default;

    virtual Engine::Task<ATTStatus> RequestStatus(std::stop_token cancellation) = 0;
};

/// For platforms that do not ask.
class DefaultATTService final : public IATTService
{
public:
    Engine::Task<ATTStatus> RequestStatus(std::stop_token) override { co_return ATTStatus::Allowed; }
};

class IATTPopupService
{
public:
    virtual ~IATTPopupService() = default;

    virtual void ShowPopup(std::function<void()> buttonPressedCallback) = 0;
};

/// Tells the social network's SDK the status, on platforms where it needs telling.
class ISocialAttStatusService
{
public:
    virtual ~ISocialAttStatusService() = default;

    virtual void SetATTStatus(ATTStatus status) = 0;
};

class NullSocialAttStatusService final : public ISocialAttStatusService
{
public:
    void SetATTStatus(ATTStatus) override {}
};

/// Forwards to this platform's implementation.
class SocialAttStatusService final : public ISocialAttStatusService
{
public:
    void SetATTStatus(ATTStatus status) override { _service->SetATTStatus(status); }

private:
    std::unique_ptr<ISocialAttStatusService> _service = std::make_unique<NullSocialAttStatusService>();
};

}
