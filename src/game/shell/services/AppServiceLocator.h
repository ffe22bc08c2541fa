/*
 * Holds one plain pointer per service behind a read-only interface. The container's setup fills
 * the slots through the `Set` overloads of the concrete class, while `Services` holds a pointer to
 * the const interface and can only read. A slot is null until it is set, so during start-up a
 * lookup shows what has been built so far. A further service needs a slot, a `Set` and a getter in
 * both classes.
 */
#pragma once

#include "game/shell/services/Services.h"

namespace App
{

// `Services.h` declares the other service types but not this one.
class AppConfig;

/// Where `Services` looks its services up. One that has not been built is null.
class IAppServiceLocator
{
public:
    virtual ~IAppServiceLocator() = default;

    // The `App::` is needed because the method hides the type of the same name inside the class.
    virtual App::IAPService* IAPService() const = 0;
    virtual App::AnalyticsService* AnalyticsService() const = 0;
    virtual App::AdService* AdService() const = 0;
    virtual App::AppConfig* AppConfig() const = 0;
    virtual App::DownloadableAssetsService* DownloadableAssetsService() const = 0;
    virtual App::Server* Server() const = 0;
    virtual Corvana::Framework::IContainerLifeCycle* ContainerLifeCycle() const = 0;
};

/// Refers to the services that it is given, and owns none of them.
class AppServiceLocator final : public IAppServiceLocator
{
public:
    App::IAPService* IAPService() const override { return mIAPService; }
    App::AnalyticsService* AnalyticsService() const override { return mAnalyticsService; }
    App::AdService* AdService() const override { return mAdService; }
    App::AppConfig* AppConfig() const override { return mAppConfig; }
    App::DownloadableAssetsService* DownloadableAssetsService() const override { return mDownloadableAssetsService; }
    App::Server* Server() const override { return mServer; }
    Corvana::Framework::IContainerLifeCycle* ContainerLifeCycle() const override { return mContainerLifeCycle; }

    // The argument's type picks the slot. A bare `nullptr` would be ambiguous, so clearing a slot
    // takes a typed null pointer.
    void Set(App::IAPService* service) { mIAPService = service; }
    void Set(App::AnalyticsService* service) { mAnalyticsService = service; }
    void Set(App::AdService* service) { mAdService = service; }
    void Set(App::AppConfig* service) { mAppConfig = service; }
    void Set(App::DownloadableAssetsService* service) { mDownloadableAssetsService = service; }
    void Set(App::Server* service) { mServer = service; }
    void Set(Corvana::Framework::IContainerLifeCycle* service) { mContainerLifeCycle = service; }

private:
    App::IAPService* mIAPService = nullptr;
    App::AnalyticsService* mAnalyticsService = nullptr;
    App::AdService* mAdService = nullptr;
    App::AppConfig* mAppConfig = nullptr;
    App::DownloadableAssetsService* mDownloadableAssetsService = nullptr;
    App::Server* mServer = nullptr;
    Corvana::Framework::IContainerLifeCycle* mContainerLifeCycle = nullptr;
};

}
