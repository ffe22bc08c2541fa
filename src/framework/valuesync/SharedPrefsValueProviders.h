#pragma once

#include "framework/valuesync/ValueProvider.h"

#include <optional>
#include <string>
#include <vector>

namespace Corvana::Framework
{

// Each of these keeps a value under one preference key. None notices what other code writes to that key.

class SharedPrefsIntValueProvider final : public ValueProvider<int>
{
public:
    explicit SharedPrefsIntValueProvider(const std::string& key, int defaultValue = 0);
};

/// Stores 1 or 0, and reads any other number as true.
class SharedPrefsBoolValueProvider final : public ValueProvider<bool>
{
public:
    explicit SharedPrefsBoolValueProvider(const std::string& key, bool defaultValue = false);
};

class SharedPrefsStringValueProvider final : public ValueProvider<std::string>
{
public:
    SharedPrefsStringValueProvider(const std::string& key, const std::string& defaultValue);
};

using IntList = std::optional<std::vector<int>>;

/// Stores "4;5;6". While the stored text holds no readable list, it answers the last list that was read or written.
class SharedPrefsIntListValueProvider final : public ValueProvider<IntList>
{
public:
    explicit SharedPrefsIntListValueProvider(std::string key, IntList defaultValue = std::nullopt);

private:
    Getter InitializeGetter(Getter) override;
    Setter InitializeSetter(Setter) override;

    IntList GetList();
    void SetList(const IntList& list);

    IntList _value;
    std::string _prefsKey;
};

}
