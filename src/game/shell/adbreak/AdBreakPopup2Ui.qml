import Game

AdBreakCountdownPopup {
    id: root

    withRewards: true

    AdBreakFrame {
        adBreak: root
        message: "AD_BREAK_REWARDS_TEXT"

        AdBreakTimer { timeLeft: root.timeLeft }
    }
}
