#pragma once

#include "engine/ui/View.h"
#include "framework/bootstrap/scene/Bootstrap.h"

namespace App
{

/// Gets the game ready behind the preloader, and takes that away once the main scene stands under it.
class AppBootstrap : public Corvana::Framework::Bootstrap
{
    Q_OBJECT
    QML_ELEMENT
    /// It must not be inside the bootstrap.
    Q_PROPERTY(Engine::View* preloaderView MEMBER mPreloaderView REQUIRED)
    /// From 0 to 1, moving smoothly.
    Q_PROPERTY(float progress MEMBER mProgress NOTIFY progressChanged)

signals:
    void progressChanged();

protected:
    void OnCreated() override;
    void RegisterLoadingFlow() override;
    void UpdateProgressor(float value) override;
    Engine::Task<> AfterSceneActivated() override;

private:
    void ShowProgress(float progress);

    Engine::View* mPreloaderView = nullptr;
    float mProgress = 0;
    Engine::Scope mProgressMotion;
};

}
