#pragma once

#include "Layer.h"
#include "Props.h"

#include <QImage>
#include <QPainter>

#include <random>

/// Paints one picture, layer over layer. `assets/gallery/README.md` describes the kinds of layer.
class Canvas
{
public:
    static constexpr int WIDTH = 800;
    static constexpr int HEIGHT = 500;

    explicit Canvas(Props& props);

    /// Throws for a layer that makes no sense.
    void Paint(const Layer& layer);
    const QImage& Image() const { return _image; }

private:
    // Sky.cpp
    void Sky(const Layer& layer);
    void Sun(const Layer& layer);
    void Glow(const Layer& layer);
    void Beams(const Layer& layer);
    void Rainbow(const Layer& layer);
    void Aurora(const Layer& layer);
    void Firework(const Layer& layer);
    void Specks(const Layer& layer);
    void Rain(const Layer& layer);
    void Mist(const Layer& layer);

    // Land.cpp
    void Mountains(const Layer& layer);
    void Hill(const Layer& layer);
    void Field(const Layer& layer);
    void Patch(const Layer& layer);
    void Crag(const Layer& layer);
    void Trail(const Layer& layer);
    void Water(const Layer& layer);
    void Waterfall(const Layer& layer);
    void Trunks(const Layer& layer);

    // Canvas.cpp
    void Put(const Layer& layer);
    void Scatter(const Layer& layer);
    void Row(const Layer& layer);
    void Garland(const Layer& layer);
    void Stand(const Layer& layer, const QString& name, QPointF foot, double height, bool flipped);

    double Between(double low, double high);
    QPointF Within(const QRectF& area);
    void Halo(QPointF centre, double radius, QColor color);
    static QColor Faded(QColor color, double opacity);
    static QLinearGradient Downwards(double top, double bottom, const QList<QColor>& colors);

    Props& _props;
    QImage _image;
    QPainter _painter;
    std::mt19937 _random;
    /// What distant things fade into: the colour of the sky at the horizon.
    QColor _haze = Qt::white;
};
