/*
 * Advances one current timeline per frame, shows it, then announces the markers passed and its
 * completion. Handlers may stop the player or start another timeline in the middle of a frame, so
 * the new time is stored before they run and the state is compared afterwards.
 */
#include "engine/ui/TimelinePlayer.h"

#include "engine/core/Errors.h"
#include "engine/core/Time.h"

#include <algorithm>

namespace Engine
{

void TimelinePlayer::Play(const QString& name, double fraction)
{
    const Timeline* timeline = Find(name);
    if (!timeline)
        throw ArgumentException("There is no timeline named " + name.toStdString());
    _current = timeline;
    PlayFrom(fraction * timeline->Duration);
}

void TimelinePlayer::PlayFrom(double seconds)
{
    if (!_current)
        return;
    _time = seconds;
    _playing = true;
    _current->Show(_time);
    // Sent even when it was playing already, since the current name shares this signal.
    emit playingChanged();
}

void TimelinePlayer::Stop()
{
    _playing = false;
    emit playingChanged();
}

void TimelinePlayer::Rewind()
{
    if (_current)
        _current->Show(0);
    Stop();
}

std::optional<double> TimelinePlayer::MarkerTime(const QString& timeline, const QString& marker) const
{
    const Timeline* found = Find(timeline);
    if (!found || !found->Markers.contains(marker))
        return std::nullopt;
    return found->Markers[marker].toDouble();
}

void TimelinePlayer::OnEnabled()
{
    if (!AutoPlay.isEmpty())
        Play(AutoPlay);
}

void TimelinePlayer::OnFrame()
{
    if (!_playing)
        return;

    // Only PlayFrom sets _playing, and it needs a current timeline, so this is not null.
    const Timeline& timeline = *_current;
    const double from = _time;
    const double to = from + Speed * (_realTime ? Time::UnscaledDelta() : Time::Delta());
    _time = to;
    timeline.Show(std::min(to, timeline.Duration));
    AnnounceMarkers(timeline, from, to);

    // A marker's handler that stopped, sought or switched has decided what comes next, so this
    // pass no longer completes.
    const bool undisturbed = _playing && _current == &timeline && _time == to;
    if (undisturbed && to >= timeline.Duration)
        Complete(timeline);
}

const Timeline* TimelinePlayer::Find(const QString& name) const
{
    const auto found = std::ranges::find(_timelines, name, &Timeline::Name);
    return found == _timelines.end() ? nullptr : *found;
}

void TimelinePlayer::AnnounceMarkers(const Timeline& timeline, double from, double to)
{
    for (const auto& [marker, time] : timeline.Markers.asKeyValueRange())
    {
        // The start counts and the end does not, so a marker at 0.5 is announced once by frames
        // 0.4 to 0.5 and 0.5 to 0.6. At the timeline's end no later frame would catch it, so there
        // the end counts too.
        if (const double at = time.toDouble(); at >= from && (at < to || (at == to && to >= timeline.Duration)))
        {
            RunGuarded([&] { OnMarker.Raise(marker.toStdString()); });
            emit markerReached(marker);
        }
    }
}

void TimelinePlayer::Complete(const Timeline& timeline)
{
    // What follows is set up before the handlers run, so that a Play or PlayFrom of theirs has the
    // last word.
    if (timeline.Loops)
        _time = 0;
    else if (!timeline.Next.isEmpty())
        Play(timeline.Next);
    else
        Stop();
    RunGuarded([&] { OnCompleted.Raise(timeline.Name.toStdString()); });
    emit completed(timeline.Name);
}

}
