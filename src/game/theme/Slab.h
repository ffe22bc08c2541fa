#pragma once

#include "engine/ui/RasterItem.h"

#include <QColor>

namespace App
{

/// The rounded, shaded shape that every control is cut from: an outline, a darker lower edge, a face lit from above
/// and a gloss, all derived from one colour.
class Slab : public Engine::RasterItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor color MEMBER mColor NOTIFY looksChanged)
    /// Limited to half the shorter side, which is also the default.
    Q_PROPERTY(double radius MEMBER mRadius NOTIFY looksChanged)
    /// The height of the lower edge.
    Q_PROPERTY(double depth MEMBER mDepth NOTIFY looksChanged)
    Q_PROPERTY(double outline MEMBER mOutline NOTIFY looksChanged)
    /// How strongly the face is shaded: 1 bulges, 0 is flat, -1 is hollow.
    Q_PROPERTY(float relief MEMBER mRelief NOTIFY looksChanged)
    /// From 0 to 1.
    Q_PROPERTY(float gloss MEMBER mGloss NOTIFY looksChanged)

public:
    using RasterItem::RasterItem;

protected:
    QSizeF NaturalSize() const override { return size(); }
    QImage Render(QSize pixels, const QRectF& bounds) const override;
    std::string CacheKey(QSize pixels, const QRectF& bounds) const override;

private:
    QColor mColor = Qt::white;
    double mRadius = qInf();
    double mDepth = 0;
    double mOutline = 4;
    float mRelief = 1;
    float mGloss = 0;
};

}
