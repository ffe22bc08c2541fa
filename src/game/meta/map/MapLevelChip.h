#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Tween.h"

namespace App
{

/// One level on the path; its position is its centre. The current level's chip carries the player's badge, the next
/// one the points still to win, and a later one the dauber that it gives.
class MapLevelChip : public Engine::Component
{
    Q_OBJECT
    QML_ELEMENT
    /// The side of its dauber: 0 towards the middle of the map, 1 right, anything else left.
    Q_PROPERTY(int placementMode MEMBER mPlacementMode)

    Q_PROPERTY(int level MEMBER mLevel NOTIFY changed)
    Q_PROPERTY(bool locked MEMBER mLocked NOTIFY changed)
    Q_PROPERTY(bool current MEMBER mCurrent NOTIFY changed)
    /// Empty unless this is the next level.
    Q_PROPERTY(QString infoText MEMBER mInfoText NOTIFY changed)
    Q_PROPERTY(QString dauber MEMBER mDauber NOTIFY changed)
    Q_PROPERTY(bool dauberOnRight READ IsDauberOnRight NOTIFY changed)
    /// How far the badge is from its place while it travels here.
    Q_PROPERTY(QPointF badgeShift MEMBER mBadgeShift NOTIFY badgeMoved)

public:
    using Component::Component;

    /// Stands for `level`, as a player at `userLevel` sees it. A change of level drops the old level's dauber.
    void SetLevel(int level, int userLevel);
    void SetInfoText(const QString& text);
    void SetDaub(const QString& sprite);

    /// Takes the badge over from `previous`, leaving it where it is on the screen.
    void TakeBadgeFrom(MapLevelChip& previous);
    /// Brings it home and unlocks the chip.
    Engine::Tween MoveBadgeHome(float seconds);

    Q_INVOKABLE void OnPressed();

    /// Its dauber has been looked up, whether or not it has one.
    bool DaubInitialized = false;

signals:
    void changed();
    void badgeMoved();

protected:
    void OnCreated() override;

private:
    bool IsDauberOnRight() const;
    void SetBadgeShift(QPointF shift);
    void AccountChanged() { DaubInitialized = false; }

    int mPlacementMode = 0;
    int mLevel = 0;
    bool mLocked = true;
    bool mCurrent = false;
    QString mInfoText;
    QString mDauber;
    QPointF mBadgeShift;
};

}
