#pragma once

#include "game/shell/popups/HideOnBackPressedPopup.h"

#include <QQmlComponent>

#include <optional>

namespace App
{

/// The choice between the four maps. Until it has unlocked the lands it shows the tickets won towards them, counting on
/// from where it last stood, and it unlocks them the first time that it finds enough.
class ChooseMapPopup : public App::HideOnBackPressedPopup
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlComponent* helpPopup MEMBER mHelpPopup REQUIRED)

    Q_PROPERTY(int currentMap MEMBER mCurrentMap CONSTANT)
    Q_PROPERTY(QString ticketIcon MEMBER mTicketIcon CONSTANT)
    Q_PROPERTY(int total MEMBER mTotal CONSTANT)
    Q_PROPERTY(double progress MEMBER mProgress NOTIFY changed)
    /// Shown in place of the progress once the lands are open: the total out of the total.
    Q_PROPERTY(QString landsFullProgressText MEMBER _landsFullProgressText CONSTANT)
    Q_PROPERTY(bool landsOpen MEMBER mLandsOpen NOTIFY changed)
    Q_PROPERTY(bool unlocking MEMBER mUnlocking NOTIFY changed)
    /// Whether the pictures of the maps drift in their frames.
    Q_PROPERTY(bool floating MEMBER mFloating NOTIFY changed)
    Q_PROPERTY(bool interactable MEMBER mInteractable NOTIFY changed)

public:
    explicit ChooseMapPopup(QQuickItem* parent = nullptr);

    Q_INVOKABLE void OnMapToggleClicked(int mapInd);
    Q_INVOKABLE void OnHelpPressed();

    /// Forgets the count that the bar last showed, as at the start of the process.
    static void Reset() { mTempTickets.reset(); }

signals:
    void changed();

private:
    void OnShown();
    Engine::Task<> ShowProgress();
    Engine::Task<> ShowUnlockAnim();
    void SetButtonState(bool interactable);
    void OnHide();

    /// The count that the bar last showed in this run.
    static inline std::optional<int> mTempTickets;

    QQmlComponent* mHelpPopup = nullptr;
    int mCurrentMap;
    QString mTicketIcon;
    int mTotal;
    QString _landsFullProgressText;
    double mProgress = 0;
    bool mLandsOpen;
    bool mUnlocking = false;
    bool mFloating = false;
    bool mInteractable = true;
    std::optional<int> mSelectedMap;
};

}
