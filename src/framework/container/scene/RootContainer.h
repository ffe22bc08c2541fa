#pragma once

#include "framework/container/scene/Container.h"

namespace Corvana::Framework
{

/// An installer that the composition root lists and runs. All of them register before any of them resolves.
class RootContainer : public Corvana::Framework::Container
{
    Q_OBJECT
    QML_ANONYMOUS

public:
    using Container::Container;

    void Init(IBaseDIService& builder, std::shared_ptr<IContainer> container)
    {
        RunRegistration(builder, std::move(container));
    }

    void ResolveContainer() { RunResolution(); }

protected:
    int CreationPriority() const override { return -6500; }
};

}
