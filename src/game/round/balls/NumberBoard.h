#pragma once

#include "engine/ui/RasterItem.h"
#include "game/round/rules/CardState.h"

#include <QFont>
#include <QVariantList>

#include <bitset>

namespace App
{

/// All 75 numbers in a grid, with the drawn ones on discs of their columns' colours. It is one image, because as 150
/// items it would be paid for in every frame.
class NumberBoard : public Engine::RasterItem
{
    Q_OBJECT
    QML_ELEMENT
    /// Five columns of fifteen, or else five rows.
    Q_PROPERTY(bool vertical MEMBER mVertical NOTIFY looksChanged)
    Q_PROPERTY(QVariantList columnColors MEMBER mColumnColors NOTIFY looksChanged)
    Q_PROPERTY(QColor idleColor MEMBER mIdleColor NOTIFY looksChanged)
    Q_PROPERTY(QFont font MEMBER mFont NOTIFY looksChanged)

public:
    using RasterItem::RasterItem;

    void Clear();
    void Mark(int number);

protected:
    QSizeF NaturalSize() const override { return size(); }
    QImage Render(QSize pixels, const QRectF& bounds) const override;

private:
    std::bitset<BALLS_COUNT> mMarked;
    int mLatest = 0;
    bool mVertical = true;
    QVariantList mColumnColors;
    QColor mIdleColor;
    QFont mFont;
};

}
