#pragma once

#include "engine/scene/Component.h"
#include "framework/container/Service.h"

#include <QStringList>

namespace App
{

/// Says which files of the asset catalogue the housing screens show. It lasts for the whole run as a child of the
/// composition root.
class DownloadableAssetsContainer : public Engine::Component, public Corvana::Framework::IRegistrable
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QStringList rooms MEMBER Rooms REQUIRED)
    Q_PROPERTY(QStringList popupImages MEMBER PopupImages REQUIRED)
    Q_PROPERTY(QStringList items MEMBER Items REQUIRED)

public:
    static constexpr const char* HOUSING_ASSETS_LABEL = "Housing";

    using Component::Component;

    /// The layout of each room.
    QStringList Rooms;
    /// A picture of each room, furnished.
    QStringList PopupImages;
    /// A picture of each item, in the order in which they are collected.
    QStringList Items;
};

}
