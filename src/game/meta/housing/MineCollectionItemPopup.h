#pragma once

#include "game/shell/popups/HideOnBackPressedPopup.h"

namespace App
{

/// Shows the item that a round's gift held a part of, and counts that part in.
class MineCollectionItemPopup : public App::HideOnBackPressedPopup
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString itemImage MEMBER mItemImage NOTIFY changed)
    Q_PROPERTY(int partsShown MEMBER mPartsShown NOTIFY changed)
    Q_PROPERTY(int partsTotal MEMBER mPartsTotal NOTIFY changed)
    /// What the bar shows, in parts.
    Q_PROPERTY(float partsProgress MEMBER mPartsProgress NOTIFY changed)

public:
    using HideOnBackPressedPopup::HideOnBackPressedPopup;

    void SetItem(int itemIndex);
    /// `collected` includes the new part. The counting starts when the popup appears.
    void SetProgress(int collected, int total);

signals:
    void changed();

protected:
    void OnFirstRun() override;

    int _itemIndex = -1;

private:
    QString mItemImage;
    int mPartsCollected = 0;
    int mPartsShown = 0;
    int mPartsTotal = 1;
    float mPartsProgress = 0;
};

}
