#include "engine/scene/QtSetup.h"

#include "engine/core/Console.h"
#include "engine/core/ThreadPool.h"

#include <QQuickWindow>

#include <malloc.h>

namespace Engine
{
namespace
{

/// Blocks from this size up are mapped on their own, and go back to the system as soon as they are freed.
constexpr int MMAPPED_BYTES = 128 << 10;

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
    // Images come and go in many sizes. Left to itself, the allocator raises the size from which it maps blocks each
    // time that it frees a mapped one, so that images end up in the heaps, which grow from the gaps between them.
    mallopt(M_MMAP_THRESHOLD, MMAPPED_BYTES);
    // The threads that paint side by side have a heap each, so that they do not queue for one: sharing one, they took a
    // third longer over the same screens. A heap keeps the smaller blocks freed in it for its own threads to use again;
    // with a heap each, a long session peaks about 5 MB higher, and grows no faster. Threads beyond those share the
    // heaps, so that however many the pool starts, as many heaps hold memory as paint at once.
    mallopt(M_ARENA_MAX, int(ThreadPool::MOST_SIDE_BY_SIDE));
    if (!qEnvironmentVariableIsSet("QT_QUICK_BACKEND"))
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    // The game steps on a timer of its own, and its step is what asks for a new picture. Left to itself, the platform
    // waits 5 ms more before it delivers that request, which wakes the main thread a second time in every frame.
    // Without the wait the picture is drawn in the next turn of the event loop, before the thread sleeps again;
    // requests made during one step are still drawn once.
    if (!qEnvironmentVariableIsSet("QT_QPA_UPDATE_IDLE_TIME"))
        qputenv("QT_QPA_UPDATE_IDLE_TIME", "0");
}

}
