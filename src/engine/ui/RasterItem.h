#pragma once

#include <QImage>
#include <QQuickItem>

#include <memory>
#include <optional>
#include <string>

namespace Engine
{

namespace Images
{
class Shown;
}

/// An item that shows an image made for exactly the pixels it covers, which keeps it sharp and lets the software
/// renderer copy it without scaling. Scaling by tweens is left out of account; an ancestor that is scaled for good
/// says so with a `restingScale` property, as `ScaledArea` does.
///
/// Images that are worth keeping are painted ahead, just before the scene takes them: all that a new screen needs at
/// once, side by side on the engine's workers, while the main thread waits and lends a hand. One that shows nothing
/// yet, as it or an item holding it is wholly transparent (a popup in the frame it is made, before it fades in), waits
/// to be painted until the frame in which it first shows, so that making a screen and painting it fall in different
/// frames.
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
    ~RasterItem() override;

    /// Makes its image anew for the next frame, as when its looks change: for a change of scale that it cannot see.
    void Refresh();

signals:
    void looksChanged();

protected:
    /// The image's own proportions; empty when there is nothing to show.
    virtual QSizeF NaturalSize() const = 0;
    /// An image of `size` pixels, in which the whole picture lies at `bounds`. For an item with a cache key this may
    /// run on a worker while the main thread waits: it only reads the item, and locks what it shares with other items.
    virtual QImage Render(QSize size, const QRectF& bounds) const = 0;
    /// Names all that the image depends on, so that items showing the same image share it and it is kept for a while;
    /// empty for one that is made afresh each time.
    virtual std::string CacheKey(QSize /*size*/, const QRectF& /*bounds*/) const { return {}; }

    void geometryChange(const QRectF& geometry, const QRectF& previous) override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;

private:
    /// Where the image goes, in pixels and in the item's units.
    struct Layout
    {
        QSize Pixels;
        QRectF Bounds;
        QRectF Rect;
    };

    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override;
    std::optional<Layout> Place() const;
    bool IsTransparent() const;
    /// Waits for the first frame in which it shows.
    void Defer();
    double PixelsPerUnit() const;
    static void PaintAhead(const QQuickWindow& window);

    Fit _fit = Contain;
    double _detail = 1;
    bool _waiting = false;
    /// Whether it has no image yet, since it was transparent when it needed one.
    bool _deferred = false;
    std::unique_ptr<Images::Shown> _shown;
};

}
