import Game

AdBreakCountdownPopup {
    id: root

    AdBreakFrame {
        adBreak: root
        message: "AD_BREAK_TEXT"

        AdBreakTimer { timeLeft: root.timeLeft }
    }
}
