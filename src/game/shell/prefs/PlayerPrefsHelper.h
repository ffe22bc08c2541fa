#pragma once

#include "engine/scene/Component.h"
#include "game/shell/prefs/PreferenceKeys.h"

#include <QDateTime>
#include <QPointer>

#include <functional>
#include <string>
#include <vector>

namespace Engine
{
class Popup;
}

namespace App
{

/// The game's preference keys, the checks that rest on them, and writes that notice a full disk: they ask the player
/// to free some space and are then tried again. The component holds those retries; everything else works without it.
class PlayerPrefsHelper : public Engine::Component, public PreferenceKeys
{
    Q_OBJECT
    QML_ELEMENT

public:
    /// Null while no scene has one.
    static PlayerPrefsHelper* Instance();

    /// These save at once.
    static void SetInt(const std::string& key, int value);
    static void SetString(const std::string& key, const std::string& value);

    /// Shows "NoSpacePopup", unless it is up, and calls `callback` when the player has answered it.
    void CastNoSpacePopup(std::function<void()> callback);
    void CastAllCalbacks();

    static void SetVoiceType(int voiceType);
    static bool CheckPolicyApproved();
    static bool CheckAdsAllowed();
    /// Whether a round that was started from the menu is running.
    static bool CheckFirstGameCurrentlyActive();

    static bool CheckSubscriptionActive();
    static void SaveSubscriptionRewardReceivedTime();
    static bool CheckSubscriptionRewardReady();

    /// In the device's time zone. For UTC, see `TimestampUtil`.
    static QDateTime DateTimeFromTimestamp(qint64 seconds) { return QDateTime::fromSecsSinceEpoch(seconds); }

protected:
    void OnCreated() override;

private:
    static void SaveOrAskForSpace();

    std::vector<std::function<void()>> mCallbacks;
    QPointer<Engine::Popup> mNoSpacePopup;
};

}
