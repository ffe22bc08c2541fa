#pragma once

#include "vessra/core/services/DefaultVessraServicesFactory.h"
#include "vessra/core/services/VessraServices.h"

#include <memory>

namespace Testing
{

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

}
