#pragma once

#include <QImage>
#include <QQuickItem>

#include <map>
#include <memory>
#include <optional>
#include <string>

class QSGImageNode;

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
    /// Degrees by which the picture is turned clockwise about its middle, to the nearest `TURN_STEP`: in place of
    /// `rotation` for one that keeps rocking. The software renderer turns a turned item's image anew in every frame,
    /// at several times the cost of copying it; this turns the image once for each step that it shows, keeps those
    /// while its looks stay the same, and the renderer copies them. Each step kept holds an image larger than its own:
    /// it suits a small picture that rocks through a few degrees, not one that spins.
    Q_PROPERTY(double turn READ Turn WRITE SetTurn NOTIFY turnChanged)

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

    static constexpr double TURN_STEP = 0.5;

    explicit RasterItem(QQuickItem* parent = nullptr);
    ~RasterItem() override;

    double Turn() const { return _turn; }
    void SetTurn(double degrees);

    /// Makes its image anew for the next frame, as when its looks change: for a change of scale that it cannot see.
    void Refresh();

signals:
    void looksChanged();
    void turnChanged();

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
    /// Shows its image on `node`, turned by the step nearest its turn.
    QSGNode* Show(QSGImageNode* node);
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
    /// What has changed since the scene last took its node: when only its turn, it shows the same image turned anew.
    bool _looksChanged = true;
    bool _turnChanged = false;
    double _turn = 0;
    std::unique_ptr<Images::Shown> _shown;
    /// The image on its node, unturned, and where that lies.
    QImage _image;
    QRectF _rect;
    /// Its image turned by each step that it has shown since it last made its image, by the number of steps.
    std::map<long, QImage> _turned;
};

}
