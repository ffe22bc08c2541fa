#pragma once

#include "engine/ui/RasterItem.h"

#include <QColor>

namespace Engine
{

/// Shows one of the packaged drawings: `Art { name: "icons/coin" }` is art/icons/coin.svg, at its own size unless it
/// is given one. Items that show the same drawing at the same size share one image.
class Art : public Engine::RasterItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString name READ Name WRITE SetName NOTIFY looksChanged)
    /// Painted over the drawing's own shape: opaque for a silhouette, translucent for a wash.
    Q_PROPERTY(QColor tint MEMBER _tint NOTIFY looksChanged)

public:
    class Source;

    using RasterItem::RasterItem;

    QString Name() const { return _name; }
    void SetName(const QString& name);

protected:
    QSizeF NaturalSize() const override { return _naturalSize; }
    QImage Render(QSize size, const QRectF& bounds) const override;
    std::string CacheKey(QSize size, const QRectF& bounds) const override;

private:
    QString _name;
    const Source* _source = nullptr;
    QSizeF _naturalSize;
    QColor _tint = Qt::transparent;
};

}
