#pragma once

#include "engine/scene/Component.h"
#include "game/meta/gallery/PictureData.h"

namespace App
{

/// One picture in the gallery's row: its thumbnail once it is completed, and until then a lock.
class GalleryPictureToggle : public Engine::Component
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int picInd MEMBER _picInd NOTIFY changed)
    Q_PROPERTY(bool completed MEMBER _state NOTIFY changed)
    Q_PROPERTY(bool covered READ IsCovered NOTIFY changed)
    Q_PROPERTY(QImage image MEMBER mImage NOTIFY changed)

public:
    using Component::Component;

    void Init(int mapInd, int picInd, bool state);
    void SetImage(const QImage& image);
    bool IsCovered() const { return mImage.isNull(); }

signals:
    void changed();

protected:
    void OnCreated() override;

private:
    void OnThumbnailLoaded(const PictureData& data);

    int _mapInd = 0;
    int _picInd = 0;
    bool _state = false;
    QImage mImage;
};

}
