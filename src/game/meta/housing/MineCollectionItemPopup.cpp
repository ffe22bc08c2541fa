/*
 * Holds an item's picture and its part counts, and animates the newest part in. `SetItem` and
 * `SetProgress` have to be called before the popup first runs, because `OnFirstRun` takes the
 * sound and the range of both tweens from their values.
 */
#include "game/meta/housing/MineCollectionItemPopup.h"

#include "engine/ui/Tween.h"
#include "game/shell/audio/AudioController.h"
#include "game/shell/downloads/DownloadableAssetsContainer.h"
#include "game/shell/downloads/DownloadableAssetsService.h"
#include "game/shell/services/Services.h"

using namespace Engine;

namespace App
{

namespace
{

constexpr float COUNT_SECONDS = 1.5f;
constexpr float BAR_SECONDS = 1;

}

void MineCollectionItemPopup::SetItem(int itemIndex)
{
    _itemIndex = itemIndex;
    mItemImage = Services::DownloadableAssetsService()->AssetsContainer().Items.value(itemIndex);
    emit changed();
}

void MineCollectionItemPopup::SetProgress(int collected, int total)
{
    mPartsCollected = collected;
    mPartsTotal = total;
    mPartsShown = collected - 1;
    // The bar starts one part short, except at the first part: with 3 collected it runs from 2 to
    // 3, but with 1 it stands at 1 while the number counts from 0 to 1.
    mPartsProgress = static_cast<float>(collected < 2 ? collected : collected - 1);
    emit changed();
}

void MineCollectionItemPopup::OnFirstRun()
{
    AudioController::PlaySound(mPartsCollected < mPartsTotal ? "Collect" : "Win");

    const auto count = [this](int parts) {
        mPartsShown = parts;
        emit changed();
    };
    const auto fill = [this](float parts) {
        mPartsProgress = parts;
        emit changed();
    };
    Tween::Count(mPartsShown, mPartsCollected, COUNT_SECONDS, count)
        .With(Tween::Value(mPartsProgress, static_cast<float>(mPartsCollected), BAR_SECONDS, fill))
        .Play(GetScope());
}

}

#include "moc_MineCollectionItemPopup.cpp"
