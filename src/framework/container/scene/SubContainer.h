#pragma once

#include "framework/container/scene/Container.h"

namespace Corvana::Framework
{

/// An installer in any scene, which registers and resolves as it is created.
class SubContainer : public Corvana::Framework::Container
{
    Q_OBJECT
    QML_ELEMENT

public:
    using Container::Container;

    void Init(IBaseDIService& builder, std::shared_ptr<IContainer> container);

protected:
    int CreationPriority() const override { return -6000; }
    /// An override calls this first.
    void OnCreated() override;
};

}
