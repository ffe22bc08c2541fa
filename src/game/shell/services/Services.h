#pragma once

#include <memory>

namespace Corvana::Framework
{
class IContainerLifeCycle;
}

namespace App
{

class AdService;
class AnalyticsService;
class DownloadableAssetsService;
class IAPService;
class IAppServiceLocator;
class Server;

/// How screens, popups and services reach the game's long-lived services: `Services::AdService()->ShowBanner()`.
/// All of them are there from before the first screen until the game ends; outside that time they are null.
class Services
{
public:
    static App::AnalyticsService* AnalyticsService();
    static App::AdService* AdService();
    static App::Server* Server();
    static App::IAPService* IAPService();
    static App::DownloadableAssetsService* DownloadableAssetsService();
    static Corvana::Framework::IContainerLifeCycle* ContainerLifeCycle();

    static void SetServiceLocator(std::shared_ptr<const IAppServiceLocator> locator);
};

}
