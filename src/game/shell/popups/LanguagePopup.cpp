/*
 * Offers a list of language codes that depends on the build, passes the pick to the platform's
 * translations and reads back what is in force to mark the selected row.
 */
#include "game/shell/popups/LanguagePopup.h"

#include "engine/core/platform/Platform.h"
#include "game/shell/config/AppDataContainer.h"

namespace App
{

namespace
{
const QStringList CHINESE{"zh-CN", "zh-TW"};
// Built from `CHINESE`, which must stay above it: constants of one source file are initialized in
// the order they are written.
const QStringList ALL_LANGUAGES = QStringList{"en", "ru", "it", "es", "pt-BR", "fr", "de"} + CHINESE;
}

QStringList LanguagePopup::Languages()
{
    return AppDataContainer::Instance().IsChinaBuild() ? CHINESE : ALL_LANGUAGES;
}

void LanguagePopup::SelectLanguage(const std::string& locale)
{
    Engine::Platform::Translations().SetLanguage(locale);
}

void LanguagePopup::RefreshLanguages()
{
    const QString current = QString::fromStdString(Engine::Platform::Translations().Language());
    // A language outside the full list is shown as English; this changes only the mark, not the
    // language in use.
    mSelected = ALL_LANGUAGES.contains(current) ? current : "en";
    emit selectedChanged();
}

void LanguagePopup::OnLanguagePressed(const QString& locale)
{
    // The selection is refreshed from the translations, not from `locale`, so a code that was not
    // accepted is not marked as chosen.
    SelectLanguage(locale.toStdString());
    RefreshLanguages();
    HidePopup();
}

void LanguagePopup::OnCreated()
{
    sIsShown = true;
    RefreshLanguages();
}

void LanguagePopup::OnDestroyed()
{
    sIsShown = false;
}

}

#include "moc_LanguagePopup.cpp"
