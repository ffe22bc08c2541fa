#pragma once

#include "engine/ui/View.h"
#include "game/meta/gallery/PictureData.h"

#include <QQmlComponent>

#include <vector>

namespace Engine
{
class ScrollView;
}

namespace App
{

class GalleryPictureToggle;
class ImagePreloader;

/// The gallery screen: a tab for each map, the row of that map's pictures, and the selected one in large. One that is
/// not completed yet shows how far it is, and offers a round.
class GalleryView : public Engine::View
{
    Q_OBJECT
    QML_ELEMENT
    Q_MOC_INCLUDE("engine/ui/ScrollView.h")
    Q_MOC_INCLUDE("game/meta/gallery/ImagePreloader.h")

    Q_PROPERTY(App::ImagePreloader* preloader MEMBER mPreloader REQUIRED)
    Q_PROPERTY(Engine::ScrollView* listRoot MEMBER mListRoot REQUIRED)
    Q_PROPERTY(QQmlComponent* toggleTemplate MEMBER mToggleTemplate REQUIRED)
    Q_PROPERTY(QQmlComponent* puzzlePieceInfoPopup MEMBER mPuzzlePieceInfoPopup REQUIRED)

    /// The map and the picture that are shown, both from 1.
    Q_PROPERTY(int tabInd MEMBER _tabInd NOTIFY changed)
    Q_PROPERTY(int pictureInd MEMBER _pictureInd NOTIFY changed)
    Q_PROPERTY(int pictureCount MEMBER mPictureCount NOTIFY changed)
    Q_PROPERTY(int completedCount MEMBER mCompletedCount NOTIFY changed)
    /// 0 unless the selected picture is the one being revealed.
    Q_PROPERTY(int openPieces MEMBER mOpenPieces NOTIFY changed)
    Q_PROPERTY(int pieceCount MEMBER mPieceCount NOTIFY changed)
    Q_PROPERTY(int tilePitch READ TilePitch CONSTANT)

public:
    using View::View;

    Q_INVOKABLE void OnImageSelected(int ind);
    /// Tabs count from 0.
    Q_INVOKABLE void OnTabChange(int tabInd);
    Q_INVOKABLE void OnPlayBtClicked();
    Q_INVOKABLE void OnHelpBtClicked();
    Q_INVOKABLE void OnExitBtClicked();

signals:
    void changed();

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnFrame() override;
    void OnDisabled() override;

private:
    static int TilePitch();

    void SelectTab();
    void Init();
    void ScrollList(int ind);
    void OnImageLoaded(const PictureData& data);

    ImagePreloader* mPreloader = nullptr;
    Engine::ScrollView* mListRoot = nullptr;
    QQmlComponent* mToggleTemplate = nullptr;
    QQmlComponent* mPuzzlePieceInfoPopup = nullptr;
    std::vector<GalleryPictureToggle*> mToggles;

    int _tabInd = 1;
    int _pictureInd = 1;
    int mPictureCount = 0;
    int mCompletedCount = 0;
    int mOpenPieces = 0;
    int mPieceCount = 1;
};

}
