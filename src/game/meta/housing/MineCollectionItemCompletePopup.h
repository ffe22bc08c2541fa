#pragma once

#include "game/meta/housing/MineCollectionItemPopup.h"

namespace App
{

/// Celebrates an item's last part. Closing it leads into the room, where the item takes its place.
class MineCollectionItemCompletePopup : public App::MineCollectionItemPopup
{
    Q_OBJECT
    QML_ELEMENT

public:
    using MineCollectionItemPopup::MineCollectionItemPopup;

    void OnButtonClosePressed() override;
};

}
