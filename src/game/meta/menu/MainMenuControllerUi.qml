pragma ComponentBehavior: Bound

import QtQuick
import Engine.Ui
import Game

// The menu lies over the level map: the player's level and coins at the top, a rail of buttons down each side, and
// Play at the bottom. A feature's button goes into a rail and hides itself when it has nothing to offer.
MainMenuController {
    id: menu

    // From 1 while the menu is away to 0 when it is in place; its parts slide in from the edges.
    readonly property real away: Math.pow(1 - view.presence, 3)

    menuView: view
    galleryView: galleryScreen
    map: levelMap
    viewsFader: fader
    masterCanvasTransform: screens
    coinsWidget: topBar.coinsWidget
    bingoPointsProgress: topBar.levelBar
    bonusButton: bonus
    housingButton: housing

    exitPopUpTemplate: ExitPopupUi { objectName: "ExitPopup" }
    settingsPopUpTemplate: OptionsPopupUi { objectName: "OptionsPopup" }
    levelUpInfoPopUpTemplate: LevelUpInfoPopupUi { objectName: "LevelUpInfoPopup" }
    mapInfoPopupTemplate: MapInfoPopupUi { objectName: "MapInfoPopup" }
    mineLockedPopUpTemplate: MineLockedPopupUi { objectName: "MineLockedPopup" }
    housingViewTemplate: HousingViewUi { bannerHeight: menu.bannerShown ? dock.bannerHeight : 0 }

    TicketsController {
        mapButton: landsButton
        chooseMapPopup: ChooseMapPopupUi { objectName: "ChooseMapPopup" }
    }

    SpecialOfferController { id: offers }

    View {
        id: view
        objectName: "MainMenu"
        anchors.fill: parent
        enabled: menu.interactable
        showDuration: 0.4
        // Coming back, the menu refreshes its map in one frame and paints it in the next.
        firstFrameEmpty: true

        MapsControllerUi { id: levelMap; anchors.fill: parent }

        MenuRail {
            id: leftRail
            x: 26 - 260 * menu.away
            y: 190
            room: dock.y - y

            BonusButtonUi {
                id: bonus
                onClicked: wheel ? menu.ShowWheelPopup() : menu.ShowDailyBonusPopup()
            }

            FeatureButton {
                objectName: "FreeCoinsButton"
                color: Theme.purple
                icon: "icons/video"
                term: "MENU_FREE_COINS"
                args: [menu.adCoinsReward]
                onClicked: menu.OnAdCoinsButtonPressed()
            }

            MenuOfferButton { controller: offers }

            FeatureButton {
                objectName: "RemoveAdsButton"
                visible: offers.noAdsButtonShown
                icon: "icons/no-ads"
                term: "MENU_NO_ADS"
                onClicked: menu.OnRemoveAdsButtonPressed()
            }

            FeatureButton {
                objectName: "SocialLoginButton"
                visible: menu.socialLoginOffered
                icon: "icons/account"
                term: "MENU_LOG_IN"
                onClicked: menu.OnSocialLoginButtonPressed()

                Badge { x: 96; y: -14; height: 54; fill: Theme.orange; text: "+" + menu.socialLoginReward }
            }

            FeatureButton {
                objectName: "VipButton"
                visible: menu.vipOffered
                color: Theme.purple
                icon: "items/trophy"
                term: "MENU_VIP"
                onClicked: menu.OnVipButtonPressed()
            }
        }

        MenuRail {
            id: rightRail
            x: view.width - width - 26 + 260 * menu.away
            y: leftRail.y
            room: dock.y - y

            GalleryButtonUi {
                id: galleryMedallion
                onClicked: gallery.OnGalleryBtClick()
            }

            HousingButtonUi {
                id: housing
                onClicked: menu.OnHousingButtonPressed()
            }

            DaubersButton { id: daubersButton; controller: daubs }
            MapButtonUi { id: landsButton }

            RoundButton {
                objectName: "MapInfoButton"
                anchors.horizontalCenter: parent.horizontalCenter
                icon: "icons/help"
                onClicked: menu.ShowMapInfoPopup()
            }
        }

        MenuTopBar {
            id: topBar
            controller: menu
            y: -200 * menu.away
            width: view.width
        }

        MenuDock {
            id: dock
            controller: menu
            y: view.height - height * (1 - menu.away)
            width: view.width
        }

        DeveloperButtonsUi {
            visible: menu.debugButtonsShown
            anchors.horizontalCenter: parent.horizontalCenter
            y: leftRail.y
        }

        Item {
            id: effects
            anchors.fill: parent

            DaubsControllerUi { id: daubs; anchors.fill: parent; daubersCollectionBtn: daubersButton }
        }
    }

    Item {
        id: screens
        anchors.fill: parent

        GalleryViewUi { id: galleryScreen; anchors.fill: parent }
    }

    GalleryController {
        id: gallery
        galleryButton: galleryMedallion
        galleryView: galleryScreen
        galleryLockedPopUpTemplate: GalleryLockedPopupUi {}
    }

    ScreenFader {
        id: fader
        objectName: "ScreenFader"
        anchors.fill: parent
        showDuration: 0.18
        hideDuration: 0.3

        Rectangle { anchors.fill: parent; color: Theme.ink }
        MouseArea { anchors.fill: parent }
    }
}
