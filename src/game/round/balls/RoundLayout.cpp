/*
 * Turns the card count, the panel's visibility and the screen's aspect into scales and positions,
 * starting from the struct's defaults and overriding what each case needs. At most one of the two
 * aspect measures is above 0.
 */
#include "game/round/balls/RoundLayout.h"

#include <algorithm>

namespace App
{

RoundLayout RoundLayout::For(int cardsCount, bool panelShown, double aspect)
{
    // Both are 0 at 9:16. The first reaches 1 at 9:20, and the second as far the other way.
    constexpr double DESIGN_ASPECT = 0.5625;
    constexpr double ASPECT_RANGE = 0.1125;
    const double tallness = (DESIGN_ASPECT - std::min(aspect, DESIGN_ASPECT)) / ASPECT_RANGE;
    const double wideness = (std::max(aspect, DESIGN_ASPECT) - DESIGN_ASPECT) / ASPECT_RANGE;

    RoundLayout layout;
    if (cardsCount == 1)
    {
        layout.cardsScale = 1;
        // With the panel shown, x is -105 at 9:16 and moves to 0 as wideness reaches 1; the
        // minimum stops it from going further right.
        layout.cardsPosition = {panelShown ? std::min(105 * wideness - 105, 0.0) : 0, -620};
    }
    else if (cardsCount == 2)
    {
        layout.cardsScale += 0.085 * tallness;
        layout.cardsPosition = {panelShown ? std::min(190 * wideness - 190, 0.0) : 0, -585};
        layout.panelScale += panelShown ? 0.125 * tallness : 0;
    }
    else if (panelShown)
    {
        // Grows from 0.61 at 9:16 to the default 0.665 at 9:20, and is held there on taller
        // screens.
        layout.cardsScale = std::min(0.61 + 0.055 * tallness, layout.cardsScale);
        layout.cardsPosition = {0, -784};
        layout.boostersScale = 0.6;
        layout.boostersPosition = {0, -516};
    }
    else
        layout.cardsPosition = {0, -707};
    return layout;
}

}
