/*
 * Checks the painted pictures by loading them from the packaged art folder and measuring their
 * pixels. The daubers are compared pairwise through a pixel-difference ratio, and the map strips
 * are held against the sizes in the layout file that is packaged beside them.
 */
#include "PixelPairs.h"
#include "engine/storage/Folders.h"
#include "support/SceneTest.h"

#include <QFile>
#include <QImage>
#include <QJsonDocument>

#include <cstdlib>
#include <vector>

namespace
{

using PaintedArt = Testing::SceneTest;

QString ArtFile(const QString& name)
{
    return QString::fromStdString(Engine::Folders::Packaged() / "art") + '/' + name;
}

/// The share of pixels that clearly differ between two images of one size.
double Difference(const QImage& left, const QImage& right)
{
    // A pixel counts once its three channel differences add up to more than 90, so 30 in each
    // channel does not count but 31 does.
    int differing = 0;
    Testing::ForEachPixelPair(left, right, [&](QRgb a, QRgb b) {
        differing += std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b)) > 90;
    });
    return static_cast<double>(differing) / (left.width() * left.height());
}

TEST_F(PaintedArt, NoTwoOfTheEightyDaubersLookAlike)
{
    std::vector<QImage> emblems;
    for (int index = 0; index < 80; ++index)
    {
        // Twenty files to each leading number: index 45 gives 45 / 20 + 1 = 3 and 45 % 20 = 5, so
        // "3-5.png".
        const QImage dauber(ArtFile(QString("daubers/%1-%2.png").arg(index / 20 + 1).arg(index % 20)));
        ASSERT_EQ(dauber.size(), QSize(256, 256)) << index;

        // Only the middle counts: the same emblem on another seal would not do.
        const QImage emblem =
            dauber.copy(80, 80, 96, 96).scaled(24, 24, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        // Comparing with earlier emblems only covers each pair once.
        for (int other = 0; other < index; ++other)
            EXPECT_GT(Difference(emblem, emblems[other]), 0.25) << index << " and " << other;
        emblems.push_back(emblem);
    }
}

TEST_F(PaintedArt, TheStripsOfEachLandscapeCoverTheMap)
{
    QFile file(ArtFile("map/layout.json"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QJsonDocument layout = QJsonDocument::fromJson(file.readAll());

    for (const QString landscape : {"meadow", "seaside", "autumn", "winter"})
    {
        for (int index = 0; index < 20; ++index)
        {
            const QImage strip(ArtFile(QString("map/%1/%2.jpg").arg(landscape).arg(index)));
            EXPECT_EQ(strip.width(), layout["width"].toInt()) << landscape.toStdString() << index;
            // Strictly taller than a twentieth, so twenty strips stacked together exceed the
            // height of the layout.
            EXPECT_GT(strip.height(), layout["height"].toInt() / 20) << landscape.toStdString() << index;
        }
    }
}

}
