/*
 * Writes a single console message on the component's first run and does nothing else.
 */
#include "game/shell/decor/CaptureScreenshotPlaymode.h"

#include "engine/core/Console.h"

namespace App
{

void CaptureScreenshotPlaymode::OnFirstRun()
{
    Engine::Console::Info("Use the Inspector to take a screenshot");
}

}

#include "moc_CaptureScreenshotPlaymode.cpp"
