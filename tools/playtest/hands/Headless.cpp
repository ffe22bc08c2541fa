/*
 * Sets Qt up to run without a screen, and has the frame loop do the work of Qt's own event loop.
 */
#include "playtest/hands/Headless.h"

#include "engine/core/FrameLoop.h"
#include "engine/scene/QtSetup.h"
#include "engine/scene/Stage.h"
#include "playtest/hands/Failure.h"

namespace Playtest
{

std::unique_ptr<QGuiApplication> MakeHeadlessApplication()
{
    // Qt keeps references to the count and the arguments, so they must outlive the application.
    static char name[] = "playtest";
    static char* arguments[] = {name, nullptr};
    static int count = 1;

    // The platform is read when the application is made, so this must come before.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qunsetenv("QT_QUICK_BACKEND");
    Engine::SetUpQt();
    return std::make_unique<QGuiApplication>(count, arguments);
}

Headless::Headless()
{
    if (!QCoreApplication::instance())
        _application = MakeHeadlessApplication();
    _renderControl = std::make_unique<QQuickRenderControl>();

    Engine::FrameLoop::On(Engine::Phase::Appended).Add(_scope, [this] {
        QCoreApplication::sendPostedEvents();
        // Deferred deletions need a call of their own, since no Qt event loop is there to carry
        // them out.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        _renderControl->polishItems();
    });
}

QImage Screenshot()
{
    return Engine::Stage::Current().Window().grabWindow();
}

void SaveScreenshot(const std::filesystem::path& file)
{
    if (!Screenshot().save(QString::fromStdString(file)))
        throw Failure("cannot write {}", file.string());
}

}
