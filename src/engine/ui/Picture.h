#pragma once

#include "engine/ui/RasterItem.h"

namespace Engine
{

/// Shows an image that code has decoded, such as a downloaded one.
class Picture : public Engine::RasterItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QImage image READ Image WRITE SetImage NOTIFY looksChanged)

public:
    using RasterItem::RasterItem;

    QImage Image() const { return _source; }
    void SetImage(const QImage& image);

protected:
    QSizeF NaturalSize() const override { return _source.size(); }
    QImage Render(QSize size, const QRectF& bounds) const override;

private:
    QImage _source;
};

}
