/*
 * Decodes the packaged clips and measures how loud and how long they are, then compares the
 * folders with each other. Calls must be short, stand out from the music and leave room for an
 * effect and the music to sound at the same time. The mixer is opened on a dummy audio driver, so
 * no sound device is needed.
 */
#include "engine/audio/Mixer.h"
#include "engine/storage/Folders.h"
#include "support/Environment.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

using namespace Engine;

namespace
{

struct Loudness
{
    // Peak and average are shares of full scale, from 0 to 1.
    double peak = 0;
    double average = 0;
    double seconds = 0;
};

std::vector<Loudness> MeasureFolder(const Mixer& mixer, std::string_view folder)
{
    std::vector<Loudness> clips;
    for (const auto& file : std::filesystem::directory_iterator(Folders::Packaged() / "sound" / folder))
    {
        const auto samples = mixer.Decode(file).value_or(std::vector<std::int16_t>());
        // A file that does not decode keeps its zeros and fails both expectations below; the loop
        // that divides by the sample count never runs for it.
        Loudness& clip = clips.emplace_back();
        for (const std::int16_t sample : samples)
        {
            const double level = std::abs(sample) / 32768.0;
            clip.peak = std::max(clip.peak, level);
            clip.average += level / samples.size();
        }
        // Two samples, one for each channel, make up one moment, hence the division by 2.
        clip.seconds = samples.size() / 2.0 / Mixer::SAMPLE_RATE;
        EXPECT_GT(clip.peak, 0.05) << file << " cannot be heard";
        EXPECT_GT(clip.seconds, 0.05) << file;
    }
    return clips;
}

Loudness Greatest(const std::vector<Loudness>& clips, double Loudness::* measure)
{
    // Returns the whole clip that is greatest by the given field, so callers pick the field again.
    // The list must not be empty.
    return std::ranges::max(clips, {}, measure);
}

}

TEST(Sound, EveryClipIsAudibleAndTheMixDoesNotClip)
{
    // Has to be set before the mixer opens.
    const Testing::ScopedVariable driver("SDL_AUDIODRIVER", "dummy");
    const auto mixer = Mixer::Open();
    ASSERT_TRUE(mixer);
    const auto music = MeasureFolder(*mixer, "Music");
    const auto effects = MeasureFolder(*mixer, "effects");
    ASSERT_FALSE(music.empty() || effects.empty());

    for (const char* voice : {"voice/high", "voice/low"})
    {
        SCOPED_TRACE(voice);
        const auto calls = MeasureFolder(*mixer, voice);
        ASSERT_EQ(calls.size(), 76u);
        EXPECT_LT(Greatest(calls, &Loudness::seconds).seconds, 1.6) << "a call would run into the next ball";
        // The worst case is that all three peaks coincide: 0.4 + 0.3 + 0.2 stays below full scale,
        // whereas 0.5 + 0.3 + 0.2 does not.
        EXPECT_LT(Greatest(calls, &Loudness::peak).peak + Greatest(effects, &Loudness::peak).peak +
                      Greatest(music, &Loudness::peak).peak,
                  1.0);
        // Even the quietest call must average more than twice the level of the loudest music.
        EXPECT_GT(std::ranges::min(calls, {}, &Loudness::average).average,
                  2 * Greatest(music, &Loudness::average).average);
    }
}
