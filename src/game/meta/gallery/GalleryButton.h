#pragma once

#include "engine/scene/Component.h"

namespace App
{

/// The menu's way into the gallery. It takes taps while locked too, to say what opens it.
class GalleryButton : public Engine::Component
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool disabledState MEMBER mDisabledState NOTIFY changed)
    Q_PROPERTY(bool unlockFx MEMBER mUnlockFx NOTIFY changed)

public:
    using Component::Component;

    void SetState(bool enabled);
    /// The effect lasts until the menu leaves.
    void PlayUnlockFx();

signals:
    void changed();

protected:
    void OnDisabled() override;

private:
    bool mDisabledState = true;
    bool mUnlockFx = false;
};

}
