#pragma once

#include "engine/scene/Component.h"
#include "game/round/slots/SlotRules.h"

namespace App
{

class BoosterSlotsPopup;

/// One wheel of the booster slots. Each of its three spins costs coins and replaces the booster that it shows.
class BoosterSlotWheel : public Engine::Component
{
    Q_OBJECT
    QML_ELEMENT
    /// The drawing of its booster; empty while it has none.
    Q_PROPERTY(QString icon READ Icon NOTIFY changed)
    Q_PROPERTY(bool spinning READ Spinning NOTIFY changed)
    Q_PROPERTY(int spinsLeft READ SpinsLeft NOTIFY changed)
    Q_PROPERTY(int price READ Price NOTIFY changed)

public:
    using Component::Component;

    void Init(BoosterType booster, int spins);
    void SetBooster(BoosterType booster);

    BoosterType Booster() const { return mBooster; }
    bool Spinning() const { return mSpinning; }
    int Price() const;
    /// Holds the result of a spin from the moment it is paid for.
    SlotState State() const { return {mSpinning ? mNextBooster : mBooster, mSpinsCount}; }

    Q_INVOKABLE void OnButtonSpinPressed();

    BoosterSlotsPopup* SlotsPopup = nullptr;

signals:
    void changed();
    void revealed();

private:
    static BoosterType GetRandomBooster();

    QString Icon() const;
    int SpinsLeft() const { return SlotRules::MAX_SPINS - mSpinsCount; }
    Engine::Task<> Reveal();

    BoosterType mBooster = BoosterType::None;
    BoosterType mNextBooster = BoosterType::None;
    int mSpinsCount = 0;
    bool mSpinning = false;
};

}
