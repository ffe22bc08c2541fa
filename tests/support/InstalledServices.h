#pragma once

#include "engine/core/platform/Platform.h"
#include "vessra/core/services/DefaultVessraServicesFactory.h"
#include "vessra/core/services/VessraServices.h"

#include <memory>

namespace Testing
{

/// The device as one case sees it, put back as a fresh process has it when the case ends. The services read it when
/// they are installed, so it is declared before them.
class InstalledDevice
{
public:
    explicit InstalledDevice(Engine::DeviceFacts facts) { Engine::Platform::Install(std::move(facts)); }
    InstalledDevice(const InstalledDevice&) = delete;
    InstalledDevice& operator=(const InstalledDevice&) = delete;
    ~InstalledDevice() { Engine::Platform::Install(Engine::DeviceFacts{}); }
};

/// The backend client's services for one case: installed from `factory`, and uninstalled when the case ends, so that
/// the next case installs its own. A member declared before all that uses them, since it must go last.
class InstalledServices
{
public:
    explicit InstalledServices(std::shared_ptr<Corvana::Vessra::IVessraServiceLocatorFactory> factory =
                                   std::make_shared<Corvana::Vessra::DefaultVessraServicesFactory>())
    {
        Corvana::Vessra::VessraServices::Initialize(std::move(factory));
    }
    InstalledServices(const InstalledServices&) = delete;
    InstalledServices& operator=(const InstalledServices&) = delete;
    ~InstalledServices() { Corvana::Vessra::VessraServices::Dispose(); }
};

/// Uninstalls, when the case ends, the services that the context factory installed for it. A member declared before
/// all that uses them.
class ServicesUninstalled
{
public:
    ServicesUninstalled() = default;
    ServicesUninstalled(const ServicesUninstalled&) = delete;
    ServicesUninstalled& operator=(const ServicesUninstalled&) = delete;
    ~ServicesUninstalled() { Corvana::Vessra::VessraServices::Dispose(); }
};

}
