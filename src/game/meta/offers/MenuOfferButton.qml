import QtQuick
import Game

// The menu's way to the offer that is live.
FeatureButton {
    id: button

    required property SpecialOfferController controller

    objectName: "OfferButton"
    visible: controller.offerButtonShown
    color: Theme.red
    icon: "shop/offer"
    term: "POPUP_OFFER_SALE"
    args: [controller.discount]
    onClicked: controller.OfferButtonClickHandler()

    Sparkles { width: button.width; height: width * 0.8; count: 3; size: 52 }
}
