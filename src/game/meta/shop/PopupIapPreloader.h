#pragma once

#include "engine/ui/Popup.h"

#include <string>

namespace App
{

/// Covers the screen until a purchase has succeeded or failed. Nothing opens it at present.
class PopupIapPreloader : public Engine::Popup
{
    Q_OBJECT
    QML_ELEMENT

public:
    using Popup::Popup;

protected:
    void OnFirstRun() override;

private:
    void OnPurchaseSuccess(const std::string&) { Hide(); }
    void OnPurchaseFailed() { Hide(); }
};

}
