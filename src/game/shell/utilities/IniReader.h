#pragma once

#include "engine/core/OrderedMap.h"

#include <string>
#include <string_view>
#include <vector>

namespace Corvana::Utils
{

/// Reads INI text. Names are compared without regard to case, and listed as they were first spelt. Keys before the
/// first header are in the section with the empty name; a repeated header starts its section afresh.
class IniReader
{
public:
    explicit IniReader(std::string_view txt);

    std::string GetValue(std::string_view key, std::string_view section = {}, std::string_view byDefault = {}) const;
    std::vector<std::string> GetKeys(std::string_view section) const;
    /// Without the unnamed section.
    std::vector<std::string> GetSections() const;

private:
    template <typename T>
    struct Named
    {
        std::string Name;
        T Value;
    };
    /// By the name in lower case.
    template <typename T>
    using Table = Engine::OrderedMap<std::string, Named<T>>;
    using Section = Table<std::string>;

    template <typename T>
    static T& Entry(Table<T>& table, std::string_view name);

    Table<Section> ini;
};

}
