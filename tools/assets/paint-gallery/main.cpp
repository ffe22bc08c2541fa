// Paints the pictures that a .scenes file describes, as 1.jpg, 2.jpg and so on.

#include "Canvas.h"

#include <QFile>
#include <QGuiApplication>

#include <cstdlib>
#include <stdexcept>

namespace
{

constexpr int JPEG_QUALITY = 92;

/// The pictures of a file are its paragraphs; a line that begins with "//" is a comment.
void PaintAll(const QString& text, Props& props, const QDir& folder)
{
    int number = 0;
    // Every paragraph takes a number, even one that holds only comments.
    for (const QString& paragraph : text.split("\n\n", Qt::SkipEmptyParts))
    {
        // A fresh canvas keeps haze and paint from carrying over, while the shared props are drawn
        // once for all pictures.
        Canvas canvas(props);
        for (const QString& line : paragraph.split('\n', Qt::SkipEmptyParts))
        {
            // Caught line by line so that the message can quote the line. The first failure ends
            // the run; pictures already saved stay.
            try
            {
                if (!line.startsWith("//"))
                    canvas.Paint(Layer(line));
            }
            catch (const std::exception& error)
            {
                throw std::runtime_error('"' + line.toStdString() + "\": " + error.what());
            }
        }
        if (const QString file = folder.filePath(QString("%1.jpg").arg(++number));
            !canvas.Image().save(file, "jpeg", JPEG_QUALITY))
            throw std::runtime_error("cannot write " + file.toStdString());
    }
}

}

int main(int argc, char** argv)
{
    // Has to be set before the application object is made, as that is when Qt picks its platform.
    // It lets the tool run without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QGuiApplication application(argc, argv);
    const QStringList arguments = QGuiApplication::arguments();
    // value() gives an empty string when the argument is missing, so this may come before the
    // count is checked.
    QFile scenes(arguments.value(2));
    if (arguments.size() != 4 || !scenes.open(QIODevice::ReadOnly))
    {
        qWarning("usage: paint-gallery ASSETS_FOLDER FILE.scenes OUT_FOLDER");
        return EXIT_FAILURE;
    }

    try
    {
        Props props(arguments[1]);
        QDir().mkpath(arguments[3]);
        PaintAll(QString::fromUtf8(scenes.readAll()), props, arguments[3]);
        return EXIT_SUCCESS;
    }
    catch (const std::exception& error)
    {
        qWarning("%s: %s", qPrintable(scenes.fileName()), error.what());
        return EXIT_FAILURE;
    }
}
