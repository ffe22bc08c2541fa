/*
 * Checks text lookup, number parsing, formatting and LocalizableText against Phrasebook, whose
 * entries the cases change at will. The fixture installs the book before a text is loaded, and
 * Start runs one frame so that the loaded text can take its translation. Later changes reach a
 * text through OnLanguageChanged or UpdateAll.
 */
#include "engine/core/Errors.h"
#include "engine/core/platform/Platform.h"
#include "framework/util/LocaleManager.h"
#include "framework/util/scene/LocalizableText.h"
#include "support/SceneTest.h"

#include <gmock/gmock.h>

namespace Corvana::Framework
{
namespace
{

struct Phrasebook : Engine::ITranslations
{
    std::optional<std::string> Find(const std::string& term) const override
    {
        return texts.contains(term) ? std::optional(texts.at(term)) : std::nullopt;
    }
    std::string Language() const override { return "en"; }
    bool HasLanguage(const std::string&) const override { return true; }
    // Ignores the language and just raises the event; a case changes texts beforehand.
    void SetLanguage(const std::string&) override { OnLanguageChanged.Raise(); }

    std::map<std::string, std::string> texts;
};

class Localization : public Testing::SceneTest
{
protected:
    Localization() { Engine::Platform::Install(book); }

    LocalizableText* Start(const std::string& key)
    {
        auto* text =
            Load<LocalizableText>("import Framework; LocalizableText { text: 'before'; value: '" + key + "' }");
        Engine::FrameLoop::Step();
        return text;
    }

    std::shared_ptr<Phrasebook> book = std::make_shared<Phrasebook>();
};

TEST_F(Localization, AKeyWithoutATranslationStandsForItself)
{
    book->texts = {{"EMPTY", ""}, {"COUNT", " 42 "}, {"FRACTION", "4.5"}, {"COMMA", "1,5"}};
    EXPECT_EQ(LocaleManager::GetString("MISSING"), "MISSING");
    EXPECT_EQ(LocaleManager::GetString("EMPTY"), "");
    EXPECT_EQ(LocaleManager::GetInt("COUNT"), 42);
    EXPECT_EQ(LocaleManager::GetInt("FRACTION", -1), -1);
    // "1e3" has no translation, so the key itself is parsed.
    EXPECT_EQ(LocaleManager::GetFloat("1e3"), 1000);
    EXPECT_EQ(LocaleManager::GetFloat("COMMA", -1), -1);
}

TEST_F(Localization, FormatsOnlyATextThatFitsItsArguments)
{
    // Doubled braces stand for one literal brace, so "{{{1}}}" becomes "{Ann}". N0 groups the
    // digits, and the unused third argument does no harm.
    book->texts = {{"SCORE", "{{{1}}} has {0:N0}"}};
    EXPECT_EQ(LocaleManager::FormatString("SCORE", 1500, "Ann", "unused"), "{Ann} has 1,500");
    for (const auto* pattern : {"{1}", "{0", "0}", "{}", "{name}"})
        EXPECT_THROW(LocaleManager::FormatString(pattern, 5), Engine::FormatException) << pattern;
}

TEST_F(Localization, ATextAppliesItsReplacementsInOrder)
{
    book->texts = {{"KEY", "A and A"}};
    auto* text = Start("  KEY ");
    EXPECT_EQ(text->Value(), "KEY");

    // With false the shown text stays as it is until a later call.
    text->Replace("A", "first", false);
    text->Replace("B", "C", false);
    EXPECT_EQ(text->Text(), "A and A");
    // Replaces the earlier rule for "A" but keeps its place before "B", so "A and A" becomes "B
    // and B" and then "C and C".
    text->Replace("A", "B");
    EXPECT_EQ(text->Text(), "C and C");
    EXPECT_THROW(text->Replace("", "x"), Engine::ArgumentException);
    EXPECT_EQ(text->Text(), "C and C");
}

TEST_F(Localization, ATextFollowsTheLanguageUntilItIsDestroyed)
{
    book->texts = {{"KEY", ""}};
    auto* text = Start("KEY");
    // A destroyed text must no longer be called when the language changes below.
    Engine::Destroy(Start("KEY"));
    Engine::FrameLoop::Step();
    // An empty translation leaves the text given in the scene.
    EXPECT_EQ(text->Text(), "before");

    book->texts["KEY"] = "Hallo";
    book->SetLanguage("de");
    EXPECT_EQ(text->Text(), "Hallo");
    book->texts["KEY"] = "Привет";
    LocalizableText::UpdateAll();
    EXPECT_EQ(text->Text(), "Привет");
}

}
}
