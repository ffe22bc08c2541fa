/*
 * Declares the functions behind the commands that work on saved preferences.
 */
#pragma once

#include "playtest/Commands.h"

namespace Playtest
{

void SetPreference(Session& session, const Arguments& arguments);
void PrintPreferences(Session& session, const Arguments& arguments);
void ExpectPreference(Session& session, const Arguments& arguments);

}
