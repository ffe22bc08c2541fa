#include "engine/ui/Popups.h"

#include "engine/core/Console.h"
#include "engine/scene/Geometry.h"
#include "engine/scene/Objects.h"
#include "engine/scene/Stage.h"

#include <QPointer>

#include <fmt/format.h>

#include <deque>

namespace Engine::Popups
{
namespace
{

struct Waiting
{
    QPointer<Popup> Next;
    bool Instantly = false;
};

std::deque<Waiting> queue;
QPointer<Popup> current;

void ShowNextInQueue()
{
    while (!IsQueuedVisible() && !queue.empty())
    {
        const auto [next, instantly] = queue.front();
        queue.pop_front();
        if (next && next->IsAlive())
        {
            current = next;
            next->Show(instantly);
        }
    }
}

}

Popup* Create(std::string_view name)
{
    QQmlComponent* source = Stage::Current().GetTemplates().Find(fmt::format("{}Ui", name));
    if (!source)
    {
        Console::Error(fmt::format("There is no popup named {}", name));
        return nullptr;
    }
    Popup* popup = Create(source);
    popup->setObjectName(QString::fromUtf8(name.data(), std::ssize(name)));
    return popup;
}

Popup* Create(QQmlComponent* source)
{
    QQuickItem& layer = Stage::Current().PopupLayer();
    auto* popup = Instantiate<Popup>(source, &layer, {{"width", layer.width()}, {"height", layer.height()}});
    FillParent(*popup);
    return popup;
}

void Show(Popup* popup, bool addToQueue, bool instantly)
{
    if (!popup)
        return;
    if (!addToQueue)
        return popup->Show(instantly);

    // A popup that has hidden is destroyed in the same frame, so this one signal covers both ways of leaving.
    QObject::connect(popup, &QObject::destroyed, ShowNextInQueue);
    queue.push_back({popup, instantly});
    ShowNextInQueue();
}

Popup* Topmost()
{
    Popup* topmost = nullptr;
    for (QQuickItem* child : ChildrenInDrawingOrder(Stage::Current().PopupLayer()))
    {
        if (auto* popup = qobject_cast<Popup*>(child); popup && !popup->IsHidden())
            topmost = popup;
    }
    return topmost;
}

bool IsAnyVisible()
{
    return Topmost() != nullptr;
}

bool IsQueuedVisible()
{
    return current && !current->IsHidden();
}

}
