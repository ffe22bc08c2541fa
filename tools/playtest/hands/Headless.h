#pragma once

#include "engine/core/Scope.h"

#include <QGuiApplication>
#include <QQuickRenderControl>

#include <filesystem>
#include <memory>

namespace Playtest
{

/// Qt without a screen. Give its render control to the stage: every step of the frame loop then also handles Qt's
/// events and lays the items out, but draws nothing.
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
