#pragma once

#include "engine/scene/Component.h"

namespace App
{

/// The shortcuts that the menu shows in developer mode.
class DeveloperButtons : public Engine::Component
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool autoplay MEMBER mAutoplay NOTIFY autoplayChanged)

public:
    using Component::Component;

    Q_INVOKABLE void OnAutoplayPressed();
    Q_INVOKABLE void OnGetItemPressed();
    Q_INVOKABLE void OnGetTicketsPressed();
    /// Makes the player one who has never paid. The store follows at the next start.
    Q_INVOKABLE void OnConsumeIAPsPressed();
    Q_INVOKABLE void MediationDebug();
    Q_INVOKABLE void OnClearDataClick();

signals:
    void autoplayChanged();

private:
    bool mAutoplay = false;
};

}
