#pragma once

#include "game/shell/currency/CurrencyWidget.h"

namespace App
{

/// Shows bingo points as progress through the player's level: "50/150", and "150/150" for any more.
class BingoPointsWidget : public App::CurrencyWidget
{
    Q_OBJECT
    QML_ELEMENT
    /// The points at which the level starts, and those at which the next one does.
    Q_PROPERTY(int minValue MEMBER MinValue NOTIFY rangeChanged)
    Q_PROPERTY(int maxValue MEMBER MaxValue NOTIFY rangeChanged)

public:
    using CurrencyWidget::CurrencyWidget;

    void InitByCurrentUserLevel();

    int MinValue = 0;
    int MaxValue = 0;

signals:
    void rangeChanged();

protected:
    void OnCreated() override;
    QString TextFor(int value) const override;
};

}
