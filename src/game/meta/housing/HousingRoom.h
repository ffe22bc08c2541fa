#pragma once

#include "engine/core/Json.h"
#include "engine/core/Scope.h"
#include "engine/scene/Component.h"

#include <QImage>
#include <QVariantList>

#include <string>

namespace App
{

/// One downloaded room, with as many of its items as the player has collected.
class HousingRoom : public Engine::Component
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QImage picture MEMBER mPicture NOTIFY loaded)
    /// For each item its `image`, its `place` on the room's picture and its `layer`.
    Q_PROPERTY(QVariantList items MEMBER mItems NOTIFY loaded)
    Q_PROPERTY(int itemsShown MEMBER mItemsShown NOTIFY changed)
    /// The item that is making its entrance, or -1.
    Q_PROPERTY(int appearingPlace MEMBER mAppearingPlace NOTIFY changed)

public:
    using Component::Component;

    /// `layoutName` is one of the container's `Rooms`. The images are decoded for the window's size.
    Engine::Task<> Load(std::string layoutName);
    void SetCollectedItems(int roomIndex);
    /// Does nothing for -1, or for an item of another room.
    void PlayItemAppearance(int itemIndex);

signals:
    void loaded();
    void changed();

protected:
    void OnDisabled() override;

private:
    Engine::Task<> DecodeImages();
    Engine::Task<> DecodeImagesAgain();

    Engine::Json mLayout;
    QSize mDecodedFor;
    Engine::Scope mDecoding;
    QImage mPicture;
    QVariantList mItems;
    int mRoomIndex = 0;
    int mItemsShown = 0;
    int mAppearingPlace = -1;
};

}
