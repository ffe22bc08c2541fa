#pragma once

#include "engine/scene/Component.h"

namespace App
{

/// A gate across the path. Its position is its foot, and its `state` is one of the three below.
class MapGate : public Engine::Component
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int level MEMBER level REQUIRED)

public:
    static constexpr const char* ANIMATION_CLOSED = "GatesClosed";
    static constexpr const char* ANIMATION_OPENING = "GatesOpening";
    static constexpr const char* ANIMATION_OPEN = "GatesOpened";

    using Component::Component;

    void SetClosedState() { setState(ANIMATION_CLOSED); }
    void SetOpeningState() { setState(ANIMATION_OPENING); }
    void SetOpenState() { setState(ANIMATION_OPEN); }

    /// The level that opens it, counted from the start of the page.
    int level = 0;
};

}
