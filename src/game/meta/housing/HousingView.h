#pragma once

#include "engine/ui/View.h"

#include <QQmlComponent>
#include <QQmlListProperty>

#include <vector>

namespace App
{

class HousingGnome;
class HousingRoom;

/// The screen with the two rooms that the player furnishes. Its rooms are loaded for each visit, behind a preloader if
/// they have yet to be downloaded. A full room earns a chest, and the first chest opens the second room.
class HousingView : public Engine::View
{
    Q_OBJECT
    QML_ELEMENT
    Q_MOC_INCLUDE("game/meta/housing/HousingGnome.h")
    /// One for each room, which is put inside it.
    Q_PROPERTY(QQmlListProperty<Engine::View> roomViews READ RoomViews)
    Q_PROPERTY(QQmlComponent* roomTemplate MEMBER mRoomTemplate REQUIRED)
    Q_PROPERTY(App::HousingGnome* gnome MEMBER mGnome REQUIRED)

    Q_PROPERTY(bool preloaderActive MEMBER mPreloaderActive NOTIFY changed)
    Q_PROPERTY(int downloadPercent MEMBER mDownloadPercent NOTIFY changed)
    Q_PROPERTY(bool downloadRetrying MEMBER mDownloadRetrying NOTIFY changed)
    Q_PROPERTY(bool roomShown MEMBER mRoomShown NOTIFY changed)
    Q_PROPERTY(int currentRoomIndex MEMBER _currentRoomIndex NOTIFY changed)
    Q_PROPERTY(bool arrowsActive MEMBER mArrowsActive NOTIFY changed)
    Q_PROPERTY(bool chestProgressActive MEMBER mChestProgressActive NOTIFY changed)
    Q_PROPERTY(int chestProgress MEMBER mChestProgress NOTIFY changed)
    Q_PROPERTY(int chestGoal READ ChestGoal CONSTANT)

public:
    /// In seconds of game time.
    static constexpr int COLLECTION_FINISHED_POPUP_DELAY = 2;
    static constexpr int NEW_ROOM_POPUP_DELAY = 1;

    using View::View;

    /// Null until the menu has made the screen.
    static HousingView* Instance();
    void LinkInstance();

    /// Says which item the next visit celebrates; -1 for a plain visit.
    void Reset(int itemIndex) { _itemIndex = itemIndex; }
    void SetChestProgressState(bool active);
    void OnChestRewardFinished();
    void UpdateProgress(float fraction);

    Q_INVOKABLE void OnChestPressed();
    Q_INVOKABLE void OnLeftArrowClicked();
    Q_INVOKABLE void OnRightArrowClicked();
    Q_INVOKABLE void OnExitClick();

signals:
    void changed();

protected:
    void OnCreated() override;
    void OnFrame() override;
    void OnDisabled() override;

private:
    static int ChestGoal();
    static void CheckForChestReward();
    QQmlListProperty<Engine::View> RoomViews() { return {this, &mRoomViews}; }

    void BeginVisit();
    void EndVisit();
    Engine::Task<> LoadHousing();
    void OnHousingAssetsDownloaded();
    void SetPreloaderActive(bool active);
    Engine::Task<> ShowHousing();
    Engine::Task<> LoadRooms();
    void ReleaseRooms();
    void SetActiveRoom();
    void ShowRoom(int index);
    void SwitchRoom(int index);
    void SetChestProgressBar();
    Engine::Task<> OpenSecondRoom();

    QList<Engine::View*> mRoomViews;
    QQmlComponent* mRoomTemplate = nullptr;
    HousingGnome* mGnome = nullptr;

    std::vector<HousingRoom*> _housingRooms;
    int _currentRoomIndex = 0;
    int _itemIndex = -1;
    bool mPreloaderActive = false;
    int mDownloadPercent = 0;
    bool mDownloadRetrying = false;
    bool mRoomShown = false;
    bool mArrowsActive = false;
    bool mChestProgressActive = false;
    int mChestProgress = 0;
    /// Ends as the player starts to leave, so that nothing of one visit comes to pass in the next.
    Engine::Scope mVisit;
};

}
