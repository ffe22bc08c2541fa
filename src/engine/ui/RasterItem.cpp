#include "engine/ui/RasterItem.h"

#include "engine/scene/Stage.h"

#include <QSGImageNode>

#include <utility>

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
    connect(this, &RasterItem::looksChanged, this, &QQuickItem::polish);
    connect(&Stage::Current(), &Stage::resized, this, &QQuickItem::polish);
}

void RasterItem::geometryChange(const QRectF& geometry, const QRectF& previous)
{
    QQuickItem::geometryChange(geometry, previous);
    if (geometry.size() != previous.size())
        polish();
}

void RasterItem::itemChange(ItemChange change, const ItemChangeData& data)
{
    QQuickItem::itemChange(change, data);
    if (change == ItemVisibleHasChanged || change == ItemParentHasChanged)
        polish();
}

void RasterItem::updatePolish()
{
    const QSizeF natural = NaturalSize();
    const double density = PixelsPerUnit();
    const QSize pixels = ((_fit == Contain ? natural.scaled(size(), Qt::KeepAspectRatio) : size()) * density).toSize();

    // A hidden item lets go of its image, so that only the cache decides how long that stays in memory.
    QImage image;
    if (isVisible() && !natural.isEmpty() && !pixels.isEmpty())
    {
        const QSizeF whole = _fit == Cover ? natural.scaled(pixels, Qt::KeepAspectRatioByExpanding) : pixels;
        image = Render(pixels, Centered(whole, pixels));
        _area = Centered(QSizeF(pixels) / density, size());
    }
    _imageIsNew |= image.cacheKey() != _image.cacheKey();
    _image = image;
    update();
}

QSGNode* RasterItem::updatePaintNode(QSGNode* old, UpdatePaintNodeData*)
{
    auto* node = static_cast<QSGImageNode*>(old);
    if (std::exchange(_imageIsNew, false))
        delete std::exchange(node, nullptr);
    if (_image.isNull())
        return nullptr;

    if (!node)
    {
        node = window()->createImageNode();
        node->setTexture(window()->createTextureFromImage(_image));
        node->setOwnsTexture(true);
        node->setSourceRect(_image.rect());
        node->setFiltering(QSGTexture::Linear);
    }
    node->setRect(_area);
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
