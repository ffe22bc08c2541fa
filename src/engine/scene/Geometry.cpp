/*
 * Converts between item, stage and layout positions and rearranges items by them. Both kinds of
 * position refer to an item's centre, so setters turn it back into Qt's top left corner. Items
 * need a parent wherever it is dereferenced.
 */
#include "engine/scene/Geometry.h"

#include "engine/scene/Stage.h"

#include <QQuickItem>

#include <algorithm>

namespace Engine
{
namespace
{

QPointF CenterOf(const QQuickItem& item)
{
    return {item.width() / 2, item.height() / 2};
}

QPointF FlipY(QPointF point)
{
    return {point.x(), -point.y()};
}

}

QPointF StagePosition(const QQuickItem& item)
{
    return item.mapToItem(&Stage::Current().Root(), CenterOf(item));
}

void SetStagePosition(QQuickItem& item, QPointF position)
{
    const QQuickItem* parent = item.parentItem();
    const QPointF wanted = parent->mapFromItem(&Stage::Current().Root(), position);
    // Shifts the item by how far its centre is off, which also holds when it is scaled or rotated:
    // at x 10 with its centre at 60, a wanted 100 gives 50.
    item.setPosition(item.position() + wanted - item.mapToItem(parent, CenterOf(item)));
}

QPointF LayoutPosition(const QQuickItem& item)
{
    return FlipY(item.position() + CenterOf(item) - CenterOf(*item.parentItem()));
}

void SetLayoutPosition(QQuickItem& item, QPointF position)
{
    item.setPosition(CenterOf(*item.parentItem()) + FlipY(position) - CenterOf(item));
}

void MoveUnder(QQuickItem& item, QQuickItem& parent)
{
    const QPointF position = StagePosition(item);
    // The QObject parent owns the item and the parent item places it, so both must change.
    item.setParent(&parent);
    item.setParentItem(&parent);
    SetStagePosition(item, position);
}

void BringToFront(QQuickItem& item)
{
    if (const QQuickItem* front = ChildrenInDrawingOrder(*item.parentItem()).last(); front != &item)
    {
        item.setZ(front->z());
        item.stackAfter(front);
    }
}

void FillParent(QQuickItem& item)
{
    const QQuickItem* parent = item.parentItem();
    const auto follow = [&item, parent] { item.setSize(parent->size()); };
    QObject::connect(parent, &QQuickItem::widthChanged, &item, follow);
    QObject::connect(parent, &QQuickItem::heightChanged, &item, follow);
    follow();
}

QList<QQuickItem*> ChildrenInDrawingOrder(const QQuickItem& item)
{
    auto children = item.childItems();
    // Stable, because Qt draws siblings of equal z in their child order.
    std::ranges::stable_sort(children, {}, &QQuickItem::z);
    return children;
}

}
