#pragma once

#include "engine/scene/Component.h"

#include <QQmlComponent>

namespace App
{

class MapButton;

/// The way to the lands, maps 3 and 4, which open once the player has won enough tickets. It owns the menu's lands
/// button and opens the choice of maps.
class TicketsController : public Engine::Component
{
    Q_OBJECT
    QML_ELEMENT
    Q_MOC_INCLUDE("game/meta/lands/MapButton.h")
    Q_PROPERTY(App::MapButton* mapButton MEMBER mMapButton REQUIRED)
    Q_PROPERTY(QQmlComponent* chooseMapPopup MEMBER mChooseMapPopup REQUIRED)

public:
    using Component::Component;

    /// Null while the main scene is not loaded.
    static TicketsController* Instance();

    /// Whether tickets are drawn as gems, so that nobody takes them for skips.
    static bool IsUseAltIcons();
    /// The art for a ticket.
    static QString TicketIcon();
    static bool AreLandsOpen();

    void Init();
    /// Cuts the counting of tickets short, as a round starts.
    void ResetButtonTickets();
    /// True from when the tickets that open the lands set off until the choice of maps appears.
    bool IsBlockingMenu() const;
    /// Counts up tickets that have just been credited.
    void ShowTicketIncomeAnim(int count);
    /// True while tickets are on their way to the button, and while the last of them unlock it.
    bool IsCountingTickets() const;
    void SetTicketsValue(int value);
    void OnMapButtonClick();
    /// The developer's button: leaves the player ten tickets short of the lands.
    void DebugGetTickets();

protected:
    void OnCreated() override;

private:
    MapButton* mMapButton = nullptr;
    QQmlComponent* mChooseMapPopup = nullptr;
};

}
