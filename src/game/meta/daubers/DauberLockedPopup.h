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
    /// The map is named as its chooser and the gallery name it, followed by its number from 1.
    static constexpr const char* MAP_NAME = "MAP_NAME_";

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
