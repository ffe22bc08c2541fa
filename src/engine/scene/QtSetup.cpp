#include "engine/scene/QtSetup.h"

#include "engine/core/Console.h"

#include <QQuickWindow>

namespace Engine
{
namespace
{

LogChannel ChannelOf(QtMsgType type, const QString& text)
{
    switch (type)
    {
    case QtDebugMsg:
    case QtInfoMsg: return LogChannel::Info;
    case QtWarningMsg:
        return text.contains(".qml") || text.contains("QML ") ? LogChannel::Exception : LogChannel::Warning;
    default: return LogChannel::Error;
    }
}

}

void SetUpQt()
{
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
        Console::Write(ChannelOf(type, text), text.toStdString());
    });
    if (!qEnvironmentVariableIsSet("QT_QUICK_BACKEND"))
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
}

}
