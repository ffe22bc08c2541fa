// Lays pictures out on one captioned sheet, drawn by the same renderer as in the game.

#include <QCommandLineParser>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QPainter>

#include <algorithm>
#include <cstdlib>

namespace
{

constexpr int CAPTION_HEIGHT = 20;
constexpr int MARGIN = 4;

/// Returns false when the picture cannot be read.
bool DrawTile(QPainter& painter, const QString& path, const QRect& tile)
{
    const QRect frame = tile.adjusted(MARGIN, MARGIN, -MARGIN, -CAPTION_HEIGHT);
    QImageReader reader(path);
    // Scaling while reading lets an SVG be drawn at its final size instead of being stretched
    // afterwards. A default tile of 180 by 190 leaves a frame of 172 by 166, so a 100 by 50
    // picture becomes 172 by 86.
    reader.setScaledSize(reader.size().scaled(frame.size(), Qt::KeepAspectRatio));
    const QImage picture = reader.read();
    if (picture.isNull())
    {
        qWarning("%s: %s", qPrintable(path), qPrintable(reader.errorString()));
        return false;
    }

    painter.drawImage(frame.center() - picture.rect().center(), picture);
    painter.drawText(tile, Qt::AlignHCenter | Qt::AlignBottom, QFileInfo(path).completeBaseName());
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    // Qt chooses its platform when the application object is made, so this must come first. It
    // lets the tool run without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QGuiApplication application(argc, argv);

    QCommandLineParser parser;
    parser.addHelpOption();
    parser.addOptions({{"columns", "Tiles in a row.", "count", "10"},
                       {"width", "Width of a tile.", "pixels", "180"},
                       {"height", "Height of a tile.", "pixels", "190"},
                       {"background", "Colour of the sheet.", "colour", "#5d8fa8"}});
    parser.addPositionalArgument("sheet", "The PNG file to write.");
    parser.addPositionalArgument("pictures", "SVG, PNG or JPEG files.", "pictures...");
    parser.process(application);

    QStringList pictures = parser.positionalArguments();
    if (pictures.size() < 2)
        parser.showHelp(EXIT_FAILURE);
    const QString sheetPath = pictures.takeFirst();
    const int count = static_cast<int>(pictures.size());
    // At least one picture is certain here, so the bounds are in order. A value that is no number
    // becomes 0 and then 1.
    const int columns = std::clamp(parser.value("columns").toInt(), 1, count);
    const QSize tile(parser.value("width").toInt(), parser.value("height").toInt());

    // Rows are rounded up: 23 pictures in 10 columns need (23 + 9) / 10 = 3.
    QImage sheet(columns * tile.width(), (count + columns - 1) / columns * tile.height(), QImage::Format_RGB32);
    sheet.fill(QColor(parser.value("background")));
    QPainter painter(&sheet);
    painter.setPen(Qt::white);

    bool allDrawn = true;
    for (int i = 0; i < count; ++i)
        allDrawn &=
            DrawTile(painter, pictures[i], {QPoint(i % columns * tile.width(), i / columns * tile.height()), tile});
    // The sheet is saved even if a picture failed; its tile stays empty and the exit code tells.
    return sheet.save(sheetPath) && allDrawn ? EXIT_SUCCESS : EXIT_FAILURE;
}
