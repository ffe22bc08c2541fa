#pragma once

#include "engine/scene/Component.h"

#include <vector>

namespace App
{

class BingoAnimation;

/// Keeps the bingo animations from round to round, and lends them to the cards.
class BingoAnimationPool : public Engine::Component
{
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr int VARIANTS = 4;

    using Component::Component;

    static BingoAnimationPool* Instance() { return sInstance; }

    void PlayAnim(int ind, QQuickItem& root, float speed);
    /// Takes all of them back. Call it before the cards are destroyed.
    void ResetAnimations();

protected:
    void OnCreated() override { sInstance = this; }
    void OnDestroyed() override { sInstance = nullptr; }

private:
    static inline BingoAnimationPool* sInstance = nullptr;
    std::vector<BingoAnimation*> mBingoAnims;
};

}
