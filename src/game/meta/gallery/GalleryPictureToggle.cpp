#include "game/meta/gallery/GalleryPictureToggle.h"

#include "game/meta/gallery/GalleryController.h"
#include "game/shell/events/EventController.h"

namespace App
{

void GalleryPictureToggle::OnCreated()
{
    EventController::AddListener(EventMessage::OnThumbnailLoaded, this, &GalleryPictureToggle::OnThumbnailLoaded);
}

void GalleryPictureToggle::Init(int mapInd, int picInd, bool state)
{
    _mapInd = mapInd;
    _picInd = picInd;
    _state = state;
    SetImage(state ? GalleryController::Instance()->GetThumbnail(mapInd, picInd) : QImage());
}

void GalleryPictureToggle::SetImage(const QImage& image)
{
    mImage = image;
    emit changed();
}

void GalleryPictureToggle::OnThumbnailLoaded(const PictureData& data)
{
    if (_state && data.Is(_mapInd, _picInd))
        SetImage(data.picture);
}

}

#include "moc_GalleryPictureToggle.cpp"
