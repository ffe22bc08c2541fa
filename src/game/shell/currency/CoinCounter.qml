import Game

// A coin counter that follows the player's balance.
CurrencyWidgetUi {
    id: counter

    CurrencyUi { widget: counter }
}
