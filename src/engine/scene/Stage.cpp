/*
 * Joins the window, its layers and the frame loop. The constructor makes the stage current, fits
 * the layers and subscribes the life cycle, scene loading and input. The destructor first drops
 * those subscriptions, then ends the components, and only then deletes the items.
 */
#include "engine/scene/Stage.h"

#include "engine/core/Application.h"
#include "engine/core/Errors.h"
#include "engine/core/FrameLoop.h"
#include "engine/scene/Input.h"
#include "engine/scene/LifeCycle.h"
#include "engine/scene/Scenes.h"

#include <algorithm>

namespace Engine
{
namespace
{

Stage* current = nullptr;

}

Stage::Stage(QSize windowSize, QQuickRenderControl* renderControl)
    : _window(renderControl ? QQuickWindow(renderControl) : QQuickWindow())
{
    current = this;
    _window.resize(windowSize);
    _window.installEventFilter(this);
    // Scaling about the default centre would move the root away from the window's corner.
    _root.setTransformOrigin(QQuickItem::TopLeft);
    FitToWindow();

    FrameLoop::On(Phase::Update).Add(_scope, Scenes::ContinueLoading);
    FrameLoop::On(Phase::Update).Add(_scope, LifeCycle::RunFrame);
    FrameLoop::On(Phase::Destroy).Add(_scope, LifeCycle::DestroyDoomed);
    FrameLoop::On(Phase::Destroy).Add(_scope, Input::EndFrame);
    Application::OnPause().Add(_scope, LifeCycle::NotifyPause);
    Application::OnFocus().Add(_scope, LifeCycle::NotifyFocus);
}

Stage::~Stage()
{
    _scope.Clear();
    LifeCycle::EndAllLives();
    // What was kept or made from a template goes before the scene whose QML context it uses.
    for (QQuickItem* layer : {&_overlayLayer, &_popupLayer, &_keptLayer, &_sceneLayer})
    {
        // The children are asked for again each time, because deleting one may take others with
        // it.
        while (!layer->children().isEmpty())
            delete layer->children().last();
    }
    Scenes::Forget();
    // Cleared last, because components may still call `Current` while their lives end.
    current = nullptr;
}

Stage& Stage::Current()
{
    if (!current)
        throw InvalidOperationException("There is no stage");
    return *current;
}

bool Stage::eventFilter(QObject*, QEvent* event)
{
    if (event->type() == QEvent::Resize)
        FitToWindow();
    Input::Observe(*event);
    return false;
}

void Stage::FitToWindow()
{
    // At least one pixel each way, so that the scale is never zero in the division below.
    const QSizeF pixels = _window.size().expandedTo({1, 1});
    // A window of 540 x 1200 gives min(0.5, 0.625) = 0.5, so the layers become 1080 x 2400 units:
    // the width fits and the height is extended.
    const double scale = std::min(pixels.width() / DESIGN_SIZE.width(), pixels.height() / DESIGN_SIZE.height());
    _root.setScale(scale);
    for (QQuickItem* item : {&_root, &_sceneLayer, &_popupLayer, &_keptLayer, &_overlayLayer})
        item->setSize(pixels / scale);
    emit resized();
}

}
