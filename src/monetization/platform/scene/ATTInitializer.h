#pragma once

#include "engine/scene/Component.h"
#include "monetization/platform/att/ATTGate.h"
#include "monetization/platform/scene/ATTPopup.h"

namespace Corvana::Framework
{

/// Opens the tracking gate as the start scene is created. This platform does not ask the player, so the gate is ready
/// at once, and the popup, which the scene may leave out, is only removed.
class ATTInitializer : public Engine::Component
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Corvana::Framework::ATT::ATTPopup* popup MEMBER _popup)

public:
    static ATT::ATTStatus Status() { return ATT::ATTGate::Status(); }
    static bool Ready() { return ATT::ATTGate::Ready(); }

protected:
    void OnCreated() override;

private:
    Engine::Task<> RequestStatus();

    ATT::ATTPopup* _popup = nullptr;
};

}
