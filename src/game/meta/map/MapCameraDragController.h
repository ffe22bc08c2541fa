#pragma once

#include "engine/ui/DragArea.h"
#include "engine/ui/Tween.h"

namespace App
{

/// The window onto the level map. The map always fills its width; the player drags it up and down, and it glides on
/// when let go. Positions are in the map's own units, y down.
class MapCameraDragController : public Engine::DragArea
{
    Q_OBJECT
    QML_ELEMENT
    /// The share of its speed that a glide loses in a second. With 0 there is no glide.
    Q_PROPERTY(float decelerationRate MEMBER DecelerationRate)
    /// The scale at which the map is drawn, and the stretch of it that is on the screen.
    Q_PROPERTY(double zoom READ Zoom NOTIFY viewChanged)
    Q_PROPERTY(double viewTop READ ViewTop NOTIFY viewChanged)
    Q_PROPERTY(double viewBottom READ ViewBottom NOTIFY viewChanged)

public:
    /// How far below the middle of the screen a scroll leaves its target.
    enum class Mode
    {
        CurrentLevel,
        PreviousLevel,
        Centre,
    };

    using DragArea::DragArea;

    /// The item whose ends the camera stays within. Without one it has no limits.
    void SetContent(QQuickItem* content);
    void ScrollToPosition(double target, bool withTween, Mode mode);

    double Zoom() const;
    double ViewTop() const { return mCentre - ViewHeight() / 2; }
    double ViewBottom() const { return mCentre + ViewHeight() / 2; }

    float DecelerationRate = 1;

signals:
    void viewChanged();

protected:
    void OnFrame() override;
    void OnPointerDown() override;
    void OnDrag(QPointF delta) override;
    void OnDragEnd() override;
    void OnWheel(double distance) override;
    void geometryChange(const QRectF& geometry, const QRectF& previous) override;

private:
    double ViewHeight() const { return height() / Zoom(); }
    double Headroom(Mode mode) const;
    /// Moves the middle of the view as near to `position` as the content allows. True when that fell short.
    bool CheckBounds(double position);
    void Stop();

    QQuickItem* mContent = nullptr;
    double mCentre = 0;
    double mCentreLastFrame = 0;
    /// In units per frame.
    double mVelocity = 0;
    bool mDecelerating = false;
    Engine::TweenHandle mScroll;
};

}
