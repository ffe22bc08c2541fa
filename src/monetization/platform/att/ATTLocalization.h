#pragma once

#include <string>
#include <vector>

namespace Corvana::Framework::ATT
{

/// The text of the tracking prompt in one language.
struct ATTLocalization
{
    std::string Code;
    std::string LocalizedText;
};

/// The prompt's texts, from the packaged "ATTLocalization.json": an object from language code to text.
/// Only builds for platforms that ask the player package one; elsewhere the list is empty.
class ATTLocalizationSO
{
public:
    static const ATTLocalizationSO& Instance();
    static const std::vector<ATTLocalization>& Localization() { return Instance()._localizations; }

private:
    ATTLocalizationSO();

    std::vector<ATTLocalization> _localizations;
};

}
