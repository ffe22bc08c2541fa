/*
 * Covers sound settings, number calls and the common popups in the real start scene with offline
 * services. Clips are recorded from the end of Start on, so the lists of sounds hold just what a
 * case caused. Popups are worked by script, with time advanced for their animations.
 */
#include "ServicesTest.h"
#include "engine/core/Application.h"
#include "engine/core/platform/Platform.h"
#include "engine/storage/BuildSettings.h"
#include "engine/ui/Popups.h"
#include "game/shell/ads/AdService.h"
#include "game/shell/analytics/AnalyticsService.h"
#include "game/shell/audio/AudioController.h"
#include "game/shell/audio/NumberSoundsController.h"
#include "game/shell/player/UserDataConflictResolver.h"
#include "game/shell/popups/LanguagePopup.h"
#include "game/shell/popups/RateAppController.h"
#include "support/TempFolder.h"

#include <fmt/format.h>

namespace App
{
namespace
{

using Engine::Audio;
using testing::ElementsAre;

using GameSound = ServicesTest;
using CommonPopups = ServicesTest;

TEST_F(GameSound, TheSwitchesComeBackAsThePlayerLeftThem)
{
    Start("set SoundEnabled 0\nset MusicEnabled 1");
    EXPECT_EQ(Audio::GroupVolume("UI_Volume"), -80);
    EXPECT_EQ(Audio::CurrentPlaylist(), "Music");
    // Sound is off, so neither this nor the number 7 may show up in `sounds`, which later holds
    // nothing but the Lose clip.
    AudioController::PlayWin();
    NumberSoundsController::Instance()->PlayNumberSound(7);

    Engine::Application::SetFocused(false);
    EXPECT_TRUE(Audio::IsPlaylistPaused());
    Engine::Application::SetFocused(true);
    EXPECT_FALSE(Audio::IsPlaylistPaused());

    AudioController::SetSoundEnabled(true);
    // Switching music off also clears the current playlist, whereas losing focus merely paused it.
    AudioController::SetMusicEnabled(false);
    AudioController::PlayLose();
    EXPECT_THAT(sounds, ElementsAre("effects/Lose"));
    EXPECT_EQ(Audio::CurrentPlaylist(), "");
    Play("expect SoundEnabled 1\nexpect MusicEnabled 0");
}

TEST_F(GameSound, AtHighSpeedOnlyTheBingoIsCalled)
{
    Start();
    NumberSoundsController& caller = *NumberSoundsController::Instance();
    caller.SetVoiceType(-1);
    // 1 and 75 are the ends of the range that is called; -1 and 77 lie outside it and stay silent.
    for (const int number : {-1, 1, 75, 77})
        caller.PlayNumberSound(number);
    caller.SetVoiceType(1);
    caller.SetSpeedSupports(false);
    // Without speed support the 7 is skipped, but 0, which stands for the bingo call, is still
    // heard, now in the low voice.
    for (const int number : {7, 0})
        caller.PlayNumberSound(number);
    EXPECT_THAT(sounds, ElementsAre("voice/high/1", "voice/high/75", "voice/low/bingo"));
}

TEST_F(CommonPopups, TheBackKeyClosesOnlyTheFrontOne)
{
    Start();
    Engine::Popups::Show("PopupNoAdsAvailable");
    Engine::Popups::Show("LanguagePopup");
    // The second press comes before the front popup has finished closing and must not fall through
    // to the one behind, whose button is tapped next.
    Play("advance 0.5\nback\nback\nadvance 0.5\nexpect-hidden LanguagePopup");
    Play("tap PopupNoAdsAvailable/OkButton\nwait-gone PopupNoAdsAvailable 1");
    EXPECT_THAT(sounds, ElementsAre("effects/Popup", "effects/Popup", "effects/Tap"));
}

TEST_F(CommonPopups, TheMergeQuestionOffersTheSideThatIsAheadFirst)
{
    Start();
    auto* resolver = Engine::Instantiate<UserDataConflictResolver>("UserDataConflictResolverUi",
                                                                   &Engine::Stage::Current().SceneLayer());
    struct Case
    {
        int current, loaded;
        const char* popup;
        const char* button;
        std::pair<int, int> answer;
    };
    const Testing::TempFolder pictures;
    // The account is offered first when it is ahead (3 against 7), the device when it is ahead or
    // level. True levels are ten times the levels, so an answer that mixed the two sides, such as
    // 7 with 30, would show.
    for (const auto& [current, loaded, popup, button, answer] : {
             Case{3, 7, "Merge1Popup", "AccountButton", {7, 70}},
             Case{3, 7, "Merge1Popup", "DeviceButton", {3, 30}},
             Case{7, 3, "Merge2Popup", "DeviceButton", {7, 70}},
             Case{5, 5, "Merge2Popup", "AccountButton", {5, 50}},
         })
    {
        std::vector<std::pair<int, int>> answers;
        resolver->ResolveUserData(current, loaded, current * 10, loaded * 10,
                                  [&](int level, int trueLevel) { answers.emplace_back(level, trueLevel); });
        Play(fmt::format("wait {0}/{1}\n shot {2}\n tap {0}/{1}\n wait-gone {0} 1", popup, button,
                         (pictures / (std::string(popup) + ".png")).string()));
        // Exactly one answer is expected, so a callback that ran twice would fail here too.
        EXPECT_THAT(answers, ElementsAre(answer)) << popup << " " << button;
    }
}

TEST_F(CommonPopups, ThePickerMarksTheLanguageAndSwitchesIt)
{
    Start();
    // The language is set before the popup opens, because the picker has to mark the one already
    // in use.
    Play("language pt-BR");
    const QQuickItem* picker = Engine::Popups::Show("LanguagePopup");
    const Testing::TempFolder pictures;
    Play(fmt::format("advance 0.5\nshot {}\nexpect-text Idioma", (pictures / "languages.png").string()));
    EXPECT_TRUE(LanguagePopup::IsShown());
    EXPECT_EQ(picker->property("selected"), "pt-BR");

    Play("tap Language_zh-TW\nwait-gone LanguagePopup 1\nadvance 0.1");
    EXPECT_EQ(Engine::Platform::Translations().Language(), "zh-TW");
    EXPECT_FALSE(LanguagePopup::IsShown());
}

TEST_F(CommonPopups, AChinaBuildOffersChineseOnlyAndSellsNothing)
{
    // Merged before Start, since the services read the build settings while they start. In such a
    // build the store is not even initialized.
    Engine::BuildSettings::Merge(Engine::Json::parse(R"({"ApplicationConfigData": {"IsChinaBuildIos": true}})"));
    Start();
    EXPECT_THAT(LanguagePopup::Languages(), ElementsAre("zh-CN", "zh-TW"));
    EXPECT_FALSE(Sdks().Store.Initialized());
}

TEST_F(CommonPopups, TheRatePromptOutlastsItsController)
{
    Start();
    // The controller is a temporary that dies at the end of this statement, while the prompt may
    // take up to five seconds to appear, so the prompt must not depend on it.
    RateAppController(*Services::AdService(), *Services::AnalyticsService()).ShowRateAppDialog();
    Play("wait TestReview/NotNow 5");
}

}
}
