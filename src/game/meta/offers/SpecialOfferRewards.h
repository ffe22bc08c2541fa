#pragma once

namespace App
{

/// What the special offer gives, besides removing ads.
struct SpecialOfferRewards
{
    int Coins = 0;
    int Clovers = 0;
    /// Without it the lucky charms are neither shown nor given.
    bool CloversEnabled = false;

    bool HasClovers() const { return CloversEnabled && Clovers > 0; }
};

}
