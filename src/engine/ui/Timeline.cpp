/*
 * Writes each track's value at a given moment to its target's property. Nothing here keeps time:
 * the caller passes the moment, and Timeline adds its duration for tracks that lack key times.
 */
#include "engine/ui/Timeline.h"

#include <QQmlInfo>
#include <QQmlProperty>

#include <cmath>

namespace Engine
{

void Track::Show(double time, double duration) const
{
    if (!_target || _values.isEmpty())
        return;
    if (!QQmlProperty::write(_target, _property, ValueAt(time, duration)))
        qmlWarning(this) << "Cannot write the property " << _property;
}

double Track::ValueAt(double time, double duration) const
{
    const auto timeOf = [&](qsizetype key) {
        // A key without a time of its own is placed evenly: three values over 2 s lie at 0, 1 and
        // 2.
        return key < _times.size() ? _times[key] : duration * double(key) / double(_values.size() - 1);
    };
    for (qsizetype key = 1; key < _values.size(); ++key)
    {
        const double from = timeOf(key - 1);
        const double to = timeOf(key);
        if (time < from)
            return _values[key - 1];
        // Two keys at the same time never get here, so the division below is by more than zero;
        // the value jumps instead.
        if (time < to)
        {
            const QEasingCurve curve(static_cast<QEasingCurve::Type>(_ease));
            return std::lerp(_values[key - 1], _values[key], curve.valueForProgress((time - from) / (to - from)));
        }
    }
    return _values.last();
}

void Timeline::Show(double time) const
{
    for (const Track* track : _tracks)
        track->Show(time, Duration);
}

}
