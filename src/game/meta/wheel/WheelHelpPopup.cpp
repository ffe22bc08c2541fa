/*
 * Shows the clover part only if the lucky charm is enabled in the configuration.
 */
#include "game/meta/wheel/WheelHelpPopup.h"

#include "game/shell/config/AppConfig.h"

namespace App
{

void WheelHelpPopup::OnFirstRun()
{
    mCloverContainer->setVisible(AppConfig::GetLuckyCharmEnabled());
}

}

#include "moc_WheelHelpPopup.cpp"
