#pragma once

#include "engine/ui/DragArea.h"

#include <QQmlListProperty>

namespace Engine
{

/// Shows part of a larger content, which the player drags along one axis and which glides on when let go. The items
/// declared inside it are the content; unless told otherwise, that reaches as far as they do.
class ScrollView : public Engine::DragArea
{
    Q_OBJECT
    QML_ELEMENT
    Q_CLASSINFO("DefaultProperty", "contentData")
    Q_PROPERTY(QQmlListProperty<QObject> contentData READ ContentData)
    Q_PROPERTY(QQuickItem* contentItem READ Content CONSTANT)
    Q_PROPERTY(bool horizontal MEMBER _horizontal)
    Q_PROPERTY(double contentWidth MEMBER _contentWidth NOTIFY contentSizeChanged)
    Q_PROPERTY(double contentHeight MEMBER _contentHeight NOTIFY contentSizeChanged)
    Q_PROPERTY(double offset READ Offset WRITE SetOffset NOTIFY offsetChanged)
    Q_PROPERTY(double maximumOffset READ MaximumOffset NOTIFY offsetChanged)

public:
    explicit ScrollView(QQuickItem* parent = nullptr);

    QQuickItem* Content() const { return _content; }

    /// How far the content is scrolled from its top or left end. Setting it stops the glide.
    double Offset() const { return _offset; }
    void SetOffset(double offset);
    double MaximumOffset() const;
    /// Scrolls until an item of the content is as near the middle as it can be.
    Q_INVOKABLE void CenterOn(QQuickItem* item);

signals:
    void contentSizeChanged();
    void offsetChanged();

protected:
    void OnFrame() override;
    void OnPointerDown() override;
    void OnDrag(QPointF delta) override;
    void OnWheel(double distance) override;
    void geometryChange(const QRectF& geometry, const QRectF& previous) override;

private:
    QQmlListProperty<QObject> ContentData();
    double Along(QPointF point) const { return _horizontal ? point.x() : point.y(); }
    void MoveTo(double offset);
    void Refit();

    QQuickItem* _content;
    bool _horizontal = false;
    double _contentWidth = -1;
    double _contentHeight = -1;
    double _offset = 0;
    double _offsetLastFrame = 0;
    double _velocity = 0;
};

}
