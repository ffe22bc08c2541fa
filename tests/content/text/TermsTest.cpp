/*
 * Checks the translated texts against each other, the screens, a glossary and the font. The
 * translation files of all features are read directly into one map per language, with English as
 * the reference for which terms exist and which placeholders they hold. The glossary supplies the
 * words that each noun may take and patterns that must not stand for it; the nouns found in the
 * English text decide which patterns apply to a translation. The last test goes through the game's
 * own translations and label instead, to see what a player would be shown.
 */
#include "engine/storage/Files.h"
#include "engine/ui/PackagedTranslations.h"
#include "support/SceneTest.h"
#include "support/TempFolder.h"

#include <QRawFont>
#include <QRegularExpression>

#include <filesystem>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <tuple>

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
        // Points to the string that quoted lines are added to, and is null until the first msgid.
        // It points into the vector, whose growth may move the entries, so it is set anew whenever
        // an entry is added.
        std::string* field = nullptr;
        std::istringstream lines(Engine::ReadFile(feature.path() / (language + ".po")).value_or(""));
        for (std::string line; std::getline(lines, line);)
        {
            if (line.starts_with("msgid"))
                field = &entries.emplace_back().first;
            else if (line.starts_with("msgstr") && field)
                field = &entries.back().second;
            // Takes what lies between the first and the last quote: in msgid "PLAY" they are at 6
            // and 11, which leaves 4 characters. Lines that hold only a quoted string continue the
            // current field. Escapes stay as they are written.
            if (const auto open = line.find('"'); field && open != line.npos && !line.starts_with('#'))
                *field += line.substr(open + 1, line.rfind('"') - open - 1);
        }
        // The entry with an empty msgid is the file's header, not a term. For a term already
        // present emplace keeps the first text and returns it, so the comparison reveals a second,
        // different one.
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
    // Matches forms such as {0} and %NAME%. The result is a set, so a translation may reorder or
    // repeat them: "{0} of {1}" equals "{1}: {0}".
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
            // The lookup adds an empty text for a missing term, so missing and untranslated terms
            // fail alike. This comes after the loop over the texts, which must see only terms that
            // were read.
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
        // The pattern needs an underscore inside the name and a quote right after it: "MAP_NAME_1"
        // is looked up, while "OK" and "MAP_NAME_" are passed over.
        for (std::sregex_iterator match(qml.begin(), qml.end(), term), end; match != end; ++match, ++found)
            EXPECT_TRUE(english.contains(match->str(1))) << match->str(1) << " in " << file;
    }
    EXPECT_GT(found, 0);
}

/// The glossary beside the texts: each noun's words per language, and the words that must not stand for it.
struct Glossary
{
    struct Wrong
    {
        std::string language;
        std::string noun; // "*": every text
        QRegularExpression word;
        // Terms in which the word is allowed even so.
        std::set<std::string> exceptTerms;
    };

    // In the order of the glossary's columns.
    std::vector<std::string> languages;
    // The forms keep their order, because the map names are looked up by their position.
    std::map<std::string, std::map<std::string, std::vector<QString>>> words; // noun, language, forms
    std::vector<Wrong> wrong;
};

/// The cells of a line, trimmed. A cell may hold the separator's letter where no spaces surround it.
std::vector<std::string> SplitCells(const std::string& line, const std::string& separator)
{
    std::vector<std::string> cells;
    for (size_t start = 0;;)
    {
        const size_t end = line.find(separator, start);
        std::string cell = line.substr(start, end == line.npos ? line.npos : end - start);
        const auto first = cell.find_first_not_of(' ');
        // Only spaces are trimmed, and a blank cell is kept as an empty string so that later cells
        // do not change columns.
        cells.push_back(first == cell.npos ? "" : cell.substr(first, cell.find_last_not_of(' ') - first + 1));
        if (end == line.npos)
            return cells;
        start = end + separator.size();
    }
}

Glossary ReadGlossary()
{
    Glossary glossary;
    glossary.languages.assign(std::begin(LANGUAGES), std::end(LANGUAGES));
    std::istringstream lines(Engine::ReadFile(std::filesystem::path(TEXT_SOURCES) / "glossary.txt").value_or(""));
    std::string section;
    for (std::string line; std::getline(lines, line);)
    {
        if (line.empty() || line.starts_with('#'))
            continue;
        if (line.starts_with('['))
        {
            section = line;
            continue;
        }
        const std::vector<std::string> cells = SplitCells(line, " | ");
        if (section == "[words]")
        {
            // The noun and nine languages make ten cells. The loop below is bounded by both
            // counts, so a line of the wrong length is reported without reading past either list.
            EXPECT_EQ(cells.size(), 1 + glossary.languages.size()) << line;
            for (size_t column = 1; column < cells.size() && column <= glossary.languages.size(); ++column)
            {
                // A language's cell lists its forms between commas: "map, maps" becomes two.
                for (const std::string& form : SplitCells(cells[column], ","))
                    glossary.words[cells[0]][glossary.languages[column - 1]].push_back(QString::fromStdString(form));
            }
        }
        else if (section == "[not]" && cells.size() >= 3)
        {
            const auto except = cells.size() > 3 ? SplitCells(cells[3], " ") : std::vector<std::string>();
            Glossary::Wrong& wrong = glossary.wrong.emplace_back(cells[0], cells[1], QRegularExpression(),
                                                                 std::set(except.begin(), except.end()));
            // The options let a pattern ignore case and make \w and \b understand letters beyond
            // ASCII, which the Russian texts need.
            wrong.word = QRegularExpression(QString::fromStdString(cells[2]),
                                            QRegularExpression::CaseInsensitiveOption |
                                                QRegularExpression::UseUnicodePropertiesOption);
            EXPECT_TRUE(wrong.word.isValid()) << cells[2];
            // Looks among the nouns read so far, so the [words] section has to stand before [not]
            // in the file.
            EXPECT_TRUE(wrong.noun == "*" || glossary.words.contains(wrong.noun)) << line;
            EXPECT_TRUE(std::ranges::find(glossary.languages, wrong.language) != glossary.languages.end()) << line;
        }
    }
    return glossary;
}

/// The nouns that an English text names.
std::set<std::string> NounsIn(const Glossary& glossary, const std::string& english)
{
    std::set<std::string> nouns;
    for (const auto& [noun, forms] : glossary.words)
    {
        for (const QString& form : forms.at("en"))
        {
            // Whole words only, with the form taken literally: "map" is not found in "maps" unless
            // that form is listed as well.
            const QRegularExpression whole("\\b" + QRegularExpression::escape(form) + "\\b",
                                           QRegularExpression::CaseInsensitiveOption);
            if (whole.match(QString::fromStdString(english)).hasMatch())
                nouns.insert(noun);
        }
    }
    return nouns;
}

TEST(Terms, NameEachThingWithTheGlossaryWord)
{
    const Glossary glossary = ReadGlossary();
    ASSERT_FALSE(glossary.words.empty());
    ASSERT_FALSE(glossary.wrong.empty());
    // Every noun needs an entry for each language, as the lookups with at() further down throw on
    // a missing one.
    for (const auto& [noun, forms] : glossary.words)
        EXPECT_EQ(forms.size(), std::size(LANGUAGES)) << noun;

    const Texts english = ReadLanguage("en");
    std::map<std::string, std::set<std::string>> named;
    for (const auto& [term, text] : english)
        named[term] = NounsIn(glossary, text);

    std::map<std::string, Texts> texts;
    for (const char* language : LANGUAGES)
        texts[language] = ReadLanguage(language);

    // The names that the map chooser and the gallery show are the glossary's.
    const std::tuple<const char*, const char*, int> names[] = {
        {"MAP_NAME_1", "map 1", 0},
        {"MAP_NAME_2", "map 2", 0},
        {"MAP_NAME_3", "map 3", 0},
        {"MAP_NAME_4", "map 4", 0},
        {"DAUBER_CONDITION_WORLD_1", "maps 1 and 2", 0},
        {"LANDS_TITLE", "maps 3 and 4", 0},
        {"DAUBER_CONDITION_WORLD_2", "maps 3 and 4", 1},
    };
    for (const char* language : LANGUAGES)
    {
        for (const auto& [term, noun, form] : names)
            EXPECT_EQ(texts[language][term], glossary.words.at(noun).at(language).at(form).toStdString())
                << term << " in " << language;
    }

    for (const Glossary::Wrong& wrong : glossary.wrong)
    {
        for (const auto& [term, text] : texts[wrong.language])
        {
            const std::set<std::string>& nouns = named[term];
            // A rule for one noun applies only where the English text names that noun; a rule for
            // "*" applies to every term except the listed ones.
            if (wrong.exceptTerms.contains(term) || (wrong.noun != "*" && !nouns.contains(wrong.noun)))
                continue;
            // Where the English also names a thing whose own word this is, the word may be right.
            const bool rightForAnother = std::ranges::any_of(nouns, [&](const std::string& other) {
                // The rule's own noun cannot excuse the word. If a rule forbids for noun A a word
                // that is noun B's form, a text whose English names both A and B passes, and one
                // that names only A fails.
                return other != wrong.noun &&
                       std::ranges::any_of(glossary.words.at(other).at(wrong.language),
                                           [&](const QString& form) { return wrong.word.match(form).hasMatch(); });
            });
            const QRegularExpressionMatch match = wrong.word.match(QString::fromStdString(text));
            EXPECT_TRUE(rightForAnother || !match.hasMatch())
                << term << " in " << wrong.language << " says \"" << match.captured().toStdString() << "\" for "
                << wrong.noun << ": " << text;
        }
    }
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
        // Makes sure that the language was really taken up before its texts are judged.
        ASSERT_EQ(translations.Language(), language);
        for (const auto& [term, source] : ReadLanguage(language))
        {
            SCOPED_TRACE(term + " in " + language);
            const QString text = QString::fromStdString(translations.Find(term).value_or(""));
            // The source still holds its escapes as written, a backslash and a letter for a line
            // break, so only texts without a backslash can be compared directly.
            if (source.find('\\') == source.npos)
                EXPECT_EQ(text.toStdString(), source);

            label->setProperty("text", text);
            // Read after the text is set, so that a font which depends on the text is the one
            // examined.
            const auto font = label->property("font").value<QFont>();
            const QRawFont face = QRawFont::fromFont(font);
            // If the font is not available, Qt substitutes another one, and the glyph check would
            // then judge the wrong font.
            ASSERT_EQ(face.familyName().toStdString(), font.family().toStdString());
            // UCS-4 turns a surrogate pair into one character, so those beyond the basic plane are
            // looked up whole. A line break needs no glyph.
            for (const uint character : text.toUcs4())
                EXPECT_TRUE(character == '\n' || face.supportsCharacter(character)) << "U+" << std::hex << character;
        }
    }
}

}
