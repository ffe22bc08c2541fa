#include "engine/audio/Mixer.h"

#include "engine/core/Console.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace Engine
{

namespace
{

/// About 46 ms of sound, within which an effect starts. The mixer's thread wakes once for each buffer, and waking costs
/// more than decoding a short buffer's share of the music: this length takes about a third off what the music costs,
/// against one half as long.
constexpr int BUFFER_SAMPLES = 2048;
constexpr int MUSIC_FADE_IN_MS = 600;
/// Enough for a round's effects; the called numbers pass through without piling up.
constexpr std::size_t MAX_CACHED_CLIPS = 32;

int MixVolume(float gain)
{
    return static_cast<int>(std::lround(std::clamp(gain, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

void WarnUnplayable(const std::filesystem::path& file)
{
    Console::Warning(fmt::format("[Mixer] Cannot play {}: {}", file.string(), Mix_GetError()));
}

std::shared_ptr<Mix_Chunk> LoadClip(const std::filesystem::path& file)
{
    if (Mix_Chunk* clip = Mix_LoadWAV(file.c_str()))
        return {clip, Mix_FreeChunk};
    WarnUnplayable(file);
    return nullptr;
}

}

std::unique_ptr<Mixer> Mixer::Open()
{
    // The application handles SIGINT and SIGTERM itself.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_Init(SDL_INIT_AUDIO) != 0 ||
        Mix_OpenAudioDevice(SAMPLE_RATE, AUDIO_S16SYS, 2, BUFFER_SAMPLES, nullptr, 0) != 0)
    {
        Console::Info(fmt::format("[Mixer] Running without sound: {}", SDL_GetError()));
        SDL_Quit();
        return nullptr;
    }
    Mix_AllocateChannels(CHANNELS);
    return std::make_unique<Mixer>(Opened());
}

Mixer::~Mixer()
{
    StopMusic();
    Mix_HaltChannel(-1);
    _channels = {};
    _cache.clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_Quit();
}

void Mixer::PlayClip(const std::filesystem::path& file, float volume, std::string_view group, float groupGain)
{
    const int channel = Mix_GroupAvailable(-1);
    const auto clip = channel < 0 ? nullptr : CachedClip(file);
    if (!clip)
        return;
    _channels[channel] = {clip, std::string(group), volume};
    Mix_Volume(channel, MixVolume(volume * groupGain));
    Mix_PlayChannel(channel, clip.get(), 0);
}

void Mixer::SetGain(std::string_view group, float gain)
{
    for (int channel = 0; channel < CHANNELS; ++channel)
        if (_channels[channel].group == group)
            Mix_Volume(channel, MixVolume(_channels[channel].volume * gain));
}

bool Mixer::PlayMusic(const std::filesystem::path& file)
{
    StopMusic();
    Mix_Music* music = Mix_LoadMUS(file.c_str());
    if (music)
        _music = std::shared_ptr<Mix_Music>(music, Mix_FreeMusic);
    if (music && Mix_FadeInMusic(music, 1, MUSIC_FADE_IN_MS) == 0)
        return true;
    WarnUnplayable(file);
    return false;
}

void Mixer::StopMusic()
{
    Mix_HaltMusic();
    _music.reset();
}

void Mixer::SetMusicPaused(bool paused)
{
    if (paused)
        Mix_PauseMusic();
    else
        Mix_ResumeMusic();
}

bool Mixer::HasMusic() const
{
    return Mix_PlayingMusic() != 0;
}

std::optional<std::vector<std::int16_t>> Mixer::Decode(const std::filesystem::path& file) const
{
    const auto clip = LoadClip(file);
    if (!clip)
        return std::nullopt;
    std::vector<std::int16_t> samples(clip->alen / sizeof(std::int16_t));
    std::memcpy(samples.data(), clip->abuf, samples.size() * sizeof(std::int16_t));
    return samples;
}

std::shared_ptr<Mix_Chunk> Mixer::CachedClip(const std::filesystem::path& file)
{
    if (const auto found = _cache.find(file); found != _cache.end())
        return found->second;
    if (_cache.size() >= MAX_CACHED_CLIPS)
        _cache.clear(); // A channel keeps the clip that it is playing.
    return _cache[file] = LoadClip(file);
}

}
