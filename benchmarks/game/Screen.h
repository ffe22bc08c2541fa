#pragma once

#include <QImage>
#include <QQuickRenderControl>
#include <QQuickWindow>

namespace Bench
{

/// Stands in for the screen of a window with a render control. As on a real one, only what has changed is drawn again.
class Screen
{
public:
    static constexpr QSize SIZE{540, 960};

    Screen(QQuickWindow& window, QQuickRenderControl& control);

    void Draw();

private:
    QQuickRenderControl& _control;
    QImage _pixels{SIZE, QImage::Format_RGB32};
};

}
