#pragma once

#include "engine/ui/Popup.h"

#include <QQmlComponent>

#include <string_view>

/// Opens popups. The popup "WinPopup" is the file WinPopupUi.qml, in any module; each opening makes a new one.
/// Queued popups take turns, in the order they were asked for. The others appear at once, over whatever is there.
namespace Engine::Popups
{

/// Makes a popup without showing it, and gives it `name` as its object name. An unknown name is logged and gives null.
Popup* Create(std::string_view name);
Popup* Create(QQmlComponent* source);

/// Shows a popup that was made by `Create`. Safe for null.
void Show(Popup* popup, bool addToQueue = false, bool instantly = false);

/// Makes a popup and shows it. Null also when it is not a `T`. A popup's first run is still to come on return, so the
/// caller can hand it its data.
template <class T = Popup>
T* Show(std::string_view name, bool addToQueue = false, bool instantly = false)
{
    Popup* popup = Create(name);
    Show(popup, addToQueue, instantly);
    return qobject_cast<T*>(popup);
}

/// The frontmost popup on the screen, or null. Here and below, one that is still hiding counts.
Popup* Topmost();
bool IsAnyVisible();
bool IsQueuedVisible();

}
