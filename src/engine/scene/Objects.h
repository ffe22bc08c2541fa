#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/LifeCycle.h"

#include <QQmlComponent>
#include <QVariantMap>

#include <stdexcept>
#include <string_view>
#include <vector>

// Making, finding and destroying the objects of a scene.

namespace Engine
{

/// A template that is missing, does not compile, or does not make what its user needs.
class TemplateError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

namespace Detail
{
QQuickItem* Instantiate(QQmlComponent* source, QQuickItem* parent, const QVariantMap& properties,
                        const QMetaObject& type);
QQmlComponent* RequireTemplate(std::string_view name);
}

/// Makes a copy of a template under `parent`, which owns it. Its components have been created on return.
template <class T = QQuickItem>
T* Instantiate(QQmlComponent* source, QQuickItem* parent, const QVariantMap& properties = {})
{
    return static_cast<T*>(Detail::Instantiate(source, parent, properties, T::staticMetaObject));
}

/// The same for a QML file of any module, named without folder or extension.
template <class T = QQuickItem>
T* Instantiate(std::string_view name, QQuickItem* parent, const QVariantMap& properties = {})
{
    return Instantiate<T>(Detail::RequireTemplate(name), parent, properties);
}

/// Makes a component that has no QML of its own.
template <class T>
T* AddComponent(QQuickItem* parent)
{
    auto* component = new T;
    component->setParent(parent);
    component->setParentItem(parent);
    LifeCycle::CreateWaiting();
    return component;
}

/// Destroys an item and everything in it at the end of the frame. Safe to repeat, and safe for null.
void Destroy(QQuickItem* item);

/// Every live component of a class, hidden ones included.
template <class T>
std::vector<T*> FindComponents()
{
    std::vector<T*> found;
    for (Component* component : LifeCycle::Alive())
    {
        if (auto* match = dynamic_cast<T*>(component))
            found.push_back(match);
    }
    return found;
}

/// `root` and the items under it, in the order they are drawn.
std::vector<QQuickItem*> ItemsIn(QQuickItem& root);

/// Those of `ItemsIn(root)` that are of a class or implement an interface.
template <class T>
std::vector<T*> ComponentsIn(QQuickItem& root)
{
    std::vector<T*> found;
    for (QQuickItem* item : ItemsIn(root))
    {
        if (auto* match = dynamic_cast<T*>(item))
            found.push_back(match);
    }
    return found;
}

}
