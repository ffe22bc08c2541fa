/*
 * Tells the popup whether to explain daubers, straight from the app's configuration.
 */
#include "game/meta/map/MapInfoPopup.h"

#include "game/shell/config/AppConfig.h"

namespace App
{

bool MapInfoPopup::DaubsShown()
{
    return AppConfig::GetDaubsEnabled();
}

}

#include "moc_MapInfoPopup.cpp"
