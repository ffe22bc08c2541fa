#pragma once

#include "engine/ui/RasterItem.h"

#include <QColor>
#include <QFont>
#include <QPainterPath>

namespace App
{

/// Plump lettering with a thick outline and a lower edge, legible on any background. Its implicit size is that of the
/// unwrapped text. In a smaller size it wraps as far as its height allows and then shrinks; it is never cut.
class OutlinedText : public Engine::RasterItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString text MEMBER mText NOTIFY textChanged)
    Q_PROPERTY(QFont font MEMBER mFont NOTIFY fontChanged)
    /// Gives all digits one width, so that a counting number stands still.
    Q_PROPERTY(bool fixedDigits MEMBER mFixedDigits NOTIFY fixedDigitsChanged)
    Q_PROPERTY(QColor color MEMBER mColor NOTIFY colorChanged)
    /// Transparent for none.
    Q_PROPERTY(QColor outlineColor MEMBER mOutlineColor NOTIFY looksChanged)
    /// False keeps the text on its own lines, shrinking it instead: for a caption that reads badly when broken.
    Q_PROPERTY(bool wraps MEMBER mWraps NOTIFY looksChanged)
    /// `Text.AlignLeft`, `Text.AlignHCenter` or `Text.AlignRight`.
    Q_PROPERTY(int horizontalAlignment MEMBER mAlignment NOTIFY looksChanged)

public:
    explicit OutlinedText(QQuickItem* parent = nullptr);

signals:
    // Apart, so that one property can be bound to another without a loop.
    void textChanged();
    void fontChanged();
    void fixedDigitsChanged();
    void colorChanged();

protected:
    void componentComplete() override;
    QSizeF NaturalSize() const override { return mText.isEmpty() ? QSizeF() : size(); }
    QImage Render(QSize pixels, const QRectF& bounds) const override;
    std::string CacheKey(QSize pixels, const QRectF& bounds) const override;

private:
    void Measure();
    QStringList Wrap(double lineWidth) const;
    /// The lines that let the letters be largest in the item's size.
    QStringList BestLines() const;
    double FittingScale(const QStringList& lines) const;
    QSizeF SizeOf(const QStringList& lines) const;
    double WidthOf(const QString& line) const;
    /// The line's shapes, starting at the origin on their baseline.
    QPainterPath ShapeOf(const QString& line) const;
    /// How much of the spare width lies left of a line.
    double LeftShare() const;
    double Em() const { return mFont.pixelSize(); }

    QString mText;
    QFont mFont;
    bool mFixedDigits = false;
    bool mWraps = true;
    QColor mColor = Qt::white;
    QColor mOutlineColor = Qt::transparent;
    int mAlignment = Qt::AlignHCenter;
};

}
