#pragma once

#include "engine/core/Scope.h"
#include "engine/scene/AnimationClock.h"
#include "engine/scene/Templates.h"

#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

namespace Engine
{

/// The window and everything in it. It scales the design size to fit and extends it along the spare axis, and it runs
/// the components from the frame loop. There is one at a time; destroying it ends every component in order.
class Stage : public QObject
{
    Q_OBJECT

public:
    static constexpr QSizeF DESIGN_SIZE{1080, 1920};

    /// With a render control the window never appears, and is laid out and drawn only on request.
    explicit Stage(QSize windowSize, QQuickRenderControl* renderControl = nullptr);
    ~Stage() override;

    static Stage& Current();

    QQuickWindow& Window() { return _window; }
    QQmlEngine& Qml() { return _qml; }
    Templates& GetTemplates() { return _templates; }

    /// The whole screen, in design units.
    QQuickItem& Root() { return _root; }
    QSizeF Size() const { return _root.size(); }

    /// The layers, back to front. Each fills the screen.
    QQuickItem& SceneLayer() { return _sceneLayer; }
    QQuickItem& PopupLayer() { return _popupLayer; }
    QQuickItem& KeptLayer() { return _keptLayer; }
    /// For what the system puts over the game, such as an ad or a purchase sheet.
    QQuickItem& OverlayLayer() { return _overlayLayer; }

signals:
    /// The screen has a new size or a new number of pixels to the design unit.
    void resized();

private:
    bool eventFilter(QObject* watched, QEvent* event) override;

    void FitToWindow();

    AnimationClock _animationClock;
    QQmlEngine _qml;
    Templates _templates{_qml};
    QQuickWindow _window;
    QQuickItem _root{_window.contentItem()};
    QQuickItem _sceneLayer{&_root};
    QQuickItem _popupLayer{&_root};
    QQuickItem _keptLayer{&_root};
    QQuickItem _overlayLayer{&_root};
    Scope _scope;
};

}
