#include "vessra/core/message/CredentialMask.h"

#include <algorithm>

namespace Corvana::Vessra::CredentialMask
{

namespace
{

constexpr std::string_view MASK = "***";
constexpr std::string_view CREDENTIAL_KEYS[] = {"ckey",  "auth",  "authInt",  "password",
                                                "token", "login", "loginInt", "uid"};

VessraValue MaskedValue(const VessraValue& value, int depth);

VessraObject MaskedRecord(const VessraObject& record, int depth)
{
    VessraObject masked;
    for (const auto& [key, value] : record)
        masked.Set(key, std::ranges::count(CREDENTIAL_KEYS, key) > 0 ? MASK : MaskedValue(value, depth + 1));
    return masked;
}

VessraValue MaskedValue(const VessraValue& value, int depth)
{
    if (depth >= MAX_NESTING_DEPTH)
        return MASK;
    if (const auto record = value.Record())
        return MaskedRecord(*record, depth);
    if (const auto list = value.List())
    {
        VessraList masked;
        for (const auto& item : *list)
            masked.push_back(MaskedValue(item, depth + 1));
        return masked;
    }
    return value;
}

}

VessraObject Apply(const VessraObject& record)
{
    return MaskedRecord(record, 0);
}

}
