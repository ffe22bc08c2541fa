#pragma once

#include "engine/ui/RasterItem.h"

#include <QColor>

#include <array>

namespace App
{

/// Draws one piece of a jigsaw, interlocking with its neighbours. It sizes itself to its cell plus `margin` all round,
/// which is the room for its knobs.
class JigsawPiece : public Engine::RasterItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int columns MEMBER mColumns NOTIFY looksChanged)
    Q_PROPERTY(int rows MEMBER mRows NOTIFY looksChanged)
    /// Counts along the rows, from 0 at the top left.
    Q_PROPERTY(int number MEMBER mNumber NOTIFY looksChanged)
    Q_PROPERTY(QColor color MEMBER mColor NOTIFY looksChanged)
    Q_PROPERTY(QSizeF cell MEMBER mCell WRITE SetCell NOTIFY cellChanged)
    Q_PROPERTY(double margin READ Margin NOTIFY cellChanged)

public:
    using RasterItem::RasterItem;

    void SetCell(QSizeF cell);
    double Margin() const;

signals:
    void cellChanged();

protected:
    QSizeF NaturalSize() const override { return size(); }
    QImage Render(QSize size, const QRectF& bounds) const override;
    std::string CacheKey(QSize size, const QRectF& bounds) const override;

private:
    /// How each side goes, clockwise from the top: 1 with a knob, -1 with a hollow, 0 straight along the edge.
    struct Shape
    {
        bool Even = false;
        std::array<int, 4> Sides{};
    };

    Shape Form() const;

    int mColumns = 1;
    int mRows = 1;
    int mNumber = 0;
    QColor mColor;
    QSizeF mCell{0, 0};
};

}
