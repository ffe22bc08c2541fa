#pragma once

#include "engine/core/Event.h"

#include <QQuickItem>

namespace Engine
{

/// The behaviour of a progress bar or, when it is interactable, of a horizontal slider.
class Bar : public QQuickItem
{
    Q_OBJECT
    QML_NAMED_ELEMENT(BarBase)
    Q_PROPERTY(double minimum MEMBER _minimum NOTIFY changed)
    Q_PROPERTY(double maximum MEMBER _maximum NOTIFY changed)
    Q_PROPERTY(double value READ Value WRITE SetValue NOTIFY changed)
    /// How full it is, from 0 to 1.
    Q_PROPERTY(double fraction READ Fraction NOTIFY changed)
    Q_PROPERTY(bool interactable READ IsInteractable WRITE SetInteractable NOTIFY interactableChanged)
    /// Whether sliding snaps to whole numbers.
    Q_PROPERTY(bool wholeNumbers MEMBER _wholeNumbers)

public:
    using QQuickItem::QQuickItem;

    void SetRange(double minimum, double maximum);
    /// Always within the range.
    double Value() const;
    void SetValue(double value);
    double Fraction() const;

    bool IsInteractable() const { return acceptedMouseButtons() != Qt::NoButton; }
    void SetInteractable(bool interactable);

    /// The player has slid it to a new value.
    Event<double> OnMoved;

signals:
    void changed();
    void interactableChanged();
    void moved(double value);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override { event->accept(); }
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    double _minimum = 0;
    double _maximum = 1;
    double _value = 0;
    bool _wholeNumbers = false;
};

}
