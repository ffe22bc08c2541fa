#pragma once

#include <string>

namespace App
{

/// A store's proof of a purchase.
struct Receipt
{
    std::string Store;
    std::string TransactionID;
    std::string Payload;
};

/// What a receipt's payload holds where the store signs its purchases.
struct Payload
{
    std::string json;
    std::string signature;
};

}
