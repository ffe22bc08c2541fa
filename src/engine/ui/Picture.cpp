#include "engine/ui/Picture.h"

#include "engine/ui/Images.h"

namespace Engine
{

void Picture::SetImage(const QImage& image)
{
    _source = image;
    setImplicitSize(image.width(), image.height());
    emit looksChanged();
}

QImage Picture::Render(QSize size, const QRectF& bounds) const
{
    const QRect whole = bounds.toAlignedRect();
    return Images::Resize(_source, whole.size()).copy({-whole.topLeft(), size});
}

}
