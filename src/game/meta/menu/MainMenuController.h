#pragma once

#include "engine/scene/Component.h"

#include <QQmlComponent>

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace Engine
{
class View;
}

namespace App
{

class BingoPointsProgressController;
class BonusButton;
class CurrencyWidget;
class HousingButton;
class MapsController;
class MenuStartUp;
class PostRoundSteps;
class ScreenFader;
class SocialLogin;

/// The main menu, and the hub of everything between rounds. It leads into a round, and every chain of popups after one
/// ends in `Show`. `MenuStartUp` takes it from consent to the first screen; `PostRoundSteps` pays out what a round
/// left.
class MainMenuController : public Engine::Component
{
    Q_OBJECT
    QML_ELEMENT
    Q_MOC_INCLUDE("engine/ui/View.h")
    Q_MOC_INCLUDE("game/meta/map/MapsController.h")
    Q_MOC_INCLUDE("game/meta/menu/BonusButton.h")
    Q_MOC_INCLUDE("game/meta/menu/HousingButton.h")
    Q_MOC_INCLUDE("game/meta/menu/ScreenFader.h")
    Q_MOC_INCLUDE("game/round/level/BingoPointsProgressController.h")
    Q_MOC_INCLUDE("game/shell/currency/CurrencyWidget.h")

    Q_PROPERTY(Engine::View* menuView MEMBER mMenuView REQUIRED)
    Q_PROPERTY(Engine::View* galleryView MEMBER mGalleryView)
    Q_PROPERTY(App::MapsController* map MEMBER mMap REQUIRED)
    Q_PROPERTY(App::ScreenFader* viewsFader MEMBER mViewsFader REQUIRED)
    /// Stands in for the map while the menu is away.
    Q_PROPERTY(QQuickItem* backgroundView MEMBER mBackgroundView REQUIRED)
    /// The parent of the housing view.
    Q_PROPERTY(QQuickItem* masterCanvasTransform MEMBER mMasterCanvasTransform REQUIRED)
    Q_PROPERTY(App::CurrencyWidget* coinsWidget MEMBER mCoinsWidget REQUIRED)
    Q_PROPERTY(App::BingoPointsProgressController* bingoPointsProgress MEMBER mBingoPointsProgress REQUIRED)
    Q_PROPERTY(App::BonusButton* bonusButton MEMBER mBonusButton REQUIRED)
    Q_PROPERTY(App::HousingButton* housingButton MEMBER mHousingButton REQUIRED)

    Q_PROPERTY(QQmlComponent* exitPopUpTemplate MEMBER mExitPopUpTemplate REQUIRED)
    Q_PROPERTY(QQmlComponent* settingsPopUpTemplate MEMBER mSettingsPopUpTemplate REQUIRED)
    Q_PROPERTY(QQmlComponent* levelUpInfoPopUpTemplate MEMBER mLevelUpInfoPopUpTemplate REQUIRED)
    Q_PROPERTY(QQmlComponent* mapInfoPopupTemplate MEMBER mMapInfoPopupTemplate)
    Q_PROPERTY(QQmlComponent* mineLockedPopUpTemplate MEMBER mMineLockedPopUpTemplate REQUIRED)
    Q_PROPERTY(QQmlComponent* housingViewTemplate MEMBER mHousingViewTemplate REQUIRED)

    Q_PROPERTY(bool interactable MEMBER mInteractable NOTIFY changed)
    Q_PROPERTY(bool startInteractable MEMBER mStartInteractable NOTIFY changed)
    /// The hand and the bubble that lead a new player to Play. They wait while the menu would not take the tap.
    Q_PROPERTY(bool tutorialPointerShown READ IsTutorialPointerShown NOTIFY changed)
    Q_PROPERTY(bool bannerShown MEMBER mBannerShown NOTIFY changed)
    Q_PROPERTY(bool debugButtonsShown MEMBER mDebugButtonsShown NOTIFY changed)
    Q_PROPERTY(int userLevel MEMBER mUserLevel NOTIFY changed)
    Q_PROPERTY(bool fourCardsMode MEMBER mFourCardsMode NOTIFY changed)
    Q_PROPERTY(bool switchMapOffered MEMBER mSwitchMapOffered NOTIFY changed)
    Q_PROPERTY(bool coinsForSale MEMBER mCoinsForSale NOTIFY changed)
    /// The shop takes the place of the button that buys 1000 coins.
    Q_PROPERTY(bool shopOffered MEMBER mShopOffered NOTIFY changed)
    Q_PROPERTY(bool vipOffered MEMBER mVipOffered NOTIFY changed)
    Q_PROPERTY(bool socialLoginOffered MEMBER mSocialLoginOffered NOTIFY changed)
    Q_PROPERTY(int socialLoginReward READ SocialLoginReward CONSTANT)
    Q_PROPERTY(int adCoinsReward READ AdCoinsReward CONSTANT)

public:
    static constexpr int SOCIAL_LOGIN_REWARD = 200;
    static constexpr int AD_COINS_REWARD = 100;

    explicit MainMenuController(QQuickItem* parent = nullptr);
    ~MainMenuController() override;

    /// Null while the main scene is not loaded.
    static MainMenuController* Instance();

    /// A level-up is being celebrated. The menu ignores its buttons meanwhile, and popups should wait.
    bool LevelUp() const { return mLevelUp; }
    bool IsMenuVisible() const;
    bool IsPolicyApproved() const { return mPolicyApproved; }
    void SetIsPolicyApproved(bool approved) { mPolicyApproved = approved; }

    /// `callback` runs when the menu has come in.
    void Show(std::function<void()> callback = {});
    void Show(bool refresh, std::function<void()> callback, bool fromStart);
    /// Redraws the menu from the player's data. Unless `fromServerUpdate`, a visible menu also checks for a level-up.
    void Refresh(bool refreshWithScroll, bool fromServerUpdate);
    /// Switches the input of the menu and the map.
    void SetInteractable(bool interactable);
    void ShowDebugButtons();

    // Into a round
    Q_INVOKABLE void OnStartButtonPressed();
    void OnGameEvent(std::string_view name);

    // Maps. `mapInd` is 1 to 4.
    void InitMap();
    void SetMap(int mapInd, bool animate);
    void SwitchMap();
    void RefreshMapTexsts();
    Q_INVOKABLE void OnSwitchMapButtonPressed();
    Q_INVOKABLE void ShowMapInfoPopup();

    // Coins and purchases
    void BuyIAP(const std::string& sku, const std::string& location);
    void AddCurrency(int amount, const std::string& location);
    void ShowRemoveAdsPopup(bool addToQueue);
    void OnAdCoinsButtonPressed(const std::string& location);
    void OnSkipsCoinsButtonPressed(const std::string& location);
    Q_INVOKABLE void OnAdCoinsButtonPressed();
    Q_INVOKABLE void OnShopButtonPressed(bool addToQueue);
    Q_INVOKABLE void OnCoinsWidgetButtonPressed();
    Q_INVOKABLE void OnBuyCoinsButtonPressed();
    Q_INVOKABLE void OnRemoveAdsButtonPressed();
    Q_INVOKABLE void OnVipButtonPressed();
    Q_INVOKABLE void OnSocialLoginButtonPressed();

    // Housing and gallery
    bool CheckHousingAvailable(bool showPopup);
    /// Does nothing when the view is there already.
    void CreateHousingView();
    bool IsHousingVisible() const;
    void ShowHousing();
    void OnHousingClose();
    void ShowGallery();
    Q_INVOKABLE void OnHousingButtonPressed();

    // Popups
    Q_INVOKABLE void ShowDailyBonusPopup();
    Q_INVOKABLE void ShowWheelPopup();
    Q_INVOKABLE void ShowLevelUpInfoPopup();
    Q_INVOKABLE void OnSettingsClick(bool fromPause);
    Q_INVOKABLE void OnExitBtClick();

    /// Grants one part of the housing item that is being collected, as a round's gift does.
    void GrabCollectionItem();

    /// The developer's switch that lets rounds play themselves.
    bool debugAutoplayState = false;

signals:
    void changed();

protected:
    void OnCreated() override;
    void OnFirstRun() override;
    void OnFrame() override;

private:
    friend class MenuStartUp;
    friend class PostRoundSteps;

    static int SocialLoginReward() { return SOCIAL_LOGIN_REWARD; }
    static int AdCoinsReward() { return AD_COINS_REWARD; }

    Engine::Task<> CallWhenShown(std::function<void()> callback);
    void OnMainMenuComing();
    void OnMainMenuShown();
    void OnMainMenuLeaving();
    void OnPurchaseSuccess(const std::string& sku);
    void OnAdCurrencySuccess();
    void RefreshButtons();
    /// Notes whether the menu rests: taking taps, with no level-up under way and no popup over it.
    void RefreshRest();
    bool IsTutorialPointerShown() const { return mTutorialPointerShown && mAtRest; }
    void ApplyMap(int mapInd);
    void LeaveFor(Engine::View* view, const std::string& windowName);

    Engine::View* mMenuView = nullptr;
    Engine::View* mGalleryView = nullptr;
    MapsController* mMap = nullptr;
    ScreenFader* mViewsFader = nullptr;
    QQuickItem* mBackgroundView = nullptr;
    QQuickItem* mMasterCanvasTransform = nullptr;
    CurrencyWidget* mCoinsWidget = nullptr;
    BingoPointsProgressController* mBingoPointsProgress = nullptr;
    BonusButton* mBonusButton = nullptr;
    HousingButton* mHousingButton = nullptr;
    Engine::View* mHousingView = nullptr;

    QQmlComponent* mExitPopUpTemplate = nullptr;
    QQmlComponent* mSettingsPopUpTemplate = nullptr;
    QQmlComponent* mLevelUpInfoPopUpTemplate = nullptr;
    QQmlComponent* mMapInfoPopupTemplate = nullptr;
    QQmlComponent* mMineLockedPopUpTemplate = nullptr;
    QQmlComponent* mHousingViewTemplate = nullptr;

    bool mFirstGame = false;
    bool mLevelUp = false;
    bool mPolicyApproved = false;

    bool mInteractable = true;
    bool mStartInteractable = true;
    bool mTutorialPointerShown = false;
    bool mAtRest = false;
    bool mBannerShown = false;
    bool mDebugButtonsShown = false;
    int mUserLevel = 1;
    bool mFourCardsMode = false;
    bool mSwitchMapOffered = false;
    bool mCoinsForSale = true;
    bool mShopOffered = false;
    bool mVipOffered = false;
    bool mSocialLoginOffered = false;

    std::unique_ptr<SocialLogin> mSocialLogin;
    std::unique_ptr<PostRoundSteps> mPostRound;
    std::unique_ptr<MenuStartUp> mStartUp;
};

}
