#pragma once

#include <QPointer>

namespace Engine
{

/// Holds the component that its class's `Instance()` gives out.
template <class T>
class Published
{
public:
    void Set(T* component) { _component = component; }
    /// Null before `Set`, and from the moment that the component's destruction begins.
    T* Get() const { return _component && _component->IsAlive() ? _component.data() : nullptr; }

private:
    QPointer<T> _component;
};

}
