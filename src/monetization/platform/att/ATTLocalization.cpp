/*
 * Loads the prompt's texts from packaged JSON on first use and keeps them for the rest of the
 * process.
 */
#include "monetization/platform/att/ATTLocalization.h"

#include "engine/core/Json.h"
#include "engine/storage/Files.h"
#include "engine/storage/Folders.h"

namespace Corvana::Framework::ATT
{

const ATTLocalizationSO& ATTLocalizationSO::Instance()
{
    static const ATTLocalizationSO instance;
    return instance;
}

ATTLocalizationSO::ATTLocalizationSO()
{
    const auto texts =
        Engine::ParseJson(Engine::ReadFile(Engine::Folders::Packaged() / "ATTLocalization.json").value_or(""));
    // A missing file, or one that holds anything but an object, leaves the list empty.
    if (!texts || !texts->is_object())
        return;
    // An entry whose value is not a string is skipped, and the others are still kept.
    for (const auto& [code, text] : texts->items())
        if (text.is_string())
            _localizations.push_back({code, text});
}

}
