#pragma once

#include "engine/core/Event.h"

#include <optional>
#include <string>

namespace Engine
{

/// The player's language and its texts. Languages are named by codes such as "en" and "pt-BR".
class ITranslations
{
public:
    virtual ~ITranslations() = default;

    /// The text of `term` in the current language, when there is one.
    virtual std::optional<std::string> Find(const std::string& term) const = 0;

    virtual std::string Language() const = 0;
    virtual bool HasLanguage(const std::string& code) const = 0;
    /// Switches to a language and remembers it for later runs. An unknown code changes nothing.
    virtual void SetLanguage(const std::string& code) = 0;

    Event<> OnLanguageChanged;
};

}
