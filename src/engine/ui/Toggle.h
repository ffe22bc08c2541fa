#pragma once

#include "engine/ui/Button.h"

#include <QPointer>

namespace Engine
{

class Toggle;

/// Keeps at most one of its toggles on.
class ToggleGroup : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    /// Whether a tap on the toggle that is on switches it off.
    Q_PROPERTY(bool allowSwitchOff MEMBER AllowSwitchOff)

public:
    using QObject::QObject;

    bool AllowSwitchOff = false;

private:
    friend class Toggle;

    QPointer<Toggle> _selected;
};

/// The behaviour of a switch or, in a group, of a radio button.
class Toggle : public Engine::Button
{
    Q_OBJECT
    QML_NAMED_ELEMENT(ToggleBase)
    Q_PROPERTY(bool isOn READ IsOn WRITE SetOn NOTIFY isOnChanged)
    Q_PROPERTY(Engine::ToggleGroup* group READ Group WRITE SetGroup)

public:
    explicit Toggle(QQuickItem* parent = nullptr);

    bool IsOn() const { return _on; }
    void SetOn(bool on);
    ToggleGroup* Group() const { return _group; }
    void SetGroup(ToggleGroup* group);

    /// Raised for every change, whether by a tap, by code or by the group.
    Event<bool> OnValueChanged;

signals:
    void isOnChanged();
    /// The player's tap has changed it.
    void toggled(bool on);

private:
    void Flip();
    void TakeSelection();

    bool _on = false;
    QPointer<ToggleGroup> _group;
};

}
