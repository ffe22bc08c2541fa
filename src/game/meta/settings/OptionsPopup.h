/*
 * Keeps a copy of the settings in members that QML shows through properties, while QML calls the
 * invokable handlers when the player presses something. One `changed` signal serves every property
 * except the constant maximum speed, so a single emit refreshes the whole view. The values are
 * kept apart from the flags that tell which of the options to offer. `PausePopup` derives from
 * this class and reuses its state and `ReadSettings`.
 */
#pragma once

#include "game/shell/popups/HideOnBackPressedPopup.h"

#include <QString>

namespace App
{

/// The player's settings. Each takes effect at once and is kept on the device.
class OptionsPopup : public App::HideOnBackPressedPopup
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool soundOn MEMBER mSoundOn NOTIFY changed)
    Q_PROPERTY(bool musicOn MEMBER mMusicOn NOTIFY changed)
    Q_PROPERTY(bool vibroOn MEMBER mVibroOn NOTIFY changed)
    Q_PROPERTY(bool lowVoice MEMBER mLowVoice NOTIFY changed)
    Q_PROPERTY(int gameSpeed MEMBER mGameSpeed NOTIFY changed)
    Q_PROPERTY(int maxGameSpeed READ MaxGameSpeed CONSTANT)
    Q_PROPERTY(QString locale MEMBER mLocale NOTIFY changed)
    /// Empty until the player has logged in to the backend.
    Q_PROPERTY(QString userIdText MEMBER mUserIdText NOTIFY changed)
    Q_PROPERTY(QString appVersionText MEMBER mAppVersionText NOTIFY changed)

    Q_PROPERTY(bool musicOffered MEMBER mMusicOffered NOTIFY changed)
    Q_PROPERTY(bool voiceOffered MEMBER mVoiceOffered NOTIFY changed)
    Q_PROPERTY(bool backButtonOffered MEMBER mBackButtonOffered NOTIFY changed)
    Q_PROPERTY(bool socialLoginOffered MEMBER mSocialLoginOffered NOTIFY changed)
    Q_PROPERTY(bool restoreOffered MEMBER mRestoreOffered NOTIFY changed)

public:
    using HideOnBackPressedPopup::HideOnBackPressedPopup;

    /// Whether the settings are open. The pause popup does not count.
    static bool IsShown() { return sInstance != nullptr; }

    /// An empty code means the current language.
    void RefreshLocale(const std::string& locale);

    Q_INVOKABLE void OnSoundToggle(bool on);
    Q_INVOKABLE void OnMusicToggle(bool on);
    Q_INVOKABLE void OnVibroToggle(bool on);
    /// 0 is the high voice, 1 the low one.
    Q_INVOKABLE void OnVoiceToggleOn(int voiceType);
    // At the maximum of 5 this asks for 6, so keeping the speed within its bounds is left to
    // `SetGameSpeed`.
    Q_INVOKABLE void OnGameSpeedPlusPressed() { SetGameSpeed(mGameSpeed + 1); }
    Q_INVOKABLE void OnGameSpeedMinusPressed() { SetGameSpeed(mGameSpeed - 1); }
    Q_INVOKABLE void OnLanguageButtonPressed();
    Q_INVOKABLE void OnPolicyButtonPressed();
    Q_INVOKABLE void OnTermsButtonPressed();
    Q_INVOKABLE void OnSocialLoginButtonPressed();
    Q_INVOKABLE void OnRestorePurchasesButtonPressed();

signals:
    // Assigning a MEMBER property's field in C++ raises no signal, so code that does it has to
    // emit this afterwards.
    void changed();

protected:
    void OnCreated() override;
    void OnFirstRun() override;
    void OnDestroyed() override;

    // Protected rather than private because `PausePopup` calls it when the settings opened above
    // it start to hide. Its own copy of the values would otherwise stay old.
    void ReadSettings();

private:
    static constexpr int MAX_GAME_SPEED = 5;
    static constexpr int DEFAULT_GAME_SPEED = 3;

    // The property's READ needs an accessor, which a bare constant is not.
    static int MaxGameSpeed() { return MAX_GAME_SPEED; }

    void SetGameSpeed(int speed);
    void OnSocialLoginCompleted();

    // Separate from the flag in `PausePopup`, whose own `IsShown` hides the one here.
    static inline OptionsPopup* sInstance = nullptr;

    bool mSoundOn = true;
    bool mMusicOn = true;
    bool mVibroOn = true;
    bool mLowVoice = false;
    int mGameSpeed = DEFAULT_GAME_SPEED;
    QString mLocale;
    QString mUserIdText;
    QString mAppVersionText;

    // False until set, so nothing is offered before its availability is known.
    bool mMusicOffered = false;
    bool mVoiceOffered = false;
    bool mBackButtonOffered = false;
    bool mSocialLoginOffered = false;
    bool mRestoreOffered = false;
};

}
