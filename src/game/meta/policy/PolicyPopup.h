#pragma once

#include "engine/ui/Popup.h"

namespace App
{

/// The notice that a new player approves before anything else happens, unless the consent form has settled that.
/// Only its approve button closes it.
class PolicyPopup : public Engine::Popup
{
    Q_OBJECT
    QML_ELEMENT

public:
    using Popup::Popup;

    Q_INVOKABLE void OnButtonApprovePressed();
    Q_INVOKABLE void OnButtonPrivacyPressed();
    Q_INVOKABLE void OnButtonTermsPressed();

protected:
    void OnFirstRun() override;
    void OnFrame() override;
};

}
