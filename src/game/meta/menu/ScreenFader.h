#pragma once

#include "engine/ui/View.h"

#include <functional>

namespace App
{

/// Covers the screen for a moment and uncovers it by itself, so that one picture can take another's place unseen.
class ScreenFader : public Engine::View
{
    Q_OBJECT
    QML_ELEMENT

public:
    using View::View;

    /// Runs `whileCovered` when nothing can be seen. It takes the place of an action that is still waiting.
    void Cover(std::function<void()> whileCovered = {});

private:
    Engine::Task<> CoverRoutine(std::function<void()> whileCovered);

    Engine::Scope mRoutine;
};

}
