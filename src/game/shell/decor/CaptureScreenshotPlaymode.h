#pragma once

#include "engine/scene/Component.h"

namespace App
{

/// Marks a scene that is meant for taking screenshots.
class CaptureScreenshotPlaymode : public Engine::Component
{
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;

protected:
    void OnFirstRun() override;
};

}
