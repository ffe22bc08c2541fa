#include "engine/storage/Files.h"
#include "engine/ui/PackagedTranslations.h"
#include "support/SceneTest.h"
#include "support/TempFolder.h"

#include <QRawFont>

#include <filesystem>
#include <map>
#include <regex>
#include <set>
#include <sstream>

namespace
{

using Texts = std::map<std::string, std::string>;

constexpr const char* LANGUAGES[] = {"en", "ru", "it", "es", "pt_BR", "fr", "de", "zh_CN", "zh_TW"};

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
    for (const char* language : LANGUAGES)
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

TEST(Terms, ThatTheScreensNameExist)
{
    const Texts english = ReadLanguage("en");
    // A name that ends in an underscore is completed at run time.
    const std::regex term(R"re("([0-9A-Z]+(_[0-9A-Z]+)+)")re");
    int found = 0;
    for (const auto& file : std::filesystem::recursive_directory_iterator(CODE_SOURCES))
    {
        const std::string qml = file.path().extension() == ".qml" ? Engine::ReadFile(file).value_or("") : "";
        for (std::sregex_iterator match(qml.begin(), qml.end(), term), end; match != end; ++match, ++found)
            EXPECT_TRUE(english.contains(match->str(1))) << match->str(1) << " in " << file;
    }
    EXPECT_GT(found, 0);
}

using PackagedTerms = Testing::SceneTest;

// A glyph that the chosen font lacks would come from whatever else the machine has, or be a box.
TEST_F(PackagedTerms, HaveTheirGlyphsInTheFontThatShowsThem)
{
    const Testing::TempStorage storage;
    QQuickItem* label = Load("import Game; Label {}");
    ASSERT_NE(label, nullptr);
    Engine::PackagedTranslations translations(QLocale::English);

    for (const char* language : LANGUAGES)
    {
        translations.SetLanguage(language);
        ASSERT_EQ(translations.Language(), language);
        for (const auto& [term, source] : ReadLanguage(language))
        {
            SCOPED_TRACE(term + " in " + language);
            const QString text = QString::fromStdString(translations.Find(term).value_or(""));
            if (source.find('\\') == source.npos)
                EXPECT_EQ(text.toStdString(), source);

            label->setProperty("text", text);
            const auto font = label->property("font").value<QFont>();
            const QRawFont face = QRawFont::fromFont(font);
            ASSERT_EQ(face.familyName().toStdString(), font.family().toStdString());
            for (const uint character : text.toUcs4())
                EXPECT_TRUE(character == '\n' || face.supportsCharacter(character)) << "U+" << std::hex << character;
        }
    }
}

}
