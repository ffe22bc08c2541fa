#include "engine/ui/RasterItem.h"

#include "engine/core/ThreadPool.h"
#include "engine/scene/Stage.h"
#include "engine/ui/Images.h"

#include <QPainter>
#include <QQuickWindow>
#include <QSGImageNode>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <unordered_set>
#include <vector>

namespace Engine
{
namespace
{

constexpr char PAINTS_AHEAD[] = "paintsRasterItemsAhead";

/// Items whose image may have changed since the scene last took them, in the order that they changed.
std::vector<RasterItem*>& Waiting()
{
    static std::vector<RasterItem*> items;
    return items;
}

/// Images painted ahead or found in the cache, held until the scene has taken them, since the cache need not keep them
/// all.
std::vector<std::unique_ptr<Images::Shown>>& PaintedAhead()
{
    static std::vector<std::unique_ptr<Images::Shown>> images;
    return images;
}

QRectF Centered(QSizeF size, QSizeF within)
{
    return {QPointF(within.width() - size.width(), within.height() - size.height()) / 2, size};
}

/// `image` turned clockwise about its middle, on an image larger by as much on each side as the turned picture needs,
/// so that its middle stays on the same pixel.
QImage Turned(const QImage& image, double degrees)
{
    const QRectF unturned(image.rect());
    const QSizeF turned = QTransform().rotate(degrees).mapRect(unturned).size();
    const auto margin = [](double from, double to) { return static_cast<int>(std::ceil((to - from) / 2 - 1e-6)); };
    const QSize size =
        image.size() + 2 * QSize(margin(unturned.width(), turned.width()), margin(unturned.height(), turned.height()));

    QImage result(size, QImage::Format_ARGB32_Premultiplied);
    result.fill(Qt::transparent);
    QImage canvas = Images::Canvas(result);
    QPainter painter(&canvas);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.translate(QPointF(size.width(), size.height()) / 2);
    painter.rotate(degrees);
    painter.drawImage(unturned.translated(-unturned.center()), image, unturned);
    painter.end();
    result.setDevicePixelRatio(image.devicePixelRatio());
    return result;
}

}

RasterItem::RasterItem(QQuickItem* parent) : QQuickItem(parent)
{
    setFlag(ItemHasContents);
    connect(this, &RasterItem::looksChanged, this, &RasterItem::Refresh);
    connect(&Stage::Current(), &Stage::resized, this, &RasterItem::Refresh);
}

RasterItem::~RasterItem()
{
    if (_waiting)
        std::erase(Waiting(), this);
}

void RasterItem::geometryChange(const QRectF& geometry, const QRectF& previous)
{
    QQuickItem::geometryChange(geometry, previous);
    if (geometry.size() != previous.size())
        Refresh();
}

void RasterItem::itemChange(ItemChange change, const ItemChangeData& data)
{
    QQuickItem::itemChange(change, data);
    // Off the screen, it no longer holds its image in memory.
    if (change == ItemSceneChange && !data.window)
    {
        _shown.reset();
        _image = {};
        _turned.clear();
    }
    if (change == ItemSceneChange && data.window && !data.window->property(PAINTS_AHEAD).toBool())
    {
        // Called on the thread that syncs the scene, while the main thread is held.
        QQuickWindow* window = data.window;
        window->setProperty(PAINTS_AHEAD, true);
        connect(
            window, &QQuickWindow::beforeSynchronizing, window, [window] { PaintAhead(*window); },
            Qt::DirectConnection);
        connect(
            window, &QQuickWindow::afterSynchronizing, window, [] { PaintedAhead().clear(); }, Qt::DirectConnection);
    }
    if (change == ItemVisibleHasChanged || change == ItemParentHasChanged || change == ItemSceneChange)
        Refresh();
}

void RasterItem::SetTurn(double degrees)
{
    if (degrees == _turn)
        return;
    const bool newStep = std::lround(degrees / TURN_STEP) != std::lround(_turn / TURN_STEP);
    _turn = degrees;
    emit turnChanged();
    if (newStep)
    {
        _turnChanged = true;
        update();
    }
}

void RasterItem::Refresh()
{
    _looksChanged = true;
    update();
    if (!std::exchange(_waiting, true))
        Waiting().push_back(this);
}

std::optional<RasterItem::Layout> RasterItem::Place() const
{
    if (!window() || !isVisible())
        return std::nullopt;
    const QSizeF natural = NaturalSize();
    const double density = PixelsPerUnit();
    const QSize pixels = ((_fit == Contain ? natural.scaled(size(), Qt::KeepAspectRatio) : size()) * density).toSize();
    if (natural.isEmpty() || pixels.isEmpty())
        return std::nullopt;

    const QSizeF whole = _fit == Cover ? natural.scaled(pixels, Qt::KeepAspectRatioByExpanding) : pixels;
    return Layout{
        .Pixels = pixels,
        .Bounds = Centered(whole, pixels),
        .Rect = Centered(QSizeF(pixels) / density, size()),
    };
}

bool RasterItem::IsTransparent() const
{
    for (const QQuickItem* item = this; item; item = item->parentItem())
    {
        if (item->opacity() <= 0)
            return true;
    }
    return false;
}

void RasterItem::Defer()
{
    _deferred = true;
    if (!std::exchange(_waiting, true))
        Waiting().push_back(this);
}

QSGNode* RasterItem::updatePaintNode(QSGNode* old, UpdatePaintNodeData*)
{
    const bool turned = std::exchange(_turnChanged, false);
    if (!std::exchange(_looksChanged, false) && turned && old)
        return Show(static_cast<QSGImageNode*>(old));

    // A hidden item lets go of its image, so that only the cache decides how long that stays in memory.
    delete old;
    _image = {};
    _turned.clear();
    const std::optional<Layout> layout = Place();
    if (!layout || IsTransparent())
    {
        if (layout)
            Defer();
        _shown.reset();
        return nullptr;
    }

    std::string key = CacheKey(layout->Pixels, layout->Bounds);
    const auto render = [&] { return Render(layout->Pixels, layout->Bounds); };
    const QImage image = key.empty() ? render() : Images::Cached(key, render);
    if (key.empty())
        _shown.reset();
    else if (!_shown || _shown->Key() != key)
        _shown = std::make_unique<Images::Shown>(std::move(key), image);

    _image = image;
    _rect = layout->Rect;
    QSGImageNode* node = window()->createImageNode();
    node->setOwnsTexture(true);
    node->setFiltering(QSGTexture::Linear);
    return Show(node);
}

QSGNode* RasterItem::Show(QSGImageNode* node)
{
    QImage shown = _image;
    QRectF rect = _rect;
    if (const long step = std::lround(_turn / TURN_STEP); step != 0 && !_image.isNull())
    {
        auto [turned, made] = _turned.try_emplace(step);
        if (made)
            turned->second = Turned(_image, static_cast<double>(step) * TURN_STEP);
        shown = turned->second;
        const QSizeF margin = QSizeF(shown.size() - _image.size()) * rect.width() / _image.width() / 2;
        rect.adjust(-margin.width(), -margin.height(), margin.width(), margin.height());
    }
    node->setTexture(window()->createTextureFromImage(shown));
    node->setSourceRect(shown.rect());
    node->setRect(rect);
    return node;
}

void RasterItem::PaintAhead(const QQuickWindow& window)
{
    struct Job
    {
        const RasterItem* Item;
        std::string Key;
        Layout Where;
        QImage Image;
        std::chrono::duration<double, std::milli> Drawing{};
    };
    std::vector<Job> jobs;
    std::unordered_set<std::string> keys;
    std::erase_if(Waiting(), [&](RasterItem* item) {
        if (item->window() && item->window() != &window)
            return false;
        const std::optional<Layout> layout = item->Place();
        if (layout && item->IsTransparent())
        {
            item->_deferred = true;
            return false;
        }
        item->_waiting = false;
        // Nothing else asks again for the image of one that was put off.
        if (std::exchange(item->_deferred, false))
            item->update();
        if (layout)
        {
            std::string key = item->CacheKey(layout->Pixels, layout->Bounds);
            if (key.empty() || !keys.insert(key).second)
                return true;
            // One kept from before is held as the new ones are, so that they cannot push it out of the cache.
            if (const std::optional<QImage> kept = Images::Find(key))
                PaintedAhead().push_back(std::make_unique<Images::Shown>(std::move(key), *kept));
            else
                jobs.push_back({.Item = item, .Key = std::move(key), .Where = *layout});
        }
        return true;
    });
    if (jobs.size() < 2)
        return;

    // The largest first, so that no worker is left with a large one at the end.
    std::ranges::stable_sort(jobs, std::greater(), [](const Job& job) {
        return static_cast<qint64>(job.Where.Pixels.width()) * job.Where.Pixels.height();
    });
    // One that fails is painted again in the usual way, and fails there for all to see.
    ThreadPool::ForEach(jobs.size(), [&](std::size_t index) {
        Job& job = jobs[index];
        const auto start = std::chrono::steady_clock::now();
        job.Image = job.Item->Render(job.Where.Pixels, job.Where.Bounds);
        job.Drawing = std::chrono::steady_clock::now() - start;
    });
    for (Job& job : jobs)
    {
        if (job.Image.isNull())
            continue;
        PaintedAhead().push_back(std::make_unique<Images::Shown>(job.Key, job.Image));
        Images::Keep(job.Key, std::move(job.Image), job.Drawing);
    }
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
