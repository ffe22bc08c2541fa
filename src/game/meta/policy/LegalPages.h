#pragma once

/// The maker's web pages, under the build setting "website". They open in the browser.
namespace App::LegalPages
{

void OpenPrivacyPolicy();
void OpenTerms();

}
