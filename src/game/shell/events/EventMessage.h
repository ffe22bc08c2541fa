#pragma once

namespace App
{

/// What the parts of the game tell one another through `EventController`, with the arguments of those that have any.
enum class EventMessage
{
    OnLevelCountUpdated,
    OnCurrencyCountChanged, ///< int: the new balance
    OnAdCurrencySuccess,
    OnPurchaseSuccess, ///< std::string: the product id
    OnPurchaseFailed,
    OnBannerHidden,
    OnBannerShown,
    Disconnect,
    OnTablesLoaded,
    OnShopOpened,
    OnShopClosed,
    OnShopCurrencyGet,
    OnDataFetched,
    WinChestAwarded,
    OnSpecialOfferPopupClosed, ///< int: the seconds that the offer has left
    OnRemoveAdsPopupClosed,    ///< int: the seconds that the offer has left
    OnAdsDisabled,
    PausePopupShown,
    PausePopupHidden,
    RewardedAdResult, ///< std::string: the placement; bool: success
    RewardForSkips,   ///< std::string: "skips"
    AdDisplayFailed,
    OnLevelCompleted,
    OnPuzzleCompleted,
    OnImageLoaded,     ///< PictureData
    OnThumbnailLoaded, ///< PictureData
    ImageLoadProgress, ///< float: 0 to 1
    OnConnectionSucceeded,
    AccountChanged,
    OnHousingAssetsDownloadSucceeded,
    OnHousingAssetsDownloadFailed,
};

}
