#pragma once

#include "game/meta/settings/OptionsPopup.h"

namespace App
{

/// The settings within a round, with Continue and Quit. The round stands still from `PausePopupShown` until
/// `PausePopupHidden`. Until the tutorial round is finished, it cannot be left this way.
class PausePopup : public App::OptionsPopup
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool quitOffered MEMBER mQuitOffered CONSTANT)

public:
    explicit PausePopup(QQuickItem* parent = nullptr);

    static bool IsShown() { return sIsShown; }

    Q_INVOKABLE void OnContinueButtonPressed();
    Q_INVOKABLE void OnQuitButtonPressed();
    Q_INVOKABLE void OnOptionsButtonPressed();

    /// For a pause that came from the application going to the background.
    bool ShowAdOnContinue = false;

protected:
    void OnCreated() override;
    void OnFirstRun() override;
    void OnFrame() override;
    void OnDestroyed() override;

private:
    void HandleTap();

    static inline bool sIsShown = false;

    bool mQuitOffered;
};

}
