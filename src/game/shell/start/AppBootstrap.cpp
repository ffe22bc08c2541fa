/*
 * Sets the frame rate and the loading steps, moves the progress value, and takes the preloader
 * down after the scene is activated. Progress changes go through `ShowProgress`, which signals the
 * QML side. `mProgressMotion` holds the running tween, and clearing it ends that tween.
 */
#include "game/shell/start/AppBootstrap.h"

#include "engine/core/Waits.h"
#include "engine/scene/Objects.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Tween.h"
#include "framework/bootstrap/scene/SceneLoadingSegment.h"
#include "game/shell/start/LoadSegments.h"

namespace App
{

using namespace Engine;

namespace
{

constexpr int FRAME_RATE = 60;
constexpr float PROGRESS_SECONDS = 0.2f;

}

void AppBootstrap::OnCreated()
{
    Bootstrap::OnCreated();
    Time::SetTargetFrameRate(FRAME_RATE);
    Scenes::KeepAcrossScenes(mPreloaderView);
}

void AppBootstrap::RegisterLoadingFlow()
{
    RegisterLoadingSegment<AppConfigLoadSegment>();
    RegisterLoadingSegment<ATTLoadSegment>();
    RegisterLoadingSegment<TablesLoadSegment>();
    RegisterLoadingSegment<AppAnalyticsLoadSegment>();
    RegisterLoadingSegment<SocialNetworkLoadSegment>();
    RegisterLoadingSegment<Corvana::Framework::SceneLoadingSegment>();
}

void AppBootstrap::UpdateProgressor(float value)
{
    // One motion at a time: the old one is dropped and the new one starts from the shown value.
    // Called with 0.8 while the bar is at 0.4, it moves on from 0.4 without a jump.
    mProgressMotion.Clear();
    Tween::Value(mProgress, value, PROGRESS_SECONDS, [this](float progress) { ShowProgress(progress); })
        .InRealTime()
        .Play(mProgressMotion);
}

Task<> AppBootstrap::AfterSceneActivated()
{
    co_await Delay(200ms);
    // A motion still going could otherwise write a lower value after the 1.
    mProgressMotion.Clear();
    ShowProgress(1);
    mPreloaderView->Hide();
    co_await WaitUntil([this] { return mPreloaderView->IsHidden(); });
    Destroy(mPreloaderView);
}

void AppBootstrap::ShowProgress(float progress)
{
    mProgress = progress;
    emit progressChanged();
}

}

#include "moc_AppBootstrap.cpp"
