#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct Mix_Chunk;

namespace Engine
{

/// The open sound device: channels for clips and one stream of music. Game code uses `Audio`.
class Mixer
{
    struct Opened
    {
    };

public:
    static constexpr int SAMPLE_RATE = 44100;

    /// Null when there is no device.
    static std::unique_ptr<Mixer> Open();

    explicit Mixer(Opened) {}
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;
    ~Mixer();

    /// The clip is dropped when every channel is busy.
    void PlayClip(const std::filesystem::path& file, float volume, std::string_view group, float groupGain);
    void SetGain(std::string_view group, float gain);

    bool PlayMusic(const std::filesystem::path& file);
    void StopMusic();
    void SetMusicPaused(bool paused);
    /// Whether a track is playing or paused.
    bool HasMusic() const;

    /// A file's interleaved stereo samples, as the device would get them.
    std::optional<std::vector<std::int16_t>> Decode(const std::filesystem::path& file) const;

private:
    static constexpr int CHANNELS = 24;

    struct Channel
    {
        std::shared_ptr<Mix_Chunk> clip;
        std::string group;
        float volume = 1;
    };

    std::shared_ptr<Mix_Chunk> CachedClip(const std::filesystem::path& file);

    std::array<Channel, CHANNELS> _channels;
    std::map<std::filesystem::path, std::shared_ptr<Mix_Chunk>> _cache;
    std::shared_ptr<void> _music;
};

}
