#pragma once

#include "engine/scene/Component.h"

#include <QStringList>

namespace Engine
{
class View;
}

namespace App
{

/// The host of the housing screen. He greets the player, praises each new item, and chats whenever the screen is
/// tapped.
class HousingGnome : public Engine::Component
{
    Q_OBJECT
    QML_ELEMENT
    Q_MOC_INCLUDE("engine/ui/View.h")
    Q_PROPERTY(Engine::View* gnomeBubble MEMBER mBubble REQUIRED)
    /// Seconds between an animation and its bubble.
    Q_PROPERTY(float gnomeBubbleDelay MEMBER mBubbleDelay)
    Q_PROPERTY(QStringList gnomeIdleAnimations MEMBER mIdleAnimations REQUIRED)
    Q_PROPERTY(QString gnomeTalkAnimation MEMBER mTalkAnimation REQUIRED)
    Q_PROPERTY(QString gnomeWelcomeAnimation MEMBER mWelcomeAnimation REQUIRED)
    Q_PROPERTY(QString gnomeCongratulationsAnimation MEMBER mCongratulationsAnimation REQUIRED)

    Q_PROPERTY(QString pose READ Pose NOTIFY changed)
    Q_PROPERTY(QString bubbleTerm MEMBER mBubbleTerm NOTIFY changed)

public:
    static constexpr const char* PREFS_WELCOME_SHOWN = "HousingWelcomeShown";

    using Component::Component;

    /// Opens a visit. `itemIndex` is the item that was just completed, or -1.
    void PlayGnomeAnimation(int itemIndex);
    QString Pose() const { return mTalking ? mTalkAnimation : mAnimation; }

signals:
    void changed();

protected:
    void OnFrame() override;
    void OnDisabled() override;

private:
    void PlayGnomeIdleAnimation();
    void PlayGnomeAnimation(const QString& animation, const QString& term);
    /// Without a term he says one of his idle lines.
    void ShowGnomeBubble(const QString& term = {});
    void SetTalking(bool talking);

    Engine::View* mBubble = nullptr;
    float mBubbleDelay = 2;
    QStringList mIdleAnimations;
    QString mTalkAnimation;
    QString mWelcomeAnimation;
    QString mCongratulationsAnimation;

    QString mAnimation = "idle";
    QString mBubbleTerm;
    bool mTalking = false;
    bool mBubblePending = false;
    /// The bubble about the first item has a second page to come.
    bool _fistItem = false;
    Engine::Scope _gnomeBubbleRoutine;
};

}
