#include "engine/storage/Files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <regex>
#include <set>
#include <sstream>

namespace
{

using Texts = std::map<std::string, std::string>;

/// The terms of all features in one language. The build merges them, so two features must not disagree on a term.
Texts ReadLanguage(const std::string& language)
{
    Texts texts;
    for (const auto& feature : std::filesystem::directory_iterator(TEXT_SOURCES))
    {
        std::vector<std::pair<std::string, std::string>> entries;
        std::string* field = nullptr;
        std::istringstream lines(Engine::ReadFile(feature.path() / (language + ".po")).value_or(""));
        for (std::string line; std::getline(lines, line);)
        {
            if (line.starts_with("msgid"))
                field = &entries.emplace_back().first;
            else if (line.starts_with("msgstr") && field)
                field = &entries.back().second;
            if (const auto open = line.find('"'); field && open != line.npos && !line.starts_with('#'))
                *field += line.substr(open + 1, line.rfind('"') - open - 1);
        }
        for (const auto& [term, text] : entries)
        {
            if (!term.empty())
                EXPECT_EQ(texts.emplace(term, text).first->second, text) << term << " has two texts in " << language;
        }
    }
    return texts;
}

std::set<std::string> Placeholders(const std::string& text)
{
    static const std::regex PLACEHOLDER(R"(\{[^}]*\}|%[A-Z_]+%)");
    return {std::sregex_token_iterator(text.begin(), text.end(), PLACEHOLDER), {}};
}

TEST(Terms, AreInEveryLanguageWithTheSamePlaceholders)
{
    const Texts english = ReadLanguage("en");
    for (const char* language : {"en", "ru", "it", "es", "pt_BR", "fr", "de", "zh_CN", "zh_TW"})
    {
        SCOPED_TRACE(language);
        Texts texts = ReadLanguage(language);
        for (const auto& [term, text] : texts)
            EXPECT_TRUE(english.contains(term)) << term << " is not in English";
        for (const auto& [term, text] : english)
        {
            EXPECT_NE(texts[term], "") << term;
            EXPECT_EQ(Placeholders(texts[term]), Placeholders(text)) << term;
        }
    }
}

}
