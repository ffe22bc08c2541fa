/*
 * Makes a Linux desktop serve as the game's device. InstallDesktopPlatform hands the platform
 * layer its services; the probe's address comes from the build settings, so an overriding settings
 * file has to be merged before that. HasDisplay only reads the environment and can be asked before
 * Qt starts, whereas DefaultWindowSize needs a QGuiApplication for its screen.
 */
#include "app/Desktop.h"

#include "app/ReachabilityProbe.h"
#include "engine/core/Console.h"
#include "engine/core/platform/Platform.h"
#include "engine/scene/Stage.h"
#include "engine/storage/BuildSettings.h"
#include "engine/ui/PackagedTranslations.h"

#include <QCryptographicHash>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QScreen>

namespace App
{
namespace
{

using namespace Engine;

constexpr double SHARE_OF_SCREEN = 0.9;

class SystemBrowser final : public IBrowser
{
public:
    void OpenUrl(const std::string& address) override
    {
        // Addresses can come from the backend, and the desktop would just as readily open a file or a program.
        const QUrl url(QString::fromStdString(address));
        // The scheme is tested first, so a file address never reaches the desktop. A refusal and a
        // failed opening get the same warning.
        if ((url.scheme() != "https" && url.scheme() != "http") || !QDesktopServices::openUrl(url))
            Console::Warning("Cannot open " + address);
    }
};

DeviceFacts ReadDeviceFacts()
{
    DeviceFacts facts;
    facts.ApplicationVersion = Version();
    facts.SystemLanguage = QLocale::languageToString(QLocale::system().language()).toStdString();
    // The machine's own id is confidential, so only a digest that is special to this game leaves it.
    if (const QByteArray machine = QSysInfo::machineUniqueId(); !machine.isEmpty())
    {
        const QByteArray digest =
            QCryptographicHash::hash(machine + facts.ApplicationIdentifier.c_str(), QCryptographicHash::Sha256);
        // Half of the 32-byte digest, written as 32 hex digits.
        facts.UniqueIdentifier = digest.first(16).toHex().toStdString();
    }
    return facts;
}

}

std::string Version()
{
    return BINGO_VERSION;
}

bool HasDisplay()
{
    // A chosen Qt platform counts too, since one such as offscreen needs no display.
    return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
           !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
}

QSize DefaultWindowSize()
{
    const QSizeF room = QGuiApplication::primaryScreen()->availableSize() * SHARE_OF_SCREEN;
    // The tighter side decides: with 1080 pixels of height available, the window is at most 972
    // high.
    return Stage::DESIGN_SIZE.scaled(room, Qt::KeepAspectRatio).toSize();
}

void InstallDesktopPlatform()
{
    Platform::Install(ReadDeviceFacts());
    Platform::Install(std::make_shared<SystemBrowser>());
    Platform::Install(std::make_shared<PackagedTranslations>(QLocale::system()));
    Platform::Install(std::make_shared<ReachabilityProbe>(BuildSettings::GetString("reachability.url")));
}

}
