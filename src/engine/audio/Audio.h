#pragma once

#include "engine/core/Event.h"

#include <string>
#include <string_view>

namespace Engine
{

/// Sound output, for the main thread. A clip named "voice/high/7" is the packaged file "sound/voice/high/7.ogg"; a
/// playlist is such a folder, played round and round in the order of its file names.
///
/// Until `Open` succeeds everything works the same, only silently.
class Audio
{
public:
    /// A group at this volume or below plays nothing.
    static constexpr float SILENT_DECIBELS = -80;

    /// False when there is no sound device.
    static bool Open();
    static void Close();

    /// Plays a clip once, over whatever else is playing. A clip that is missing gets a warning.
    static void PlayOneShot(std::string_view clip, std::string_view group, float volume = 1);

    /// Every group starts at 0 dB. A change also reaches the group's clips that are playing.
    static void SetGroupVolume(std::string_view group, float decibels);
    static float GroupVolume(std::string_view group);

    /// One playlist plays at a time; starting the current one again changes nothing.
    static void StartPlaylist(std::string_view name);
    static void StopPlaylist();
    /// A pause also holds a playlist that is started during it.
    static void SetPlaylistPaused(bool paused);

    /// The name of the playlist that is started, or empty.
    static const std::string& CurrentPlaylist();
    static bool IsPlaylistPaused();

    /// Raised with the name of each one-shot that is audible, or would be with a device.
    static Event<std::string_view>& OnOneShot();
};

}
