/*
 * Describes a ring by three properties that share one change signal, and leaves the drawing to
 * Render.
 */
#pragma once

#include "engine/ui/RasterItem.h"

namespace App
{

/// A ring that fills clockwise from the top.
class TimerRing : public Engine::RasterItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double fraction MEMBER mFraction NOTIFY looksChanged)
    Q_PROPERTY(double thickness MEMBER mThickness NOTIFY looksChanged)
    Q_PROPERTY(QColor color MEMBER mColor NOTIFY looksChanged)

public:
    using RasterItem::RasterItem;

protected:
    // The ring has no size of its own and takes the item's.
    QSizeF NaturalSize() const override { return size(); }
    QImage Render(QSize pixels, const QRectF& bounds) const override;

private:
    // From 0 to 1; Render clamps anything beyond.
    double mFraction = 0;
    double mThickness = 16;
    QColor mColor = Qt::white;
};

}
