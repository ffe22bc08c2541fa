/*
 * Turns ad data and error codes into text.
 */
#include "sdk/AdMediation.h"

#include <fmt/format.h>

namespace Sdk
{

std::string ToString(const AdInfo& info)
{
    return fmt::format("[AdInfo adUnit: {}, network: {}, placement: {}, revenue: {}]", info.AdUnitIdentifier,
                       info.NetworkName, info.Placement, info.Revenue);
}

std::string_view ToString(AdErrorCode code)
{
    switch (code)
    {
    case AdErrorCode::NoFill: return "NoFill";
    case AdErrorCode::NotReady: return "NotReady";
    case AdErrorCode::AlreadyShowing: return "AlreadyShowing";
    case AdErrorCode::DisplayFailed: return "DisplayFailed";
    }
    // Reached only by a value outside the enumerators, such as one cast from an integer; the
    // returned views point to literals, so they never dangle.
    return "Unspecified";
}

}
