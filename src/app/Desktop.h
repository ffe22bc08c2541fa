#pragma once

#include <QSize>

#include <string>

// The Linux desktop as the game's device.

namespace App
{

std::string Version();

/// Whether Qt has a display to open. Without one it would abort.
bool HasDisplay();
/// Portrait, and as tall as the screen comfortably allows.
QSize DefaultWindowSize();

/// Installs the device's facts, its browser, its language and a reachability check. A desktop has no haptics.
void InstallDesktopPlatform();

}
