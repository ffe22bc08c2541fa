/*
 * Starts telemetry for the first instance and destroys later ones, with `sTuner` serving both as
 * the pointer and as the mark that it has been started.
 */
#include "game/shell/start/PerformanceTelemetryInitializer.h"

#include "engine/core/Console.h"
#include "engine/core/Screen.h"
#include "engine/scene/Objects.h"
#include "engine/scene/Scenes.h"
#include "sdk/Installed.h"
#include "sdk/PerformanceTelemetry.h"

namespace App
{

using Engine::Console;

void PerformanceTelemetryInitializer::OnFirstRun()
{
    if (sTuner)
        return Engine::Destroy(this);

    // Kept across scenes because the upload handler is tied to this component's scope.
    Engine::Scenes::KeepAcrossScenes(this);
    sTuner = &Sdk::Get<Sdk::IPerformanceTelemetry>();
    Console::Info("Performance telemetry started with code " + std::to_string(static_cast<int>(sTuner->Start())));
    sTuner->OnUploaded.Add(GetScope(),
                           [](const std::string& request) { Console::Info("Telemetry uploaded: " + request); });
    Engine::Screen::SetNeverSleeps(true);
}

}

#include "moc_PerformanceTelemetryInitializer.cpp"
