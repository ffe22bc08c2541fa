/*
 * Waits half a second of real time after the first run, then derives the angle once from the
 * text's implicit width.
 */
#include "game/shell/decor/TextArkFixer.h"

#include <algorithm>

namespace App
{

namespace
{
constexpr Engine::Seconds SETTLING_TIME{0.5};
constexpr double DEGREES_PER_UNIT = 0.0475;
constexpr double MAX_DEGREES = 26.7;
}

void TextArkFixer::OnFirstRun()
{
    GetScope().After(SETTLING_TIME, [this] { FitArc(); }, Engine::Clock::Real);
}

void TextArkFixer::FitArc()
{
    // A width of 400 gives 19 degrees; from about 562 on, the limit holds.
    mArcAngle = std::min(mText->implicitWidth() * DEGREES_PER_UNIT, MAX_DEGREES);
    emit arcAngleChanged();
}

}

#include "moc_TextArkFixer.cpp"
