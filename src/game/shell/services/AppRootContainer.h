#pragma once

#include "framework/container/scene/RootContainer.h"

namespace App
{

/// Builds the game's long-lived services as the start scene loads, and hands them to `Services`.
class AppRootContainer : public Corvana::Framework::RootContainer
{
    Q_OBJECT
    QML_ELEMENT

protected:
    void Register(Corvana::Framework::IBaseDIService& builder) override;
    void Resolve() override;
    void OnDestroyed() override;
};

}
