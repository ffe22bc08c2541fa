/*
 * Installs into the existing container during creation: OnCreated passes the installer to the
 * composition root, which calls Init back with its service and container.
 */
#include "framework/container/scene/SubContainer.h"

#include "framework/container/Logs.h"
#include "framework/container/scene/CompositionRoot.h"

namespace Corvana::Framework
{

void SubContainer::Init(IBaseDIService& builder, std::shared_ptr<IContainer> container)
{
    RunRegistration(builder, std::move(container));
    // Unlike the root installers, this one does not wait for others to register.
    RunResolution();
}

void SubContainer::OnCreated()
{
    if (!CompositionRoot::Instance())
        Logs::InvalidOperation("A scene installer needs a CompositionRoot");
    CompositionRoot::Instance()->SubContainerInit(*this);
}

}
