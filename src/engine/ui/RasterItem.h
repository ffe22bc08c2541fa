#pragma once

#include <QImage>
#include <QQuickItem>

namespace Engine
{

/// An item that shows an image made for exactly the pixels it covers, which keeps it sharp and lets the software
/// renderer copy it without scaling. Scaling by tweens is left out of account; an ancestor that is scaled for good
/// says so with a `restingScale` property, as `ScaledArea` does.
class RasterItem : public QQuickItem
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(Fit fit MEMBER _fit NOTIFY looksChanged)
    /// The largest scale at which it must still be sharp.
    Q_PROPERTY(double detail MEMBER _detail NOTIFY looksChanged)

public:
    enum Fit
    {
        /// All of the image, centred.
        Contain,
        /// All of the item, cutting off what is too much.
        Cover,
        Stretch,
    };
    Q_ENUM(Fit)

    explicit RasterItem(QQuickItem* parent = nullptr);

signals:
    void looksChanged();

protected:
    /// The image's own proportions; empty when there is nothing to show.
    virtual QSizeF NaturalSize() const = 0;
    /// An image of `size` pixels, in which the whole picture lies at `bounds`.
    virtual QImage Render(QSize size, const QRectF& bounds) const = 0;

    void geometryChange(const QRectF& geometry, const QRectF& previous) override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;

private:
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override;
    double PixelsPerUnit() const;

    Fit _fit = Contain;
    double _detail = 1;
};

}
