#pragma once

#include "engine/core/Scope.h"

#include <QGuiApplication>
#include <QQuickRenderControl>

#include <filesystem>
#include <memory>

namespace Playtest
{

/// Makes the application that Qt without a screen runs in. A process has one: Qt sets its scene graph up once, and a
/// render control made in a second application after the first has gone crashes.
std::unique_ptr<QGuiApplication> MakeHeadlessApplication();

/// Qt without a screen. Give its render control to the stage: every step of the frame loop then also handles Qt's
/// events and lays the items out, but draws nothing. It makes the application unless one is running already, as in the
/// tests, which keep one for the whole program (support/QtApplication.cpp).
class Headless
{
public:
    Headless();

    QQuickRenderControl* RenderControl() { return _renderControl.get(); }

private:
    std::unique_ptr<QGuiApplication> _application;
    std::unique_ptr<QQuickRenderControl> _renderControl;
    Engine::Scope _scope;
};

/// Draws the stage as a player would see it now.
QImage Screenshot();
void SaveScreenshot(const std::filesystem::path& file);

}
