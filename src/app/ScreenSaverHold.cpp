/*
 * Keeps the desktop's screen saver in step with what the game wants, through asynchronous D-Bus
 * calls. Changes of screen or focus lead to Update, which compares the wish with the cookie and
 * calls the service only when they differ. At most one request for a hold is under way at a time.
 */
#include "app/ScreenSaverHold.h"

#include "engine/core/Application.h"
#include "engine/core/Screen.h"

#include <QDBusConnection>
#include <QDBusPendingReply>

#include <utility>

namespace App
{
namespace
{

using namespace Engine;

QDBusPendingCall CallScreenSaver(const QString& method, const QVariantList& arguments)
{
    constexpr auto SERVICE = "org.freedesktop.ScreenSaver";
    auto message = QDBusMessage::createMethodCall(SERVICE, "/org/freedesktop/ScreenSaver", SERVICE, method);
    message.setArguments(arguments);
    return QDBusConnection::sessionBus().asyncCall(message);
}

}

ScreenSaverHold::ScreenSaverHold()
{
    // Without an address, connecting would launch a bus.
    if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        return;

    Screen::OnChanged.Add(_scope, this, &ScreenSaverHold::Update);
    Application::OnFocus().Add(_scope, [this](bool) { Update(); });
    Update();
}

void ScreenSaverHold::Update()
{
    const bool wanted = Screen::NeverSleeps() && Application::HasFocus();
    // Changes are passed over while an answer is due. If the focus goes meanwhile, the answer
    // stores the cookie and calls Update again, which then releases the hold.
    if (_awaitingAnswer || wanted == _cookie.has_value())
        return;

    if (wanted)
        Inhibit();
    else
        CallScreenSaver("UnInhibit", {*std::exchange(_cookie, std::nullopt)});
}

void ScreenSaverHold::Inhibit()
{
    _awaitingAnswer = true;
    auto* call = new QDBusPendingCallWatcher(CallScreenSaver("Inhibit", {"bingo", "A game is on"}), &_receiver);
    // With the receiver as context, the callback cannot run once this object is gone.
    QObject::connect(call, &QDBusPendingCallWatcher::finished, &_receiver, [this, call] {
        call->deleteLater();
        _awaitingAnswer = false;
        // A failed call leaves no cookie and is not repeated at once; the next change of screen or
        // focus tries again.
        if (const QDBusPendingReply<unsigned> answer = *call; answer.isValid())
        {
            _cookie = answer.value();
            Update();
        }
    });
}

}
