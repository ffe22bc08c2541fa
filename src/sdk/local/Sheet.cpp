/*
 * Tracks whether a screen is open, and covers or uncovers the application along with a covering
 * one.
 */
#include "sdk/local/Sheet.h"

#include "engine/core/Application.h"

#include <utility>

namespace Sdk::Local
{

Sheet::~Sheet()
{
    if (_open && _kind == Kind::Covering)
        Engine::Application::Uncover();
}

void Sheet::SetOpen(bool open)
{
    // An unchanged state stops here, which keeps Cover and Uncover calls in pairs.
    if (std::exchange(_open, open) == open)
        return;
    OnChanged.Raise();
    if (_kind != Kind::Covering)
        return;
    if (open)
        Engine::Application::Cover();
    else
        Engine::Application::Uncover();
}

}
