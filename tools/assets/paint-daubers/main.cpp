// Paints the daubers: each is an emblem on a coloured seal, whose edge tells which map it comes from.
//
//     paint-daubers LIST FOLDER

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRawFont>

#include <array>
#include <cmath>
#include <cstdlib>
#include <numbers>

namespace
{

constexpr int SIZE = 256;
constexpr double MIDDLE = SIZE / 2.0;
constexpr int EMBLEM_SIZE = 132;
constexpr double RADIUS = 120;
constexpr double FACE_RADIUS = 84;

/// An edge of `lobes` bumps, `depth` deep. They are round for a `sharpness` below 1 and pointed above it.
struct Edge
{
    int Lobes;
    double Depth;
    double Sharpness;
};

/// A flower, a wave, a leafy rosette and a snow crystal.
constexpr std::array<Edge, 4> EDGES{{{8, 24, 0.7}, {14, 11, 2}, {20, 15, 1}, {6, 19, 7}}};

// Walks clockwise from the top in half-degree steps, around the origin. A bump of 1 lies on RADIUS
// and a bump of 0 lies Depth inside it: the flower goes from 120 at angle 0 to 96 at 22.5 degrees,
// which still clears the face of radius 84.
QPainterPath Outline(const Edge& edge)
{
    constexpr int POINTS = 720;
    QPolygonF points;
    for (int point = 0; point < POINTS; ++point)
    {
        const double angle = 2 * std::numbers::pi * point / POINTS;
        // The absolute value makes a bump of each half wave, and pow would give NaN for a negative
        // base with a fractional exponent.
        const double bump = std::pow(std::abs(std::cos(angle * edge.Lobes / 2)), edge.Sharpness);
        points << QPointF(std::sin(angle), -std::cos(angle)) * (RADIUS - edge.Depth * (1 - bump));
    }
    QPainterPath path;
    path.addPolygon(points);
    path.closeSubpath();
    return path;
}

QColor Whitened(QColor color, float share)
{
    const auto mix = [share](float channel) { return std::lerp(channel, 1.0f, share); };
    return QColor::fromRgbF(mix(color.redF()), mix(color.greenF()), mix(color.blueF()));
}

// Works in coordinates around the seal's centre. For radius 120 the light sits at (-36, -54) and
// reaches 192, just past the farthest edge point at about 185, so the lower right comes close to
// the full dark colour.
QBrush LitFromUpperLeft(double radius, QColor light, QColor middle, QColor dark)
{
    QRadialGradient gradient(-0.3 * radius, -0.45 * radius, 1.6 * radius);
    gradient.setStops({{0, light}, {0.5, middle}, {1, dark}});
    return gradient;
}

void PaintSeal(QPainter& painter, const Edge& edge, QColor color)
{
    const QPainterPath outline = Outline(edge);
    painter.setPen(QPen(color.darker(230), 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(color.darker(160));
    // This darker copy, 7 lower, shows below the seal as its thickness.
    painter.drawPath(outline.translated(0, 7));
    painter.setBrush(LitFromUpperLeft(RADIUS, Whitened(color, 0.45f), color, color.darker(135)));
    painter.drawPath(outline);

    painter.setPen(QPen(color.darker(150), 4));
    painter.setBrush(LitFromUpperLeft(FACE_RADIUS, Qt::white, Whitened(color, 0.8f), Whitened(color, 0.45f)));
    painter.drawEllipse(QPointF(), FACE_RADIUS, FACE_RADIUS);

    constexpr double GLINT = FACE_RADIUS + 10;
    painter.setPen(QPen(QColor(255, 255, 255, 170), 6, Qt::SolidLine, Qt::RoundCap));
    // Qt counts arc angles in sixteenths of a degree, counter-clockwise from three o'clock, so the
    // glint runs from 105 to 155 degrees, at the upper left.
    painter.drawArc(QRectF(-GLINT, -GLINT, 2 * GLINT, 2 * GLINT), 105 * 16, 50 * 16);
}

QImage Blank()
{
    QImage image(SIZE, SIZE, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

QImage Emblem(const QString& emoji, const QFont& font)
{
    QImage image = Blank();
    QPainter painter(&image);
    painter.setFont(font);
    painter.drawText(image.rect(), Qt::AlignCenter, emoji);
    return image;
}

QImage Silhouette(QImage image, QColor color)
{
    QPainter painter(&image);
    // SourceIn keeps the picture's alpha and replaces its colour. The image is passed by value, so
    // the caller's emblem keeps its own colours.
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(image.rect(), color);
    return image;
}

QImage PaintDauber(const Edge& edge, QColor color, const QImage& emblem)
{
    QImage image = Blank();
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // Three above the middle leaves room for the copy drawn 7 lower: with half the pen it ends at
    // 125 + 120 + 7 + 2.5 = 254.5 of 256.
    painter.translate(MIDDLE, MIDDLE - 3);
    PaintSeal(painter, edge, color);

    // A dark contour and a drop of shadow lift the emblem off the pale face.
    painter.translate(-MIDDLE, -MIDDLE);
    const QImage contour = Silhouette(emblem, color.darker(230));
    for (const QPoint shift : {QPoint(-2, 0), {2, 0}, {0, -2}, {-2, 2}, {2, 2}, {0, 4}})
        painter.drawImage(shift, contour);
    painter.drawImage(0, 0, emblem);
    return image;
}

}

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QGuiApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    QFile list(arguments.value(1));
    const QDir folder(arguments.value(2));
    if (arguments.size() != 3 || !list.open(QIODevice::ReadOnly) || !folder.mkpath("."))
    {
        qCritical("Usage: paint-daubers LIST FOLDER");
        return EXIT_FAILURE;
    }

    QFont font("Noto Color Emoji");
    font.setPixelSize(EMBLEM_SIZE);
    // Text drawing may borrow a missing glyph from another font, so the font itself is asked
    // instead.
    const QRawFont glyphs = QRawFont::fromFont(font);

    std::array<int, EDGES.size()> painted{};
    while (!list.atEnd())
    {
        const QString line = QString::fromUtf8(list.readLine()).simplified();
        if (line.isEmpty() || line.startsWith('#'))
            continue;

        // The line has single spaces by now, so no field is empty. A missing colour becomes an
        // invalid one and is refused below.
        const QStringList fields = line.split(' ');
        const int map = fields[0].toInt();
        const QColor color(fields.value(1));
        const QString emoji = fields.value(2);
        if (map < 1 || map > std::ssize(EDGES) || !color.isValid() ||
            !glyphs.supportsCharacter(emoji.toUcs4().value(0)))
        {
            qCritical("Cannot paint the dauber \"%s\"", qUtf8Printable(line));
            return EXIT_FAILURE;
        }

        // Numbers start at 0 for each map and follow the list, so the second line for map 3 gives
        // 3-1.png, and reordering lines renames files.
        const QString file = folder.filePath(QString("%1-%2.png").arg(map).arg(painted[map - 1]++));
        if (!PaintDauber(EDGES[map - 1], color, Emblem(emoji, font)).save(file))
            return EXIT_FAILURE;
    }
}
