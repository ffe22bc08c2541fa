#pragma once

#include "vessra/services/attributes/VessraApiUserAttribute.h"
#include "vessra/services/attributes/VessraApiUserAttributes.h"

#include <memory>
#include <string>

namespace Corvana::Vessra::Api
{

/// The player's progress as the backend stores it. Each attribute is named like its key.
class UserAttributes final : public VessraApiUserAttributes
{
public:
    using Number = VessraApiUserAttribute<int>;
    using Flag = VessraApiUserAttribute<bool>;
    using Text = VessraApiUserAttribute<std::string>;
    using ReadOnlyNumber = VessraApiReadOnlyUserAttribute<int>;

    explicit UserAttributes(AbstractVessraApiService& service);

    Number& coins() const { return _coins; }
    /// Of map 1.
    Number& bingoPoints() const { return _bingoPoints; }
    /// The social-network profile, as JSON text.
    Text& socialBlob() const { return _socialBlob; }
    /// When the account was made, in Unix seconds.
    ReadOnlyNumber& regTS() const { return _regTS; }
    Number& dailyBonusReceivedTS() const { return _dailyBonusReceivedTS; }
    Number& gamesCount() const { return _gamesCount; }
    Text& mineField() const { return _mineField; }
    Number& mineRowsRemoved() const { return _mineRowsRemoved; }
    Number& mineKirkCount() const { return _mineKirkCount; }
    Number& mineBombCount() const { return _mineBombCount; }
    Number& mineDynamiteCount() const { return _mineDynamiteCount; }
    Number& mineItemsCollected() const { return _mineItemsCollected; }
    Number& mineItemPartsCollected() const { return _mineItemPartsCollected; }
    Number& mineTorchFinishTS() const { return _mineTorchFinishTS; }
    Number& housingChestAwarded() const { return _housingChestAwarded; }
    /// Of map 2.
    Number& bingoPointsAlt() const { return _bingoPointsAlt; }
    Number& luckyCharmCount() const { return _luckyCharmCount; }
    Number& landsTicketsCount() const { return _landsTicketsCount; }
    Number& bingoPointsThree() const { return _bingoPointsThree; }
    Number& bingoPointsFour() const { return _bingoPointsFour; }
    Number& payer() const { return _payer; }
    Flag& NoAds() const { return _noAds; }
    ReadOnlyNumber& _version() const { return _versionAttribute; }
    ReadOnlyNumber& _ts() const { return _tsAttribute; }
    Number& skips() const { return _skips; }
    Flag& skipsFree() const { return _skipsFree; }

private:
    template <typename Attribute>
    Attribute& Add(const char* key)
    {
        return RegisterAttribute(std::make_unique<Attribute>(_service, key));
    }

    AbstractVessraApiService& _service;
    Number& _coins = Add<Number>("coins");
    Number& _bingoPoints = Add<Number>("bingoPoints");
    Text& _socialBlob = Add<Text>("socialBlob");
    ReadOnlyNumber& _regTS = Add<ReadOnlyNumber>("regTS");
    Number& _dailyBonusReceivedTS = Add<Number>("dailyBonusReceivedTS");
    Number& _gamesCount = Add<Number>("gamesCount");
    Text& _mineField = Add<Text>("mineField");
    Number& _mineRowsRemoved = Add<Number>("mineRowsRemoved");
    Number& _mineKirkCount = Add<Number>("mineKirkCount");
    Number& _mineBombCount = Add<Number>("mineBombCount");
    Number& _mineDynamiteCount = Add<Number>("mineDynamiteCount");
    Number& _mineItemsCollected = Add<Number>("mineItemsCollected");
    Number& _mineItemPartsCollected = Add<Number>("mineItemPartsCollected");
    Number& _mineTorchFinishTS = Add<Number>("mineTorchFinishTS");
    Number& _housingChestAwarded = Add<Number>("housingChestAwarded");
    Number& _bingoPointsAlt = Add<Number>("bingoPointsAlt");
    Number& _luckyCharmCount = Add<Number>("luckyCharmCount");
    Number& _landsTicketsCount = Add<Number>("landsTicketsCount");
    Number& _bingoPointsThree = Add<Number>("bingoPointsThree");
    Number& _bingoPointsFour = Add<Number>("bingoPointsFour");
    Number& _payer = Add<Number>("payer");
    Flag& _noAds = Add<Flag>("NoAds");
    ReadOnlyNumber& _versionAttribute = Add<ReadOnlyNumber>("_version");
    ReadOnlyNumber& _tsAttribute = Add<ReadOnlyNumber>("_ts");
    Number& _skips = Add<Number>("skips");
    Flag& _skipsFree = Add<Flag>("skipsFree");
};

}
