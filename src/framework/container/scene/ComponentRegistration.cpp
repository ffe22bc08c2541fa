/*
 * Builds a new scene component for each Build call: a maker creates the item under a temporary
 * holder, its members are injected, and then it moves under its real parent. The two factory
 * functions differ only in the maker they supply, one calling a create function and the other
 * instantiating a QML template.
 */
#include "framework/container/scene/ComponentRegistration.h"

#include "engine/scene/LifeCycle.h"
#include "engine/scene/Objects.h"
#include "engine/scene/Stage.h"

#include <QPointer>

namespace Corvana::Framework
{

namespace
{

class ComponentSource : public IComponentSource
{
public:
    using Maker = std::function<QQuickItem*(Type serviceType, QQuickItem& holder)>;

    ComponentSource(Maker make, QQuickItem* parent) : _make(std::move(make)), _parent(parent) {}

    std::shared_ptr<Service> Build(Type serviceType, const std::function<void(Service&)>& inject) override
    {
        // Outside the window a component's life cycle waits. The holder also deletes it if injection fails.
        QQuickItem holder;
        QQuickItem* item = _make(serviceType, holder);
        auto& service = dynamic_cast<Service&>(*item);
        inject(service);

        // Looked up only now: if the given parent was null or has been deleted since, the item
        // goes to the current top scene.
        QQuickItem* parent = _parent ? _parent.data() : TopOfScene();
        // setParent hands over ownership, without which the holder would delete the item on
        // return; setParentItem places it in the visual tree.
        item->setParent(parent);
        item->setParentItem(parent);
        Engine::LifeCycle::CreateWaiting();
        // The pointer does not own the component, which its parent deletes.
        return Borrow(service);
    }

private:
    // The last child of the scene layer, or the layer itself while it has no children.
    static QQuickItem* TopOfScene()
    {
        QQuickItem& layer = Engine::Stage::Current().SceneLayer();
        const auto scenes = layer.childItems();
        return scenes.isEmpty() ? &layer : scenes.last();
    }

    Maker _make;
    QPointer<QQuickItem> _parent;
};

}

std::shared_ptr<IComponentSource> Detail::NewObjectSource(std::function<QQuickItem*()> create, QQuickItem* parent,
                                                          std::string objectName)
{
    const auto make = [create = std::move(create), name = std::move(objectName)](Type serviceType, QQuickItem& holder) {
        QQuickItem* item = create();
        item->setParent(&holder);
        item->setObjectName(QString::fromStdString(name.empty() ? serviceType.Name() : name));
        return item;
    };
    return std::make_shared<ComponentSource>(make, parent);
}

std::shared_ptr<IComponentSource> Detail::TemplateCopySource(QQmlComponent* source, QQuickItem* parent)
{
    const auto make = [source = QPointer(source)](Type, QQuickItem& holder) {
        return Engine::Instantiate(source.data(), &holder);
    };
    return std::make_shared<ComponentSource>(make, parent);
}

}
