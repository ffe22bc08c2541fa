#include "game/meta/menu/ScreenFader.h"

#include "engine/core/Errors.h"
#include "engine/core/Waits.h"

namespace App
{

void ScreenFader::Cover(std::function<void()> whileCovered)
{
    mRoutine.Clear();
    mRoutine.Run(CoverRoutine(std::move(whileCovered)));
}

Engine::Task<> ScreenFader::CoverRoutine(std::function<void()> whileCovered)
{
    Show();
    co_await Engine::WaitUntil([this] { return IsShown(); });
    if (whileCovered)
        Engine::RunGuarded(whileCovered);
    // Lets the new picture be drawn, which may take a while, before the fade begins.
    co_await Engine::NextFrame();
    Hide();
}

}

#include "moc_ScreenFader.cpp"
