import QtQuick
import Game

ShopPopup {
    id: root

    coinsWidget: wallet.coins
    skipsWidget: wallet.other

    PopupFrame {
        id: frame
        popup: root
        term: "MENU_SHOP"
        panelWidth: 966
        spacing: 26
        onCloseClicked: root.OnButtonClosePressed()

        Wallet { id: wallet }

        Label { width: frame.contentWidth; height: 76; verticalAlignment: Text.AlignTop; term: "SHOP_COINS_TEXT" }

        Row {
            spacing: 11

            ShopPopupItemUi { sku: "bingo_coins_1000"; picture: "shop/coins-small"; color: "#6cc0f4" }
            ShopPopupItemUi { sku: "bingo_coins_2500"; picture: "shop/coins-medium"; color: "#6cc0f4" }
            ShopPopupItemUi { sku: "bingo_coins_5000"; picture: "shop/coins-large"; color: "#6cc0f4"; removesAds: root.adsIconsShown }
        }

        Label { width: frame.contentWidth; height: 96; wrapMode: Text.NoWrap; term: "SHOP_SKIPS_TEXT" }

        Row {
            spacing: 11

            ShopPopupItemUi { sku: "bingo_skips_15"; picture: "shop/skips-small"; color: "#ffc65c" }
            ShopPopupItemUi { sku: "bingo_skips_40"; picture: "shop/skips-medium"; color: "#ffc65c" }
            ShopPopupItemUi { sku: "bingo_skips_125"; picture: "shop/skips-large"; color: "#ffc65c"; removesAds: root.adsIconsShown }
        }

        // Kept hidden: the settings offer it where the store needs one.
        RestoreButton { visible: false; width: frame.contentWidth; onClicked: root.OnRestoreButtonPressed() }
    }
}
