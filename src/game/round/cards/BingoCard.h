#pragma once

#include "engine/scene/Component.h"
#include "game/round/rules/CardState.h"

#include <span>
#include <vector>

namespace App
{

class BingoCardCell;

/// One card on the screen. It shows a `CardState`, and decides nothing.
class BingoCard : public Engine::Component
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* bingoAnimRoot MEMBER mBingoAnimRoot REQUIRED)
    /// 0 for the dauber, 1 for a barrel with the number on it, 2 for a stamp.
    Q_PROPERTY(int dauberValue MEMBER mDauberValue NOTIFY dauberChanged)
    Q_PROPERTY(QString dauber MEMBER mDauber NOTIFY dauberChanged)
    /// From 0 to 1 as the card is dealt.
    Q_PROPERTY(double presence MEMBER mPresence NOTIFY presenceChanged)

public:
    using Component::Component;

    void InitCells(const CardState& state, bool isUseAltTicketsIcon);
    void Show(const CardState& state);
    BingoCardCell& Cell(int index) const { return *mCells.at(index); }
    std::span<BingoCardCell* const> Cells() const { return mCells; }
    /// The round's bingos take turns among the animations.
    void PlayBingoAnimation(int bingoNumber, float speed);

signals:
    void dauberChanged();
    void presenceChanged();

protected:
    void OnCreated() override;

private:
    std::vector<BingoCardCell*> mCells;
    QQuickItem* mBingoAnimRoot = nullptr;
    int mDauberValue = 0;
    QString mDauber = "card/daub";
    double mPresence = 0;
};

}
