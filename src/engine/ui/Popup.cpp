#include "engine/ui/Popup.h"

#include "engine/scene/Geometry.h"
#include "engine/scene/Objects.h"
#include "engine/ui/Popups.h"

namespace Engine
{

Popup::Popup(QQuickItem* parent) : View(parent)
{
    setAcceptedMouseButtons(Qt::LeftButton);
    _firstFrameEmpty = true;
    connect(this, &View::hideFinished, this, [this] {
        if (IsHidden())
            Destroy(this);
    });
}

void Popup::Show(bool instantly)
{
    if (IsHidden())
    {
        BringToFront(*this);
        OnAnyShow.Raise(*this);
    }
    View::Show(instantly);
}

void Popup::Hide(bool instantly)
{
    if (IsHidden())
        Destroy(this);
    View::Hide(instantly);
}

bool Popup::IsTopmost() const
{
    return Popups::Topmost() == this;
}

void Popup::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    if (IsShown())
        emit backdropPressed();
}

void Popup::wheelEvent(QWheelEvent* event)
{
    event->accept();
}

}
