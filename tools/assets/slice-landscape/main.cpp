// Renders a map's landscape ahead of time. Drawing one takes a third of a second; a strip of it decodes in a
// millisecond or two, so the game keeps only the strips that are on the screen.
//
//     slice-landscape DRAWING FOLDER STRIPS

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdlib>

namespace
{

constexpr int QUALITY = 92;
/// Each strip reaches this far under the next, so that no gap opens between them at any scale.
constexpr int OVERLAP = 4;

}

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QGuiApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    if (arguments.size() != 4 || arguments[3].toInt() < 1)
    {
        qCritical("Usage: slice-landscape DRAWING FOLDER STRIPS");
        return EXIT_FAILURE;
    }

    QSvgRenderer drawing(arguments[1]);
    const QDir folder(arguments[2]);
    const int strips = arguments[3].toInt();
    if (!drawing.isValid() || !folder.mkpath("."))
        return EXIT_FAILURE;

    const QSize size = drawing.defaultSize();
    QImage whole(size.width(), size.height() + OVERLAP, QImage::Format_RGB32);
    whole.fill(Qt::darkGray);
    QPainter painter(&whole);
    drawing.render(&painter, QRect({0, 0}, size));
    painter.end();

    const int height = size.height() / strips;
    for (int strip = 0; strip < strips; ++strip)
    {
        const QImage image = whole.copy(0, strip * height, size.width(), height + OVERLAP);
        if (!image.save(folder.filePath(QString("%1.jpg").arg(strip)), nullptr, QUALITY))
            return EXIT_FAILURE;
    }

    const QImage upperHalf = whole.copy(0, 0, size.width(), size.height() / 2);
    const QImage preview = upperHalf.scaledToWidth(size.width() / 2, Qt::SmoothTransformation);
    return preview.save(folder.filePath("preview.jpg"), nullptr, QUALITY) ? EXIT_SUCCESS : EXIT_FAILURE;
}
