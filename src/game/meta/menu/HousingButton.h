#pragma once

#include "engine/scene/Component.h"

namespace App
{

/// The menu's way into the house. When the house opens, the button points itself out until the player has been there.
class HousingButton : public Engine::Component
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool locked MEMBER mLocked NOTIFY changed)
    /// The sparkles and the pointing hand.
    Q_PROPERTY(bool unlockEffectShown MEMBER mUnlockEffectShown NOTIFY changed)
    Q_PROPERTY(bool notifierShown MEMBER mNotifierShown NOTIFY changed)

public:
    using Component::Component;

    void SetLocked(bool locked);
    void PlayUnlockEffect();
    void MarkVisited();

signals:
    void changed();

protected:
    void OnDisabled() override;

private:
    bool mLocked = true;
    bool mUnlockEffectShown = false;
    bool mNotifierShown = false;
};

}
