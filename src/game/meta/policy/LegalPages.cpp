/*
 * Joins the configured site and a page name into an address and hands it to the browser.
 */
#include "game/meta/policy/LegalPages.h"

#include "engine/core/platform/Platform.h"
#include "engine/storage/BuildSettings.h"

namespace App::LegalPages
{

namespace
{

void Open(const char* page)
{
    std::string site = Engine::BuildSettings::GetString("website");
    // The setting may end with a slash or not; either way one stands before the page name.
    if (!site.ends_with('/'))
        site += '/';
    Engine::Platform::Browser().OpenUrl(site + page);
}

}

void OpenPrivacyPolicy()
{
    Open("privacy.html");
}

void OpenTerms()
{
    Open("tac.html");
}

}
