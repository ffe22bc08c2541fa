#pragma once

#include "engine/core/platform/ITranslations.h"

#include <QLocale>
#include <QTranslator>

namespace Engine
{

/// The texts in the packaged folder "text", one .qm file for each language. A term that the current language lacks is
/// given in English.
class PackagedTranslations final : public ITranslations
{
public:
    /// Starts in the language that the player chose last, else in that of `system`, else in English.
    explicit PackagedTranslations(const QLocale& system);

    std::optional<std::string> Find(const std::string& term) const override;
    std::string Language() const override { return _language; }
    bool HasLanguage(const std::string& code) const override;
    void SetLanguage(const std::string& code) override;

private:
    bool Load(const std::string& code);

    std::string _language;
    QTranslator _current;
    QTranslator _english;
};

}
