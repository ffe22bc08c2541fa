#pragma once

#include <QQuickItem>

namespace App
{

struct WheelReward;

/// The prize that is painted on one sector of the wheel.
class WheelSector : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString icon MEMBER mIcon NOTIFY changed)
    Q_PROPERTY(QString rewardValueText MEMBER mRewardValueText NOTIFY changed)

public:
    using QQuickItem::QQuickItem;

    void Init(const WheelReward& reward);

signals:
    void changed();

private:
    QString mIcon;
    QString mRewardValueText;
};

}
