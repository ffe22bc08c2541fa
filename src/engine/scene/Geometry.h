#pragma once

#include <QList>
#include <QPointF>

class QQuickItem;

// Where items are. Besides Qt's own coordinates (top left corner within the parent, y down) there are two kinds:
//   stage position    an item's centre on the whole screen, in design units, y down
//   layout position   an item's centre measured from its parent's centre, y up

namespace Engine
{

QPointF StagePosition(const QQuickItem& item);
void SetStagePosition(QQuickItem& item, QPointF position);

QPointF LayoutPosition(const QQuickItem& item);
void SetLayoutPosition(QQuickItem& item, QPointF position);

/// Gives an item to another parent, leaving it where it is on the screen.
void MoveUnder(QQuickItem& item, QQuickItem& parent);
/// Draws an item over its siblings.
void BringToFront(QQuickItem& item);
/// Keeps an item as large as its present parent.
void FillParent(QQuickItem& item);

QList<QQuickItem*> ChildrenInDrawingOrder(const QQuickItem& item);

}
