#pragma once

#include <QEasingCurve>
#include <QObject>
#include <QPointer>
#include <QQmlListProperty>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

namespace Engine
{

/// The course of one numeric property: `values[i]` at `times[i]` seconds, eased from each key to the next.
class Track : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QObject* target READ Target WRITE SetTarget)
    Q_PROPERTY(QString property MEMBER _property)
    /// Rising. When left out, the values are spread evenly over the timeline.
    Q_PROPERTY(QList<qreal> times MEMBER _times)
    Q_PROPERTY(QList<qreal> values MEMBER _values)
    /// One of QML's `Easing` values.
    Q_PROPERTY(int ease MEMBER _ease)

public:
    using QObject::QObject;

    QObject* Target() const { return _target; }
    void SetTarget(QObject* target) { _target = target; }

    void Show(double time, double duration) const;

private:
    double ValueAt(double time, double duration) const;

    QPointer<QObject> _target;
    QString _property;
    QList<qreal> _times;
    QList<qreal> _values;
    int _ease = QEasingCurve::InOutSine;
};

/// A named animation made of tracks, for a `TimelinePlayer`.
class Timeline : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_CLASSINFO("DefaultProperty", "tracks")
    Q_PROPERTY(QString name MEMBER Name)
    Q_PROPERTY(double duration MEMBER Duration)
    Q_PROPERTY(bool loops MEMBER Loops)
    /// The timeline that follows this one by itself.
    Q_PROPERTY(QString next MEMBER Next)
    /// Named moments, as `({"loop": 0.5})`.
    Q_PROPERTY(QVariantMap markers MEMBER Markers)
    Q_PROPERTY(QQmlListProperty<Engine::Track> tracks READ Tracks)

public:
    using QObject::QObject;

    void Show(double time) const;

    QString Name;
    double Duration = 0;
    bool Loops = false;
    QString Next;
    QVariantMap Markers;

private:
    QQmlListProperty<Track> Tracks() { return {this, &_tracks}; }

    QList<Track*> _tracks;
};

}
