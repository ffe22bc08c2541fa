/*
 * Names dependency states as text.
 */
#include "sdk/AppAnalytics.h"

namespace Sdk
{

std::string ToString(DependencyStatus status)
{
    switch (status)
    {
    case DependencyStatus::Available: return "Available";
    case DependencyStatus::UnavailableDisabled: return "UnavailableDisabled";
    case DependencyStatus::UnavailableInvalid: return "UnavailableInvalid";
    case DependencyStatus::UnavailableMissing: return "UnavailableMissing";
    }
    // A value without a name is given as its number, so 7 becomes "7" and stays recognisable.
    return std::to_string(static_cast<int>(status));
}

}
