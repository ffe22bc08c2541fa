#pragma once

#include "game/shell/popups/HideOnBackPressedPopup.h"

namespace App
{

/// Shows a dauber that is not won yet, and says which level of which map wins it.
class DauberLockedPopup : public App::HideOnBackPressedPopup
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString sprite MEMBER mSprite NOTIFY changed)
    Q_PROPERTY(int level MEMBER mLevel NOTIFY changed)
    Q_PROPERTY(QString worldTerm MEMBER mWorldTerm NOTIFY changed)
    Q_PROPERTY(int cardsCount MEMBER mCardsCount NOTIFY changed)

public:
    /// The titles under which the map chooser shows the first two maps and the lands.
    static constexpr const char* MAP_TITLE_ONE = "DAUBER_CONDITION_WORLD_1";
    static constexpr const char* MAP_TITLE_TWO = "DAUBER_CONDITION_WORLD_2";

    using HideOnBackPressedPopup::HideOnBackPressedPopup;

    void Init(int itemIndex, const QString& sprite);

signals:
    void changed();

private:
    QString mSprite;
    int mLevel = 0;
    QString mWorldTerm;
    int mCardsCount = 0;
};

}
