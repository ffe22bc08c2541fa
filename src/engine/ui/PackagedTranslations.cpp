#include "engine/ui/PackagedTranslations.h"

#include "engine/storage/Files.h"
#include "engine/storage/Folders.h"
#include "engine/storage/Preferences.h"

#include <algorithm>

namespace Engine
{
namespace
{

constexpr auto LANGUAGE_PREFERENCE = "Language";
constexpr auto ENGLISH = "en";

/// Empty for a code that could name some other file.
std::filesystem::path FileOf(std::string code)
{
    std::ranges::replace(code, '-', '_');
    return PathInside(Folders::Packaged() / "text", code + ".qm").value_or("");
}

std::string CodeOf(const QLocale& locale)
{
    switch (locale.language())
    {
    case QLocale::Portuguese: return "pt-BR";
    case QLocale::Chinese: return locale.script() == QLocale::TraditionalChineseScript ? "zh-TW" : "zh-CN";
    default: return QLocale::languageToCode(locale.language()).toStdString();
    }
}

}

PackagedTranslations::PackagedTranslations(const QLocale& system) : _language(ENGLISH)
{
    (void)_english.load(QString::fromStdString(FileOf(ENGLISH)));
    if (!Load(Preferences::GetString(LANGUAGE_PREFERENCE)))
        Load(CodeOf(system));
}

std::optional<std::string> PackagedTranslations::Find(const std::string& term) const
{
    for (const QTranslator* texts : {&_current, &_english})
    {
        if (const QString text = texts->translate("", term.c_str()); !text.isNull())
            return text.toStdString();
    }
    return std::nullopt;
}

bool PackagedTranslations::HasLanguage(const std::string& code) const
{
    return FileExists(FileOf(code));
}

void PackagedTranslations::SetLanguage(const std::string& code)
{
    if (!Load(code))
        return;
    Preferences::SetString(LANGUAGE_PREFERENCE, code);
    OnLanguageChanged.Raise();
}

bool PackagedTranslations::Load(const std::string& code)
{
    if (!HasLanguage(code))
        return false;
    // A file that cannot be read leaves the translator empty, and the English texts show.
    (void)_current.load(QString::fromStdString(FileOf(code)));
    _language = code;
    return true;
}

}
