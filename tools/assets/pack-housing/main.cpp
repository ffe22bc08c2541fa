// Turns the drawings and layouts of the rooms into the files that the game downloads, and lists them in a catalogue.
//
//     pack-housing ASSETS OUTPUT CATALOGUE ROOM...
//
// ASSETS/art/rooms/ROOM.svg is the empty room. ASSETS/housing/ROOM.json lists its items in the order in which they are
// collected: each names a drawing in ASSETS/housing/ROOM/, its top left corner, and its layer from back to front.

#include <QBuffer>
#include <QCryptographicHash>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QSaveFile>
#include <QSvgRenderer>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <stdexcept>

namespace
{

constexpr int JPEG_QUALITY = 88;
/// A popup shows an item about this large, however small it is in its room.
constexpr int SMALLEST_ITEM_SIDE = 520;
/// The part of a room that holds its furniture.
constexpr QRect FURNISHED_PART(120, 440, 1200, 1620);
constexpr int FURNISHED_WIDTH = 720;

void Require(bool condition, const QString& complaint)
{
    if (!condition)
        throw std::runtime_error(complaint.toStdString());
}

void Write(const QString& path, const QByteArray& content)
{
    QSaveFile file(path);
    Require(file.open(QIODevice::WriteOnly) && file.write(content) == content.size() && file.commit(),
            "Cannot write " + path);
}

/// The output folder, and the record of what has gone into it.
class Bundle
{
public:
    explicit Bundle(const QString& folder) : _folder(folder) { Require(_folder.mkpath("."), "Cannot make " + folder); }

    void Add(const QString& name, const QByteArray& content)
    {
        Write(_folder.filePath(name), content);
        const QString digest = QCryptographicHash::hash(content, QCryptographicHash::Sha256).toHex();
        _files.append(QJsonObject{{"name", name}, {"label", "Housing"}, {"size", content.size()}, {"sha256", digest}});
    }

    void Add(const QString& name, const QImage& image)
    {
        QBuffer file;
        Require(name.endsWith(".jpg") ? image.save(&file, "JPEG", JPEG_QUALITY) : image.save(&file, "PNG"),
                "Cannot encode " + name);
        Add(name, file.data());
    }

    QByteArray Catalogue() const { return QJsonDocument(QJsonObject{{"files", _files}}).toJson(); }

private:
    QDir _folder;
    QJsonArray _files;
};

struct Drawing
{
    QSize Size;
    QImage Image;
};

Drawing Draw(const QString& path, int smallestSide = 0)
{
    QSvgRenderer source(path);
    Require(source.isValid(), "Cannot read " + path);
    const QSize size = source.defaultSize();
    const double scale = std::max(1.0, static_cast<double>(smallestSide) / std::max(size.width(), size.height()));

    QImage image(size * scale, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    source.render(&painter);
    painter.end();
    return {size, image};
}

QJsonArray ReadItems(const QString& path)
{
    QFile file(path);
    Require(file.open(QIODevice::ReadOnly), "Cannot read " + path);
    const QJsonArray items = QJsonDocument::fromJson(file.readAll()).array();
    Require(!items.isEmpty(), path + " is not a list of items");
    return items;
}

void PackRoom(const QDir& assets, const QString& room, Bundle& bundle)
{
    QImage picture = Draw(assets.filePath("art/rooms/" + room + ".svg")).Image;
    bundle.Add(room + ".jpg", picture);

    QJsonArray layout;
    std::multimap<int, std::pair<QRect, QImage>> layers;
    for (const auto& entry : ReadItems(assets.filePath("housing/" + room + ".json")))
    {
        QJsonObject item = entry.toObject();
        const QString name = item.take("drawing").toString();
        const Drawing drawing = Draw(assets.filePath("housing/" + room + "/" + name + ".svg"), SMALLEST_ITEM_SIDE);
        const QString file = room + "-" + name + ".png";
        bundle.Add(file, drawing.Image);

        item["image"] = file;
        item["width"] = drawing.Size.width();
        item["height"] = drawing.Size.height();
        layout.append(item);
        const QRect place({item["x"].toInt(), item["y"].toInt()}, drawing.Size);
        layers.emplace(item["layer"].toInt(), std::pair(place, drawing.Image));
    }
    bundle.Add(room + ".json", QJsonDocument(QJsonObject{{"image", room + ".jpg"}, {"items", layout}}).toJson());

    QPainter painter(&picture);
    for (const auto& [layer, item] : layers)
    {
        const auto& [place, image] = item;
        painter.drawImage(place, image.scaled(place.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    }
    painter.end();
    bundle.Add(room + "-furnished.jpg",
               picture.copy(FURNISHED_PART).scaledToWidth(FURNISHED_WIDTH, Qt::SmoothTransformation));
}

}

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QGuiApplication application(argc, argv);
    const QStringList arguments = QGuiApplication::arguments();
    try
    {
        Require(arguments.size() > 4, "Usage: pack-housing ASSETS OUTPUT CATALOGUE ROOM...");
        Bundle bundle(arguments[2]);
        for (const QString& room : arguments.mid(4))
            PackRoom(arguments[1], room, bundle);
        Write(arguments[3], bundle.Catalogue());
        return EXIT_SUCCESS;
    }
    catch (const std::exception& error)
    {
        qCritical("%s", error.what());
        return EXIT_FAILURE;
    }
}
