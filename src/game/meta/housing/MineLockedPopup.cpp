/*
 * Reads the level that the popup shows from the app's configuration.
 */
#include "game/meta/housing/MineLockedPopup.h"

#include "game/shell/config/AppConfig.h"

namespace App
{

int MineLockedPopup::Level()
{
    return AppConfig::GetHousingLevel();
}

}

#include "moc_MineLockedPopup.cpp"
