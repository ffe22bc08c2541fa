#include "engine/ui/RasterItem.h"

#include "engine/scene/Stage.h"

#include <QSGImageNode>

namespace Engine
{
namespace
{

QRectF Centered(QSizeF size, QSizeF within)
{
    return {QPointF(within.width() - size.width(), within.height() - size.height()) / 2, size};
}

}

RasterItem::RasterItem(QQuickItem* parent) : QQuickItem(parent)
{
    setFlag(ItemHasContents);
    connect(this, &RasterItem::looksChanged, this, &QQuickItem::update);
    connect(&Stage::Current(), &Stage::resized, this, &QQuickItem::update);
}

void RasterItem::geometryChange(const QRectF& geometry, const QRectF& previous)
{
    QQuickItem::geometryChange(geometry, previous);
    if (geometry.size() != previous.size())
        update();
}

void RasterItem::itemChange(ItemChange change, const ItemChangeData& data)
{
    QQuickItem::itemChange(change, data);
    if (change == ItemVisibleHasChanged || change == ItemParentHasChanged)
        update();
}

QSGNode* RasterItem::updatePaintNode(QSGNode* old, UpdatePaintNodeData*)
{
    const QSizeF natural = NaturalSize();
    const double density = PixelsPerUnit();
    const QSize pixels = ((_fit == Contain ? natural.scaled(size(), Qt::KeepAspectRatio) : size()) * density).toSize();

    // A hidden item lets go of its image, so that only the cache decides how long that stays in memory.
    delete old;
    if (!isVisible() || natural.isEmpty() || pixels.isEmpty())
        return nullptr;

    const QSizeF whole = _fit == Cover ? natural.scaled(pixels, Qt::KeepAspectRatioByExpanding) : pixels;
    const QImage image = Render(pixels, Centered(whole, pixels));
    QSGImageNode* node = window()->createImageNode();
    node->setTexture(window()->createTextureFromImage(image));
    node->setOwnsTexture(true);
    node->setSourceRect(image.rect());
    node->setRect(Centered(QSizeF(pixels) / density, size()));
    node->setFiltering(QSGTexture::Linear);
    return node;
}

double RasterItem::PixelsPerUnit() const
{
    double density = _detail * Stage::Current().Root().scale() * window()->effectiveDevicePixelRatio();
    for (const QQuickItem* item = this; item; item = item->parentItem())
    {
        if (const QVariant scale = item->property("restingScale"); scale.isValid())
            density *= scale.toDouble();
    }
    return density;
}

}
