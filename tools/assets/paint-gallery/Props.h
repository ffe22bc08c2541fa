#pragma once

#include <QDir>
#include <QImage>
#include <QSvgRenderer>

#include <map>
#include <memory>
#include <vector>

/// The things that stand in pictures. A name is an emoji, a drawing of the game ("gnome/wave"), or the id of an
/// element of the gallery's own props or of a map.
class Props
{
public:
    explicit Props(const QDir& assets);

    /// Throws for an unknown name.
    const QImage& Get(const QString& name, int height);

private:
    QImage Draw(const QString& name, int height) const;

    QDir _assets;
    std::vector<std::unique_ptr<QSvgRenderer>> _sheets;
    std::map<std::pair<QString, int>, QImage> _drawn;
};
