#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/ui/Timeline.h"

#include <optional>
#include <string>

namespace Engine
{

/// Plays one of its timelines at a time, by name, while it is visible. Code says what happens ("Open"); QML says how
/// that looks. Two players over the same items make two layers, such as a walk and a talking mouth.
class TimelinePlayer : public Engine::Component
{
    Q_OBJECT
    QML_ELEMENT
    Q_CLASSINFO("DefaultProperty", "timelines")
    Q_PROPERTY(QQmlListProperty<Engine::Timeline> timelines READ Timelines)
    /// The timeline that starts anew whenever the player becomes visible.
    Q_PROPERTY(QString autoPlay MEMBER AutoPlay)
    Q_PROPERTY(double speed MEMBER Speed)
    Q_PROPERTY(bool realTime MEMBER _realTime)
    /// The timeline last started, also after it has ended.
    Q_PROPERTY(QString current READ Current NOTIFY playingChanged)
    Q_PROPERTY(bool playing READ IsPlaying NOTIFY playingChanged)

public:
    using Component::Component;

    /// Starts a timeline `fraction` of the way through, and shows that moment at once. Throws for an unknown name.
    Q_INVOKABLE void Play(const QString& name, double fraction = 0);
    /// Goes on with the current timeline from `seconds`, also when it has just completed.
    void PlayFrom(double seconds);
    /// Leaves everything as it stands.
    Q_INVOKABLE void Stop();
    /// Stops, and shows the beginning of the current timeline.
    Q_INVOKABLE void Rewind();

    QString Current() const { return _current ? _current->Name : QString(); }
    bool IsPlaying() const { return _playing; }
    std::optional<double> MarkerTime(const QString& timeline, const QString& marker) const;

    QString AutoPlay;
    double Speed = 1;

    Event<std::string> OnMarker;
    /// Raised with the timeline's name at the end of every pass.
    Event<std::string> OnCompleted;

signals:
    void playingChanged();
    void markerReached(const QString& marker);
    void completed(const QString& timeline);

protected:
    void OnEnabled() override;
    void OnFrame() override;

private:
    QQmlListProperty<Timeline> Timelines() { return {this, &_timelines}; }
    const Timeline* Find(const QString& name) const;
    void AnnounceMarkers(const Timeline& timeline, double from, double to);
    void Complete(const Timeline& timeline);

    QList<Timeline*> _timelines;
    const Timeline* _current = nullptr;
    double _time = 0;
    bool _playing = false;
    bool _realTime = false;
};

}
