#pragma once

#include "engine/ui/Popup.h"

#include <vector>

namespace App
{

class ImagePreloader;
class PuzzleField;

/// Where the player spends puzzle pieces after a round, on picture after picture of the current map. It leads on to
/// the menu when the pieces or the pictures have run out.
class PuzzlePopup : public Engine::Popup
{
    Q_OBJECT
    QML_ELEMENT
    Q_MOC_INCLUDE("game/meta/gallery/ImagePreloader.h")
    Q_MOC_INCLUDE("game/meta/puzzle/PuzzleField.h")

    Q_PROPERTY(Engine::View* pictureView MEMBER mPictureView REQUIRED)
    Q_PROPERTY(App::ImagePreloader* preloader MEMBER mPreloader REQUIRED)
    Q_PROPERTY(App::PuzzleField* puzzleField MEMBER mPuzzleField REQUIRED)

    Q_PROPERTY(int puzzleCount MEMBER mPuzzleCount NOTIFY changed)
    /// From 0.
    Q_PROPERTY(int pictureInd MEMBER mPictureInd NOTIFY changed)
    Q_PROPERTY(bool completed MEMBER mCompleted NOTIFY changed)
    Q_PROPERTY(bool autoOffered MEMBER mAutoOffered NOTIFY changed)
    Q_PROPERTY(bool continueOffered MEMBER mContinueOffered NOTIFY changed)

public:
    using Popup::Popup;

    /// Whether one exists.
    static bool IsActive();

    Q_INVOKABLE void OnAutoButtonClick();
    Q_INVOKABLE void OnContinueButtonClick();

signals:
    void changed();

protected:
    void OnFirstRun() override;

private:
    void Init();
    void ActivateField();
    bool IsComplete() const;
    void ForceFinishPuzzle();
    void OnPuzzleRemoved(int puzzleInd);
    void CompletePicture();
    void SetMapProperty() const;
    void RefreshButtons();
    Engine::Task<> AutoOpenRoutine();
    Engine::Task<> NextPictureRoutine();

    Engine::View* mPictureView = nullptr;
    ImagePreloader* mPreloader = nullptr;
    PuzzleField* mPuzzleField = nullptr;

    int mMapInd = 1;
    int mPictureInd = 0;
    std::vector<bool> mProgress;
    int mPuzzleCount = 0;
    bool mCompleted = false;
    bool mAutoOffered = false;
    bool mContinueOffered = false;
};

}
