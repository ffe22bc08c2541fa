/*
 * Quits the application when the player confirms.
 */
#include "game/meta/menu/ExitPopup.h"

#include "engine/core/Application.h"

namespace App
{

void ExitPopup::OnExitPressed()
{
    Engine::Application::Quit();
}

}

#include "moc_ExitPopup.cpp"
