/*
 * Makes a colour lighter or darker in HSV, turning its hue part of the way towards yellow or
 * violet. `Lit` and `Shaded` hand negative amounts to each other, and both keep the alpha.
 */
#include "game/theme/Shades.h"

#include <algorithm>
#include <cmath>

namespace App
{
namespace
{

constexpr float SUNLIGHT_HUE = 0.15f;
constexpr float SHADOW_HUE = 0.72f;

float TurnedTowards(float hue, float target, float atMost)
{
    if (hue < 0) // White and greys have none.
        return target;
    return std::fmod(hue + std::clamp(std::remainder(target - hue, 1.0f), -atMost, atMost) + 1, 1.0f);
}

}

QColor Lit(QColor color, float amount)
{
    if (amount < 0)
        return Shaded(color, -amount);
    return QColor::fromHsvF(TurnedTowards(color.hsvHueF(), SUNLIGHT_HUE, amount * 0.08f),
                            color.hsvSaturationF() * (1 - amount), std::min(color.valueF() + amount * 0.55f, 1.0f),
                            color.alphaF());
}

QColor Shaded(QColor color, float amount)
{
    if (amount < 0)
        return Lit(color, -amount);

    // Pastels deepen most, or their shadows would look dirty.
    const float saturation = color.hsvSaturationF();
    // The factor is 0.4 for greys and full colours and peaks near 0.77 at a saturation of one
    // third.
    const float deepening = 0.4f + 2.5f * saturation * (1 - saturation) * (1 - saturation);
    return QColor::fromHsvF(TurnedTowards(color.hsvHueF(), SHADOW_HUE, amount * 0.1f),
                            std::min(saturation + amount * deepening, 1.0f), color.valueF() * (1 - amount * 0.9f),
                            color.alphaF());
}

}
