#pragma once

#include "engine/scene/Objects.h"
#include "framework/container/Service.h"
#include "monetization/platform/att/ATTServices.h"
#include "monetization/platform/scene/ATTPopup.h"

#include <QPointer>

#include <utility>

namespace Corvana::Framework::ATT
{

/// Shows the scene's popup, if it has one, and takes it out of the scene when disposed.
class ATTPopupService final : public IATTPopupService, public IDisposable
{
public:
    explicit ATTPopupService(ATTPopup* popup) : _popup(popup) {}

    void ShowPopup(std::function<void()> buttonPressedCallback) override
    {
        if (_popup)
            _popup->Show(std::move(buttonPressedCallback));
    }

    void Dispose() override { Engine::Destroy(std::exchange(_popup, nullptr)); }

private:
    QPointer<ATTPopup> _popup;
};

}
