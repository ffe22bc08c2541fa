/*
 * Runs the main menu: it shows and hides the view, brings its widgets into line with the player's
 * data and opens everything that can be reached from it. Most changes end in `Refresh`, which also
 * asks `PostRoundSteps` whether a level has been won. While `mLevelUp` is set, most buttons do
 * nothing and the map is left to the level-up animation. QML reads the flags kept here and follows
 * them through `changed`.
 */
#include "game/meta/menu/MainMenuController.h"

#include "engine/core/Console.h"
#include "engine/core/Format.h"
#include "engine/core/Waits.h"
#include "engine/core/platform/Platform.h"
#include "engine/scene/Input.h"
#include "engine/scene/Objects.h"
#include "engine/scene/Published.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Popups.h"
#include "game/meta/gallery/GalleryController.h"
#include "game/meta/housing/HousingView.h"
#include "game/meta/lands/TicketsController.h"
#include "game/meta/map/MapsController.h"
#include "game/meta/menu/BonusButton.h"
#include "game/meta/menu/HousingButton.h"
#include "game/meta/menu/MenuStartUp.h"
#include "game/meta/menu/PostRoundSteps.h"
#include "game/meta/menu/ScreenFader.h"
#include "game/meta/menu/SocialLogin.h"
#include "game/meta/offers/SpecialOfferController.h"
#include "game/meta/shop/ShopController.h"
#include "game/round/GameController.h"
#include "game/round/level/BingoPointsProgressController.h"
#include "game/shell/ads/AdService.h"
#include "game/shell/analytics/AnalyticsService.h"
#include "game/shell/config/AppConfig.h"
#include "game/shell/config/AppDataContainer.h"
#include "game/shell/currency/Currency.h"
#include "game/shell/currency/CurrencyWidget.h"
#include "game/shell/events/EventController.h"
#include "game/shell/player/UserData.h"
#include "game/shell/prefs/PreferenceKeys.h"
#include "game/shell/purchases/IAPService.h"
#include "game/shell/purchases/ShopProductsConfig.h"
#include "game/shell/services/Services.h"

using namespace Engine;

namespace App
{

namespace
{

constexpr float LEVEL_BAR_SECONDS = 0.2f;
constexpr const char* PURCHASE_LOCATION = "MainMenu";

Published<MainMenuController> instance;

void ShowPopup(QQmlComponent* source)
{
    // A popup without a template is simply not shown.
    if (source)
        Popups::Show(Popups::Create(source));
}

}

// The helpers receive a menu that is still being constructed, and QML has not set its properties
// yet.
MainMenuController::MainMenuController(QQuickItem* parent)
    : Component(parent), mSocialLogin(std::make_unique<SocialLogin>()),
      mPostRound(std::make_unique<PostRoundSteps>(*this)), mStartUp(std::make_unique<MenuStartUp>(*this))
{
}

// Defined here, where the types of the helpers are complete, as their unique pointers need for
// deletion.
MainMenuController::~MainMenuController() = default;

MainMenuController* MainMenuController::Instance()
{
    return instance.Get();
}

void MainMenuController::OnCreated()
{
    instance.Set(this);
    mCoinsForSale = !AppDataContainer::Instance().IsChinaBuild();
    mMenuView->OnShowStarted.Add(this, &MainMenuController::OnMainMenuComing);
    mMenuView->OnShowFinished.Add(this, &MainMenuController::OnMainMenuShown);
    mMenuView->OnHideStarted.Add(this, &MainMenuController::OnMainMenuLeaving);
    // Whether a login is offered can change once one has completed.
    mSocialLogin->OnCompleted.Add(this, &MainMenuController::RefreshButtons);
}

void MainMenuController::OnFirstRun()
{
    EventController::AddListener(EventMessage::OnPurchaseSuccess, this, &MainMenuController::OnPurchaseSuccess);
    EventController::AddListener(EventMessage::OnAdCurrencySuccess, this, &MainMenuController::OnAdCurrencySuccess);
    Platform::Translations().OnLanguageChanged.Add(GetScope(), [this] { Refresh(true, false); });
    GetScope().Run(mStartUp->Run());
}

void MainMenuController::OnFrame()
{
    // Checked each frame because popups come and go without telling the menu. It stands before the
    // return so that `mAtRest` stays right while the menu is away.
    RefreshRest();
    if (!IsMenuVisible())
        return;

    if (const bool shown = Services::AdService()->Banner().IsShowing(); shown != mBannerShown)
    {
        mBannerShown = shown;
        emit changed();
    }
    // `TakeBack` is asked last, so the menu takes the back button only when it is fully shown and
    // at rest. Otherwise the press is left for others.
    if (mMenuView->IsShown() && mAtRest && Input::TakeBack())
        OnExitBtClick();
}

bool MainMenuController::IsMenuVisible() const
{
    // Counts the slide in as well, so the `Refresh` within `Show` can already find a new level.
    return mMenuView->IsShown() || mMenuView->IsShowing();
}

void MainMenuController::Show(std::function<void()> callback)
{
    Show(true, std::move(callback), false);
}

void MainMenuController::Show(bool refresh, std::function<void()> callback, bool fromStart)
{
    // This has to come before `Refresh`, which looks for a new level only while the menu is
    // visible.
    mMenuView->Show();
    if (callback)
        GetScope().Run(CallWhenShown(std::move(callback)));

    mBonusButton->Refresh();
    // Pressing start clears this, and it stays cleared until the menu is shown again.
    mStartInteractable = true;
    mTutorialPointerShown = Preferences::GetInt(PreferenceKeys::TUTORIAL_SLOTS_COMPLETED) == 0;
    emit changed();
    if (mTutorialPointerShown)
        Services::AnalyticsService()->TrackTutorial("TUTORIAL_STEP_5_MAIN_MENU");

    GameController::Instance()->HideView();
    Console::Info("[MainMenuController] Set InterstitialAd.TriggerOnAppUnpaused = true");
    Services::AdService()->Interstitial().SetTriggerOnAppUnpaused(true);

    if (refresh)
        Refresh(true, false);
    SpecialOfferController::Instance()->TryToAutoShowOfferPopup();
    // Skipped at start-up, when the player is not coming back from anywhere.
    if (!fromStart)
        ShopController::Instance()->TryToShowSkipsRewardPopup(true);
}

Task<> MainMenuController::CallWhenShown(std::function<void()> callback)
{
    co_await WaitUntil([this] { return mMenuView->IsShown(); });
    callback();
}

void MainMenuController::OnMainMenuComing()
{
    // The -1 stands for the player's own level. The page is set as the menu starts to come in,
    // before the player sees it in full.
    mMap->RefreshLevelChips(-1, true);
}

void MainMenuController::OnMainMenuShown()
{
    // The background goes only once the menu is fully in, and comes back as the menu starts to
    // leave, so it is there during both slides.
    mBackgroundView->setVisible(false);
}

void MainMenuController::OnMainMenuLeaving()
{
    mBackgroundView->setVisible(true);
}

// Brings the whole menu into line with the player's data. `refreshWithScroll` also moves the map
// to the current level. With `fromServerUpdate` no level-up is started, and the ticket count is
// set outright.
void MainMenuController::Refresh(bool refreshWithScroll, bool fromServerUpdate)
{
    UserData& user = UserData::Instance();
    user.Refresh(false);
    // A purchase or a change of language in the middle of a round must not pay that round out. `Show` checks again.
    mLevelUp = !fromServerUpdate && IsMenuVisible() && mPostRound->CheckNewLevel();
    mFirstGame = user.CheckFirstSession();
    // While a level is celebrated the bar fills the level just finished, and the medal beside it says which; it moves
    // on with the bar as the level-up popup hides.
    mUserLevel = mLevelUp ? user.userLevel - 1 : user.userLevel;

    mCoinsWidget->SetValue(user.coins, false);
    if (fromServerUpdate)
        TicketsController::Instance()->SetTicketsValue(user.landsTicketsCount);
    // During a level-up the bar and the map keep the old level. The refresh at the end of the
    // map's animation brings them up to date.
    if (!mLevelUp)
    {
        mBingoPointsProgress->SetValue(0, 0, LEVEL_BAR_SECONDS);
        mMap->RefreshLevelChips(-1, refreshWithScroll);
    }
    // Asks quietly, without the popup that explains the lock.
    mHousingButton->SetLocked(!CheckHousingAvailable(false));
    if (user.CheckGalleryAvailable())
        GalleryController::Instance()->UnlockGallery(false);
    RefreshButtons();
    SpecialOfferController::Instance()->RefreshOfferButton();
    RefreshMapTexsts();

    // A round looks after the banner itself, which would cover its extra balls.
    if (!Popups::IsQueuedVisible() && !GameController::Instance()->Started())
        Services::AdService()->ShowBanner();
    // `mLevelUp` may have changed above, and this applies it without waiting for the next frame.
    RefreshRest();
}

void MainMenuController::RefreshRest()
{
    // At rest means that input is allowed, no level is being celebrated and no popup is visible.
    // `changed` is sent only when this flips, since the check runs each frame.
    if (const bool atRest = mInteractable && !mLevelUp && !Popups::IsAnyVisible(); atRest != mAtRest)
    {
        mAtRest = atRest;
        emit changed();
    }
}

void MainMenuController::RefreshButtons()
{
    // Copies for QML. A change in the configuration reaches the buttons only with the next call.
    mSwitchMapOffered = AppConfig::GetSwitchButtonEnabled();
    mShopOffered = AppConfig::GetSkipsEnabled();
    mVipOffered = AppConfig::GetVipSubscriptionAvailable();
    mSocialLoginOffered = SocialLogin::IsOffered();
    emit changed();
}

void MainMenuController::SetInteractable(bool interactable)
{
    Console::Info(Format("UI Interactable set: {0}", interactable));
    // `mAtRest` follows in the next `RefreshRest`.
    mInteractable = interactable;
    emit changed();
}

void MainMenuController::ShowDebugButtons()
{
    // Outside developer mode this hides the buttons.
    mDebugButtonsShown = AppConfig::DevMode();
    emit changed();
}

void MainMenuController::OnStartButtonPressed()
{
    // The map still takes taps while the menu slides away.
    if (mLevelUp || !mStartInteractable)
        return;
    // A second tap during the slide is now ignored.
    mStartInteractable = false;
    mTutorialPointerShown = false;
    emit changed();
    mMenuView->Hide(mFirstGame);

    GameController& game = *GameController::Instance();
    // The cards are prepared for both ways on. The first game starts at once, while later ones go
    // through the choice of boosters.
    game.InitCards();
    if (mFirstGame)
    {
        game.StartLevel();
        Preferences::SetInt(PreferenceKeys::FIRST_GAME_CURRENTLY_ACTIVE, 1);
    }
    else
        game.ShowBoosterSlotsPopup();
    GalleryController::Instance()->PrepareCurrentPicture();
}

void MainMenuController::OnGameEvent(std::string_view name)
{
    // Taps on the map's chips arrive here by name, and any chip starts a round, whatever its
    // level. Other names are ignored.
    if (name == "OnMapLevelChipClicked")
        OnStartButtonPressed();
}

void MainMenuController::InitMap()
{
    // Makes the first map, which becomes the active one if there is none yet.
    mMap->InitMap(0);
    RefreshMapTexsts();
}

void MainMenuController::SetMap(int mapInd, bool animate)
{
    if (animate)
        mViewsFader->Cover([this, mapInd] { ApplyMap(mapInd); });
    else
        ApplyMap(mapInd);
}

void MainMenuController::ApplyMap(int mapInd)
{
    UserData& user = UserData::Instance();
    // The order matters. The chosen map is stored first, so that the level and points read below
    // are taken after the change, and `SetMap` precedes `RefreshLevelChips`, which works on the
    // active map.
    user.SetMapInd(mapInd);
    mUserLevel = user.userLevel;
    mBingoPointsProgress->Refresh();
    // Maps are numbered from 1 in the player's data and from 0 in `MapsController`.
    mMap->SetMap(mapInd - 1);
    mMap->RefreshLevelChips(-1, true);
    RefreshMapTexsts();
}

void MainMenuController::SwitchMap()
{
    const int mapInd = UserData::Instance().MapInd();
    // Switches within a pair: 1 and 2 change places, as do 3 and 4.
    ApplyMap(mapInd % 2 == 1 ? mapInd + 1 : mapInd - 1);
}

void MainMenuController::OnSwitchMapButtonPressed()
{
    // A press during a running fade is ignored, or the map would switch twice.
    if (!mLevelUp && !mViewsFader->IsShowing())
        mViewsFader->Cover([this] { SwitchMap(); });
}

void MainMenuController::RefreshMapTexsts()
{
    // The even maps, 2 and 4, are the ones with four cards.
    mFourCardsMode = UserData::Instance().MapInd() % 2 == 0;
    emit changed();
}

void MainMenuController::ShowMapInfoPopup()
{
    ShowPopup(mMapInfoPopupTemplate);
}

void MainMenuController::BuyIAP(const std::string& sku, const std::string& location)
{
    Services::IAPService()->BuyProduct(sku, location);
}

void MainMenuController::AddCurrency(int amount, const std::string& location)
{
    Currency::Instance()->Add(amount, "AD");
    Services::AnalyticsService()->TrackAdRewardCoins(location);
    // The menu listens for this event too, and its `Refresh` brings the new balance to the coins
    // widget.
    EventController::Invoke(EventMessage::OnAdCurrencySuccess);
}

void MainMenuController::OnPurchaseSuccess(const std::string&)
{
    Refresh(true, false);
}

void MainMenuController::OnAdCurrencySuccess()
{
    Refresh(true, false);
}

void MainMenuController::OnAdCoinsButtonPressed()
{
    OnAdCoinsButtonPressed("main screen");
}

void MainMenuController::OnAdCoinsButtonPressed(const std::string& location)
{
    // Without a video ready to show, nothing more happens here.
    if (mLevelUp || !Services::AdService()->RequireRewardedVideo())
        return;
    const auto reward = [this, location](bool success) {
        if (success)
            AddCurrency(AD_COINS_REWARD, location);
    };
    // The callback holds `this` and comes back only after the video, so it is tied to the menu's
    // scope.
    Services::AdService()->ShowRewardedVideo(GetScope().Guard(reward), "Coins reward");
}

void MainMenuController::OnSkipsCoinsButtonPressed(const std::string& location)
{
    // Pays the same amount as a video, at once and without any check here.
    AddCurrency(AD_COINS_REWARD, location);
}

void MainMenuController::OnShopButtonPressed(bool addToQueue)
{
    if (!mLevelUp)
        ShopController::Instance()->ShowShopPopup(addToQueue);
}

void MainMenuController::OnCoinsWidgetButtonPressed()
{
    // With skips enabled the coins widget leads to the shop, otherwise straight to buying a pack
    // of coins.
    if (AppConfig::GetSkipsEnabled())
        ShopController::Instance()->ShowShopPopup(true);
    else
        OnBuyCoinsButtonPressed();
}

void MainMenuController::OnBuyCoinsButtonPressed()
{
    if (!mLevelUp)
        BuyIAP(ShopProductsConfig::SKU_COINS_1000, PURCHASE_LOCATION);
}

void MainMenuController::ShowRemoveAdsPopup(bool addToQueue)
{
    SpecialOfferController::Instance()->ShowRemoveAdsPopup(addToQueue);
}

void MainMenuController::OnRemoveAdsButtonPressed()
{
    if (mLevelUp)
        return;
    // The same choice as for coins: a popup with the offer when skips are enabled, a direct
    // purchase when not.
    if (AppConfig::GetSkipsEnabled())
        ShowRemoveAdsPopup(true);
    else
        BuyIAP(ShopProductsConfig::SKU_DISABLE_ADS, PURCHASE_LOCATION);
}

void MainMenuController::OnVipButtonPressed()
{
    // Asks the configuration again, as the button's own flag dates from the last `RefreshButtons`.
    if (!mLevelUp && AppConfig::GetVipSubscriptionAvailable())
        Popups::Show("VIPPopup");
}

void MainMenuController::OnSocialLoginButtonPressed()
{
    if (!mLevelUp)
        mSocialLogin->LogIn();
}

bool MainMenuController::CheckHousingAvailable(bool showPopup)
{
    // With `showPopup` a locked house is also explained to the player. `Refresh` calls this
    // without it, just to set the button's lock.
    const bool available = UserData::Instance().CheckHousingAvailable();
    if (!available && showPopup)
        ShowPopup(mMineLockedPopUpTemplate);
    return available;
}

void MainMenuController::CreateHousingView()
{
    // The view is made on the first visit and kept, so repeated calls cost nothing.
    if (mHousingView)
        return;
    auto* view = Instantiate<HousingView>(mHousingViewTemplate, mMasterCanvasTransform);
    // Must be done before `HousingView::Instance` is used, as `OnHousingButtonPressed` does right
    // after this.
    view->LinkInstance();
    mHousingView = view;
}

bool MainMenuController::IsHousingVisible() const
{
    return mHousingView && !mHousingView->IsHidden();
}

void MainMenuController::OnHousingButtonPressed()
{
    if (mLevelUp || !CheckHousingAvailable(true))
        return;
    CreateHousingView();
    HousingView::Instance()->Reset(-1);
    ShowHousing();
}

void MainMenuController::ShowHousing()
{
    // Repeated here because the house can also be shown without a press of its button.
    CreateHousingView();
    mHousingButton->MarkVisited();
    LeaveFor(mHousingView, "Housing");
}

void MainMenuController::OnHousingClose()
{
    mViewsFader->Cover();
    // Coming back refreshes the whole menu, so whatever was spent in the house shows at once.
    Show();
}

void MainMenuController::ShowGallery()
{
    if (!mLevelUp)
        LeaveFor(mGalleryView, "Gallery");
}

void MainMenuController::LeaveFor(View* view, const std::string& windowName)
{
    // Without a view to go to, the menu stays where it is.
    if (!view)
        return;
    view->Show();
    mMenuView->Hide();
    mViewsFader->Cover();
    Services::AnalyticsService()->TrackWindowShown(windowName);
}

void MainMenuController::GrabCollectionItem()
{
    // Runs in the menu's scope, and the caller does not wait for it.
    GetScope().Run(mPostRound->GrabCollectionItem());
}

void MainMenuController::ShowDailyBonusPopup()
{
    if (!mLevelUp)
        Popups::Show("PopupDailyBonus", true);
}

void MainMenuController::ShowWheelPopup()
{
    if (!mLevelUp)
        Popups::Show("WheelPopup", true);
}

void MainMenuController::ShowLevelUpInfoPopup()
{
    ShowPopup(mLevelUpInfoPopUpTemplate);
}

void MainMenuController::OnSettingsClick(bool fromPause)
{
    if (mLevelUp)
        return;
    // Opening the settings from a pause shows the same popup but is not tracked.
    if (!fromPause)
        Services::AnalyticsService()->TrackWindowShown("SettingsPopUp");
    ShowPopup(mSettingsPopUpTemplate);
}

void MainMenuController::OnExitBtClick()
{
    // Reached by the back button through `OnFrame`. It only asks, and `ExitPopup` does the
    // quitting.
    ShowPopup(mExitPopUpTemplate);
}

}

#include "moc_MainMenuController.cpp"
