#pragma once

#include "engine/core/OrderedMap.h"
#include "game/shell/popups/HideOnBackPressedPopup.h"

namespace App
{

/// Lists the drawn balls, newest first, with a place for each ball still to come.
class BallListPopup : public App::HideOnBackPressedPopup
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int ballsCount MEMBER mBallsCount NOTIFY changed)
    Q_PROPERTY(QList<int> numbers MEMBER mNumbers NOTIFY changed)
    /// For each of `numbers`, whether it is daubed on every card that has it.
    Q_PROPERTY(QList<bool> checks MEMBER mChecks NOTIFY changed)

public:
    using HideOnBackPressedPopup::HideOnBackPressedPopup;

    /// `ballCompletePair` is in the order of drawing.
    void Init(int ballsCount, const Engine::OrderedMap<int, bool>& ballCompletePair);

signals:
    void changed();

private:
    int mBallsCount = 0;
    QList<int> mNumbers;
    QList<bool> mChecks;
};

}
