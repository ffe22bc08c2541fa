/*
 * Keeps volumes and the playlist in one state for the whole process, and passes them on to a mixer
 * while one is open. The state outlasts the mixer, so what is set without a device still counts
 * once Open succeeds. Playlists advance through a frame callback: KeepPlaylistGoing starts the
 * next track whenever the mixer has no music, so StartPlaylist itself plays nothing.
 */
#include "engine/audio/Audio.h"

#include "engine/audio/Mixer.h"
#include "engine/core/Console.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Immortal.h"
#include "engine/storage/Files.h"
#include "engine/storage/Folders.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <deque>
#include <map>

namespace Engine
{

namespace fs = std::filesystem;

namespace
{

struct State
{
    std::unique_ptr<Mixer> mixer;
    std::map<std::string, float, std::less<>> decibels;
    std::string playlist;
    /// The next track first.
    std::deque<fs::path> tracks;
    bool paused = false;
    Event<std::string_view> onOneShot;
    // Holds the frame callback, which must not outlive the mixer.
    Scope whileOpen;
};

State& TheState()
{
    static Immortal<State> state;
    return *state;
}

fs::path SoundFolder()
{
    return Folders::Packaged() / "sound";
}

float GainOf(std::string_view group)
{
    const float decibels = Audio::GroupVolume(group);
    // Decibels become a linear factor: 0 gives 1, -20 gives 0.1. At -80 the formula would still
    // give 0.0001, so silence is made an exact 0, which PlayOneShot tests for.
    return decibels <= Audio::SILENT_DECIBELS ? 0 : std::pow(10.0f, decibels / 20);
}

void KeepPlaylistGoing()
{
    State& state = TheState();
    // The mixer is used unchecked, since this runs only while whileOpen holds the callback.
    if (state.paused || state.tracks.empty() || state.mixer->HasMusic())
        return;
    const fs::path track = state.tracks.front();
    // A track returns to the end only if it starts: a, b, c becomes b, c, a. One that cannot be
    // played drops out until the playlist is started afresh, so it is not tried again on every
    // round.
    state.tracks.pop_front();
    if (state.mixer->PlayMusic(track))
        state.tracks.push_back(track);
}

}

bool Audio::Open()
{
    // Opening again replaces the mixer, while volumes, playlist and pause stay as they were.
    Close();
    State& state = TheState();
    state.mixer = Mixer::Open();
    if (state.mixer)
        FrameLoop::On(Phase::Appended).Add(state.whileOpen, KeepPlaylistGoing);
    return state.mixer != nullptr;
}

void Audio::Close()
{
    // The callback goes first, because it would use the mixer.
    TheState().whileOpen.Clear();
    TheState().mixer.reset();
}

void Audio::PlayOneShot(std::string_view clip, std::string_view group, float volume)
{
    const fs::path file = SoundFolder() / fmt::format("{}.ogg", clip);
    if (!FileExists(file))
        return Console::Warning(fmt::format("[Audio] There is no clip \"{}\"", clip));
    const float gain = GainOf(group);
    // A silent group takes no channel and raises no event.
    if (gain == 0)
        return;
    State& state = TheState();
    if (state.mixer)
        state.mixer->PlayClip(file, volume, group, gain);
    // Raised without a mixer too, so listeners work the same on a machine without sound.
    state.onOneShot.Raise(clip);
}

void Audio::SetGroupVolume(std::string_view group, float decibels)
{
    State& state = TheState();
    state.decibels[std::string(group)] = decibels;
    if (state.mixer)
        state.mixer->SetGain(group, GainOf(group));
}

float Audio::GroupVolume(std::string_view group)
{
    const auto& decibels = TheState().decibels;
    const auto found = decibels.find(group);
    // A group that was never set is at 0 dB, which is full gain.
    return found == decibels.end() ? 0 : found->second;
}

void Audio::StartPlaylist(std::string_view name)
{
    State& state = TheState();
    // Stopping empties the name, so a stopped playlist can be started again from its first track.
    if (state.playlist == name)
        return;
    StopPlaylist();
    state.playlist = name;
    std::error_code error;
    // With an error code, a missing folder gives an empty range instead of an exception, and ends
    // in the warning below.
    state.tracks.assign(fs::directory_iterator(SoundFolder() / name, error), {});
    // Directory order is unspecified. Names compare as text, so "10.ogg" comes before "2.ogg".
    std::ranges::sort(state.tracks);
    if (state.tracks.empty())
        Console::Warning(fmt::format("[Audio] There is no playlist \"{}\"", name));
}

void Audio::StopPlaylist()
{
    State& state = TheState();
    state.playlist.clear();
    state.tracks.clear();
    if (state.mixer)
        state.mixer->StopMusic();
}

void Audio::SetPlaylistPaused(bool paused)
{
    State& state = TheState();
    // The flag also keeps KeepPlaylistGoing from starting a track during the pause, which pausing
    // the mixer alone would not do.
    state.paused = paused;
    if (state.mixer)
        state.mixer->SetMusicPaused(paused);
}

const std::string& Audio::CurrentPlaylist()
{
    return TheState().playlist;
}

bool Audio::IsPlaylistPaused()
{
    return TheState().paused;
}

Event<std::string_view>& Audio::OnOneShot()
{
    return TheState().onOneShot;
}

}
