#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace App
{

/// The room that a popup leaves for an ad banner, once it is told of one. Until then it uses the whole screen.
class BannerInsets : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int topOffset MEMBER mTopOffset NOTIFY changed)
    Q_PROPERTY(int bottomOffset MEMBER mBottomOffset NOTIFY changed)

public:
    using QObject::QObject;

    Q_INVOKABLE void OnBannerShown();
    Q_INVOKABLE void OnBannerHidden();

signals:
    void changed();

private:
    void SetBottomOffset(int offset);

    int mTopOffset = 0;
    int mBottomOffset = 0;
};

}
