#include "game/meta/puzzle/JigsawPiece.h"
#include "support/SceneTest.h"

#include <QImage>

#include <map>
#include <set>

namespace
{

/// Reaches what the scene asks of a piece when it shows it.
class Piece : public App::JigsawPiece
{
public:
    Piece(int side, int number)
    {
        setProperty("columns", side);
        setProperty("rows", side);
        setProperty("number", number);
        setProperty("color", QColor("#e0a566"));
        SetCell({90, 60});
    }

    std::string Key() const { return CacheKey(Pixels(), QRectF({0, 0}, Pixels())); }
    QImage Painted() const { return Render(Pixels(), QRectF({0, 0}, Pixels())); }

private:
    QSize Pixels() const { return size().toSize(); }
};

using Jigsaw = Testing::SceneTest;

// Pieces share an image exactly when they would paint the same one: a grid of four by four has fourteen shapes, its
// four inner pieces being two pairs.
TEST_F(Jigsaw, PiecesOfOneShapeShareAnImageAndNoOthersDo)
{
    constexpr int SIDE = 4;
    std::map<std::string, QImage> byKey;
    std::vector<QImage> images;
    for (int number = 0; number < SIDE * SIDE; ++number)
    {
        const Piece piece(SIDE, number);
        const QImage image = piece.Painted();
        const auto [kept, added] = byKey.try_emplace(piece.Key(), image);
        EXPECT_TRUE(added || kept->second == image) << "piece " << number << " would show another's image";
        for (const QImage& earlier : images)
            EXPECT_TRUE(image != earlier || !added) << "piece " << number << " paints again what is already kept";
        images.push_back(image);
    }
    EXPECT_EQ(byKey.size(), 14);
}

TEST_F(Jigsaw, ASizeOrColourOfItsOwnIsAnotherImage)
{
    const Piece piece(3, 4);
    std::set<std::string> keys{piece.Key()};
    Piece larger(3, 4);
    larger.SetCell({120, 80});
    keys.insert(larger.Key());
    Piece redder(3, 4);
    redder.setProperty("color", QColor("#e06666"));
    keys.insert(redder.Key());
    EXPECT_EQ(keys.size(), 3);
}

}
