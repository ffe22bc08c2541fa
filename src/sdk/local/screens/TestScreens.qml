import QtQuick
import Sdk.Local

// The screens of the stand-ins. They look like the device's own, not like the game's.
Item {
    anchors.fill: parent

    TestBannerUi { objectName: "TestBanner" }
    TestAdUi { objectName: "TestInterstitial" }
    TestAdUi { objectName: "TestRewarded"; rewarded: true }
    TestConsentUi { objectName: "TestConsent" }
    TestPurchaseUi { objectName: "TestPurchase" }
    TestLoginUi { objectName: "TestLogin" }
    TestReviewUi { objectName: "TestReview" }
}
