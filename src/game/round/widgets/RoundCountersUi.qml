import QtQuick
import Game

RoundCounters {
    id: strip

    property real restingScale: 1

    component Tally: CurrencyWidgetUi {
        width: 290
        height: 190
    }

    width: 1880
    height: 320
    scale: restingScale
    transformOrigin: Item.Top
    levelBingoPointsWidget: bingos
    levelKeysWidget: keys
    levelCoinsWidget: coins
    levelGiftsWidget: gifts
    levelPuzzleWidget: puzzles

    // It keeps clear of the numbers button at its right as it grows.
    Item {
        readonly property real joined: gifts.scale + puzzles.scale

        x: (strip.width - width) / 2 - 40 * joined
        y: 125 + (0.765 - strip.restingScale) * 350
        width: 940 + 290 * joined

        Tally { id: bingos; objectName: "LevelBingoPoints"; icon: "items/bingo" }
        Tally { id: keys; objectName: "LevelKeys"; x: 305; icon: "items/key" }
        Tally { id: coins; objectName: "LevelCoins"; x: 610; width: 330; icon: "items/coin" }
        Tally { id: gifts; objectName: "LevelGifts"; x: 950; width: 280; visible: scale > 0; icon: "items/gift" }
        Tally { id: puzzles; objectName: "LevelPuzzles"; x: 950 + 290 * gifts.scale; width: 280; visible: scale > 0; icon: "items/puzzle" }
    }
}
