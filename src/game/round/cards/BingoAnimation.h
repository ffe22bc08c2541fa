#pragma once

#include "engine/scene/Component.h"

namespace App
{

/// The celebration of a bingo. It hides itself at its end, and can then be played again.
class BingoAnimation : public Engine::Component
{
    Q_OBJECT
    QML_ELEMENT
    /// Which of the variants it is.
    Q_PROPERTY(int animInd MEMBER mAnimInd NOTIFY animIndChanged)
    /// From 0 to 1, at an even pace.
    Q_PROPERTY(double progress MEMBER mProgress NOTIFY progressChanged)

public:
    using Component::Component;

    int AnimInd() const { return mAnimInd; }
    bool IsReady() const { return mReady; }
    /// Plays in the middle of its parent.
    void Play(float speed);
    void Stop();

signals:
    void animIndChanged();
    void progressChanged();

private:
    int mAnimInd = 0;
    double mProgress = 0;
    bool mReady = true;
    Engine::Scope mPlaying;
};

}
