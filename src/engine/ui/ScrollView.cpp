/*
 * Scrolls a content item by placing it at the negative of a clamped offset. Drags, the wheel, code
 * and the glide all end in MoveTo, which keeps the offset in range. While a drag lasts, OnFrame
 * measures its speed; afterwards it spends that speed as a glide.
 */
#include "engine/ui/ScrollView.h"

#include "engine/core/Time.h"

#include <algorithm>
#include <cmath>

namespace Engine
{
namespace
{

/// The share of its speed that a glide keeps after one second.
constexpr double GLIDE_DECAY = 0.05;
constexpr double RESTING_SPEED = 20;
/// The weight of the latest frame in the measured speed of a drag.
constexpr double SPEED_SMOOTHING = 0.4;

}

ScrollView::ScrollView(QQuickItem* parent) : DragArea(parent), _content(new QQuickItem(this))
{
    setClip(true);
    _content->childrenRect(); // Qt tracks the children's bounds only once it has been asked for them.
    connect(_content, &QQuickItem::childrenRectChanged, this, &ScrollView::Refit);
    connect(this, &ScrollView::contentSizeChanged, this, &ScrollView::Refit);
}

void ScrollView::SetOffset(double offset)
{
    _velocity = 0;
    MoveTo(offset);
}

double ScrollView::MaximumOffset() const
{
    // A negative given length, the default, leaves it to the children's bounds. A length of 1000
    // in a view of 400 gives 600; a shorter one than the view gives 0, so that the clamp in MoveTo
    // keeps a valid range.
    const double given = Along({_contentWidth, _contentHeight});
    const double length = given >= 0 ? given : Along(_content->childrenRect().bottomRight());
    return std::max(0.0, length - Along({width(), height()}));
}

void ScrollView::CenterOn(QQuickItem* item)
{
    SetOffset(Along(item->mapToItem(_content, item->boundingRect().center()) - boundingRect().center()));
}

void ScrollView::OnFrame()
{
    const double seconds = Time::UnscaledDelta();
    // A frame of no length would divide by zero. From a speed of 100, a move of 10 in 0.02 s (500)
    // gives 260.
    if (IsDragging() && seconds > 0)
        _velocity = std::lerp(_velocity, (_offset - _offsetLastFrame) / seconds, SPEED_SMOOTHING);
    else if (std::abs(_velocity) > RESTING_SPEED)
    {
        MoveTo(_offset + _velocity * seconds);
        _velocity *= std::pow(GLIDE_DECAY, seconds);
    }
    _offsetLastFrame = _offset;
}

void ScrollView::OnPointerDown()
{
    _velocity = 0;
}

void ScrollView::OnDrag(QPointF delta)
{
    // Not SetOffset, which would clear the speed that OnFrame is measuring.
    MoveTo(_offset - Along(delta));
}

void ScrollView::OnWheel(double distance)
{
    SetOffset(_offset - distance);
}

void ScrollView::geometryChange(const QRectF& geometry, const QRectF& previous)
{
    DragArea::geometryChange(geometry, previous);
    _content->setSize(geometry.size());
    Refit();
}

QQmlListProperty<QObject> ScrollView::ContentData()
{
    return _content->property("data").value<QQmlListProperty<QObject>>();
}

void ScrollView::MoveTo(double offset)
{
    _offset = std::clamp(offset, 0.0, MaximumOffset());
    _content->setPosition(_horizontal ? QPointF(-_offset, 0) : QPointF(0, -_offset));
    // Sent even when the offset stays the same, since maximumOffset shares this signal and may
    // have changed.
    emit offsetChanged();
}

void ScrollView::Refit()
{
    MoveTo(_offset);
}

}
