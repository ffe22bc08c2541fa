/*
 * Switches on a tap or by code, and has a toggle that goes on switch off the one its group had
 * selected, before announcing its own change.
 */
#include "engine/ui/Toggle.h"

#include "engine/core/Errors.h"

#include <utility>

namespace Engine
{

Toggle::Toggle(QQuickItem* parent) : Button(parent)
{
    connect(this, &Button::clicked, this, &Toggle::Flip);
}

void Toggle::SetOn(bool on)
{
    if (std::exchange(_on, on) == on)
        return;
    TakeSelection();
    emit isOnChanged();
    RunGuarded([&] { OnValueChanged.Raise(on); });
}

void Toggle::SetGroup(ToggleGroup* group)
{
    _group = group;
    TakeSelection();
}

void Toggle::Flip()
{
    const bool on = !_on;
    if (!on && _group && !_group->AllowSwitchOff)
        return;
    SetOn(on);
    emit toggled(on);
}

void Toggle::TakeSelection()
{
    if (!_on || !_group)
        return;
    // The group already points here when the previous one goes off, and being off, that one leaves
    // the selection alone.
    if (Toggle* previous = std::exchange(_group->_selected, this); previous && previous != this)
        previous->SetOn(false);
}

}
