/*
 * Writes each social app event straight to the journal, with no queue or ready state; an
 * activation carries no details of its own.
 */
#include "sdk/local/SocialAppEvents.h"

#include <utility>

namespace Sdk::Local
{

SocialAppEvents::SocialAppEvents(std::shared_ptr<Journal> journal) : _journal(std::move(journal)) {}

void SocialAppEvents::ActivateApp()
{
    _journal->Append(NAME, "activation");
}

void SocialAppEvents::LogAppEvent(const std::string& name, float valueToSum, const Engine::Json& parameters)
{
    _journal->Append(NAME, "event", {{"name", name}, {"properties", parameters}, {"value", valueToSum}});
}

}
