/*
 * Draws a Qt Quick window into an image in memory, in the order Qt asks for: polish, sync, render.
 */
#include "Screen.h"

#include <QQuickRenderTarget>

namespace Bench
{

Screen::Screen(QQuickWindow& window, QQuickRenderControl& control) : _control(control)
{
    // The window keeps this address, so a Screen must stay where it was made.
    window.setRenderTarget(QQuickRenderTarget::fromPaintDevice(&_pixels));
}

void Screen::Draw()
{
    _control.polishItems();
    _control.sync();
    _control.render();
}

}
