/*
 * Turns QML components into live items and hands their removal to the life cycle. A template name
 * is first resolved through the current stage. The object is then begun, parented, given its
 * properties and completed, and only after that are the waiting components created.
 */
#include "engine/scene/Objects.h"

#include "engine/scene/Geometry.h"
#include "engine/scene/Stage.h"

#include <QQmlContext>
#include <QQmlEngine>

#include <fmt/format.h>

#include <memory>

namespace Engine
{
namespace
{

// Puts an item before its children: a root that draws A, which holds B, and then C gives root, A,
// B, C.
void Collect(QQuickItem& item, std::vector<QQuickItem*>& items)
{
    items.push_back(&item);
    for (QQuickItem* child : ChildrenInDrawingOrder(item))
        Collect(*child, items);
}

}

QQuickItem* Detail::Instantiate(QQmlComponent* source, QQuickItem* parent, const QVariantMap& properties,
                                const QMetaObject& type)
{
    if (!source)
        throw TemplateError(fmt::format("The template for a {} is not set", type.className()));

    QQmlContext* context = source->creationContext();
    // Held by a smart pointer until the end, so that each throw below also deletes the half-made
    // object.
    std::unique_ptr<QObject> object(source->beginCreate(context ? context : Stage::Current().Qml().rootContext()));
    if (!object)
        throw TemplateError(source->errorString().toStdString());

    // Parented before its bindings first run, so that they can refer to the parent.
    if (auto* item = qobject_cast<QQuickItem*>(object.get()))
    {
        item->setParent(parent);
        item->setParentItem(parent);
    }
    source->setInitialProperties(object.get(), properties);
    source->completeCreate();

    if (source->isError())
        throw TemplateError(source->errorString().toStdString());
    // The static casts below and in the header's `Instantiate` rely on this check.
    if (!type.cast(object.get()))
        throw TemplateError(fmt::format("{} is not a {}", source->url().fileName().toStdString(), type.className()));

    // Keeps the QML engine's garbage collector from deleting the item, which belongs to its parent
    // from here on.
    QQmlEngine::setObjectOwnership(object.get(), QQmlEngine::CppOwnership);
    auto* item = static_cast<QQuickItem*>(object.release());
    LifeCycle::CreateWaiting();
    return item;
}

QQmlComponent* Detail::RequireTemplate(std::string_view name)
{
    if (QQmlComponent* source = Stage::Current().GetTemplates().Find(name))
        return source;
    throw TemplateError(fmt::format("There is no template named {}", name));
}

void Destroy(QQuickItem* item)
{
    if (item)
        LifeCycle::Doom(*item);
}

std::vector<QQuickItem*> ItemsIn(QQuickItem& root)
{
    std::vector<QQuickItem*> items;
    Collect(root, items);
    return items;
}

}
