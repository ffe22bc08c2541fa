#pragma once

#include <QColor>

namespace App
{

/// The colour in sunlight: paler and a little more yellow. `amount` runs from 0 to 1; below 0 it is `Shaded`.
QColor Lit(QColor color, float amount);

/// The colour in shadow: deeper and a little more violet, never grey. Below 0 it is `Lit`.
QColor Shaded(QColor color, float amount);

}
