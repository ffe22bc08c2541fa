#pragma once

#include "game/shell/popups/HideOnBackPressedPopup.h"

namespace App
{

/// Explains the level bar: how far the next level is, and what it pays.
class LevelUpInfoPopup : public App::HideOnBackPressedPopup
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int level MEMBER mLevel CONSTANT)
    Q_PROPERTY(int missingPoints MEMBER mMissingPoints CONSTANT)
    Q_PROPERTY(int reward MEMBER mReward CONSTANT)

public:
    explicit LevelUpInfoPopup(QQuickItem* parent = nullptr);

private:
    int mLevel;
    int mMissingPoints;
    int mReward;
};

}
