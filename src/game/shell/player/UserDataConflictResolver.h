#pragma once

#include "engine/scene/Component.h"

#include <QPointer>
#include <QQmlComponent>

#include <functional>

namespace App
{

class UserDataMergePopup;

/// Lets the player choose between the progress on this device and the progress that the account has brought, for a
/// caller that will not settle the two by itself. The first popup is for an account that is ahead, the second for a
/// device that is.
class UserDataConflictResolver : public Engine::Component
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlComponent* merge1Popup MEMBER mMerge1Popup REQUIRED)
    Q_PROPERTY(QQmlComponent* merge2Popup MEMBER mMerge2Popup REQUIRED)

public:
    /// Receives the level and the true level of the side that the player chose.
    using Callback = std::function<void(int level, int trueLevel)>;

    using Component::Component;

    void ResolveUserData(int currentDataLevel, int loadedDataLevel, int currentTrueLevel, int loadedDataTrueLevel,
                         Callback callback);

private:
    void StayWithCurrentData();
    void ReplaceData();
    void Answer(int level, int trueLevel);

    QQmlComponent* mMerge1Popup = nullptr;
    QQmlComponent* mMerge2Popup = nullptr;
    QPointer<UserDataMergePopup> mPopup;
    int mCurrentDataLevel = 0;
    int mLoadedDataLevel = 0;
    int mCurrentTrueLevel = 0;
    int mLoadedDataTrueLevel = 0;
    Callback mCallback;
};

}
