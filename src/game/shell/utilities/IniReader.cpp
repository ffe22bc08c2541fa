/*
 * Parses INI text once, in the constructor, into a table of sections that the const getters then
 * search. Names are folded to one case for lookup, while the first spelling is kept beside the
 * value for listing. Keys go to the section of the latest header.
 */
#include "game/shell/utilities/IniReader.h"

#include "engine/core/Text.h"

#include <QString>

namespace Corvana::Utils
{

using Engine::Trim;

namespace
{

std::string Folded(std::string_view name)
{
    return QString::fromUtf8(name.data(), std::ssize(name)).toCaseFolded().toStdString();
}

}

template <typename T>
T& IniReader::Entry(Table<T>& table, std::string_view name)
{
    // `try_emplace` leaves an existing entry as it is, so with `Key=1` and then `KEY=2` the name
    // stays `Key` while the caller overwrites the value with 2.
    return table.try_emplace(Folded(name), Named<T>{std::string(name), {}}).first->second.Value;
}

IniReader::IniReader(std::string_view txt)
{
    Section* section = &Entry(ini, "");
    for (const std::string& piece : Engine::Split(txt, '\n'))
    {
        const std::string_view line = Trim(piece);
        if (piece.empty() || line.starts_with(';') || line.starts_with('#'))
            continue;

        if (line.starts_with('[') && line.ends_with(']'))
        {
            section = &Entry(ini, line.substr(1, line.size() - 2));
            section->clear();
            continue;
        }

        // The first `=` divides: `a=b=c` gives the key `a` and the value `b=c`. Without one, the
        // whole line is a key with an empty value.
        const std::size_t equals = line.find('=');
        const std::string_view value = equals == line.npos ? "" : Trim(line.substr(equals + 1));
        Entry(*section, Trim(line.substr(0, equals))) = Engine::ReplaceAll(value, "\\n", "\n");
    }
}

std::string IniReader::GetValue(std::string_view key, std::string_view section, std::string_view byDefault) const
{
    // A key that is present but empty gives an empty string; `byDefault` is for a missing key or
    // section.
    const auto* keys = ini.Find(Folded(section));
    const auto* entry = keys ? keys->Value.Find(Folded(key)) : nullptr;
    return entry ? entry->Value : std::string(byDefault);
}

std::vector<std::string> IniReader::GetKeys(std::string_view section) const
{
    std::vector<std::string> names;
    if (const auto* keys = ini.Find(Folded(section)))
    {
        for (const auto& [folded, entry] : keys->Value)
            names.push_back(entry.Name);
    }
    return names;
}

std::vector<std::string> IniReader::GetSections() const
{
    std::vector<std::string> names;
    for (const auto& [folded, section] : ini)
    {
        if (!folded.empty())
            names.push_back(section.Name);
    }
    return names;
}

}
