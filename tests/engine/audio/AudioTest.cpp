/*
 * Plays generated clips through the real mixer, lets the disk driver write the mix to a raw file,
 * and compares the newest sample there with the level each case expects. The fixture packages its
 * clips in a temporary folder, so a case adds them before it opens the audio. As the mixer runs
 * beside the test, a level is polled while frames are stepped, not checked once. The audio state
 * is shared by the whole process, so the fixture puts it back after each case.
 */
#include "engine/audio/Audio.h"

#include "engine/storage/Files.h"
#include "engine/storage/Folders.h"
#include "support/Environment.h"
#include "support/LogCapture.h"
#include "support/Stepping.h"
#include "support/TempFolder.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <cstdlib>
#include <cstring>

using namespace Engine;
using namespace Testing;

namespace
{

/// Packages steady tones and records the mix to a file instead of a device.
class AudioTest : public testing::Test
{
protected:
    AudioTest() { Folders::SetPackaged(_folder.Path()); }
    ~AudioTest() override
    {
        // The members are destroyed after this body, so closing here stops the recording while its
        // folder still exists.
        Audio::Close();
        // What the cases change of the audio, which outlives them.
        Audio::StopPlaylist();
        Audio::SetPlaylistPaused(false);
        for (const char* group : {"effects", "voice"})
            Audio::SetGroupVolume(group, 0);
        Folders::SetPackaged(_packaged);
    }

    /// A clip whose every sample is `level` of full scale, so that a mix of clips is the sum of their levels.
    void AddClip(std::string_view name, double seconds, double level)
    {
        const auto file = _folder / fmt::format("sound/{}.ogg", name);
        std::filesystem::create_directories(file.parent_path());
        // The clip is silence cut to length and shifted by `level`; -D turns off the dither that
        // would blur the constant value.
        const auto command =
            fmt::format("sox -D -r 44100 -n -c 2 -C 10 '{}' trim 0 {} dcshift {}", file.string(), seconds, level);
        ASSERT_EQ(std::system(command.c_str()), 0);
    }

    // Reads the last whole sample, skipping half of one that is still being written: 7 bytes give
    // offset (7 / 2 - 1) * 2 = 4. A missing or empty file reads as 0, the same as silence.
    double LatestSample() const
    {
        const std::string mix = ReadFile(_folder / "mix.raw").value_or("");
        std::int16_t sample = 0;
        if (mix.size() >= sizeof sample)
            std::memcpy(&sample, &mix[(mix.size() / sizeof sample - 1) * sizeof sample], sizeof sample);
        return sample / 32768.0;
    }

    bool SettlesAt(double level) const
    {
        return StepUntil([&] { return std::abs(LatestSample() - level) < 0.005; });
    }

    ScopedVariable _driver{"SDL_AUDIODRIVER", "disk"};

private:
    // Set before the constructor's body replaces the packaged folder, so it holds the one to go
    // back to.
    const std::filesystem::path _packaged = Folders::Packaged();
    TempFolder _folder;
    const ScopedVariable _mixFile{"SDL_DISKAUDIOFILE", _folder / "mix.raw"};
};

}

TEST_F(AudioTest, OneShotsOverlapAndFollowTheirGroup)
{
    AddClip("long", 60, 0.2);
    ASSERT_TRUE(Audio::Open());
    // -6.02 dB is a factor of about 0.5, so the mix is 0.2 + 0.2 * 0.5 = 0.3, and 0.1 once the
    // other group is silent.
    Audio::SetGroupVolume("voice", -6.02f);
    Audio::PlayOneShot("long", "effects");
    Audio::PlayOneShot("long", "voice");
    EXPECT_TRUE(SettlesAt(0.3));
    Audio::SetGroupVolume("effects", Audio::SILENT_DECIBELS);
    EXPECT_TRUE(SettlesAt(0.1));
}

TEST_F(AudioTest, APlaylistMovesOnAndPauses)
{
    // The opposite sign keeps the first clip from being taken for the second.
    AddClip("Music/1", 0.05, -0.4);
    AddClip("Music/2", 60, 0.4);
    ASSERT_TRUE(Audio::Open());
    Audio::StartPlaylist("Music");
    EXPECT_TRUE(SettlesAt(0.4));
    Audio::SetPlaylistPaused(true);
    EXPECT_TRUE(SettlesAt(0));
    Audio::SetPlaylistPaused(false);
    EXPECT_TRUE(SettlesAt(0.4));
    Audio::StopPlaylist();
    EXPECT_TRUE(SettlesAt(0));
}

TEST_F(AudioTest, WithoutADeviceTheGameGoesOnSilently)
{
    AddClip("tap", 0.1, 0.2);
    _driver.Set("none-such");
    EXPECT_FALSE(Audio::Open());

    const LogCapture log;
    Scope scope;
    std::vector<std::string> played;
    Audio::OnOneShot().Add(scope, [&](std::string_view clip) { played.emplace_back(clip); });
    Audio::PlayOneShot("tap", "effects");
    Audio::PlayOneShot("absent", "effects");
    // The event is raised for a known clip even with no device to play it, while the absent clip
    // leaves one warning and no event.
    EXPECT_THAT(played, testing::ElementsAre("tap"));
    EXPECT_EQ(log.Warnings().size(), 1u);
}
