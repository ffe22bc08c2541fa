#pragma once

#include <QPointF>

#include <algorithm>

/// Points on an arc from `start` (t = 0) to `end` (t = 1) that bulges by `height` halfway. Outside that range the point
/// stays at the nearer end, but the bulge goes on falling.
namespace App::MathParabola
{

inline QPointF Bulging(QPointF start, QPointF end, QPointF bulge, double t)
{
    return start + (end - start) * std::clamp(t, 0.0, 1.0) + bulge * 4 * t * (1 - t);
}

inline QPointF Parabola(QPointF start, QPointF end, double height, double t)
{
    return Bulging(start, end, {0, height}, t);
}

/// Bulges sideways.
inline QPointF Parabola1(QPointF start, QPointF end, double height, double t)
{
    return Bulging(start, end, {height, 0}, t);
}

}
