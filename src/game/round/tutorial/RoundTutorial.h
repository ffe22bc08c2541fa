#pragma once

#include "engine/scene/Component.h"

#include <QPointer>

Q_MOC_INCLUDE("engine/ui/View.h")

namespace Engine
{
class View;
}

namespace App
{

/// The gnome's lessons during a round. Showing one reports its step.
class RoundTutorial : public Engine::Component
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Engine::View* dialogWelcome MEMBER mDialogWelcome REQUIRED)
    Q_PROPERTY(Engine::View* dialogTapCell MEMBER mDialogTapCell REQUIRED)
    Q_PROPERTY(Engine::View* gnomeBingo MEMBER mGnomeBingo REQUIRED)
    Q_PROPERTY(Engine::View* dialogSkip MEMBER mDialogSkip REQUIRED)
    Q_PROPERTY(Engine::View* dialogGameDone MEMBER mDialogGameDone REQUIRED)
    Q_PROPERTY(Engine::View* dialogOptions MEMBER mDialogOptions REQUIRED)
    /// The cell that the player is asked to tap, in this item's coordinates.
    Q_PROPERTY(QRectF cellRect MEMBER mCellRect NOTIFY cellRectChanged)
    Q_PROPERTY(bool skipPointerShown MEMBER mSkipPointerShown NOTIFY skipPointerShownChanged)

public:
    using Component::Component;

    void ShowWelcome();
    void ShowTapCell(QQuickItem& cell);
    void HideTapCell();
    void CheerBingo();
    /// The hand points at the skip button a little later when the player still has cells to daub.
    void ShowSkip(bool delaysPointer);
    void ShowGameDone();
    void ShowOptions();
    void HideAll();

    /// Whether a lesson is up that holds the round until the player acts.
    bool IsWaitingForPlayer() const;

signals:
    void cellRectChanged();
    void skipPointerShownChanged();

protected:
    void OnFrame() override;

private:
    void ShowStep(Engine::View& dialog, const char* step);
    void SetSkipPointerShown(bool shown);

    Engine::View* mDialogWelcome = nullptr;
    Engine::View* mDialogTapCell = nullptr;
    Engine::View* mGnomeBingo = nullptr;
    Engine::View* mDialogSkip = nullptr;
    Engine::View* mDialogGameDone = nullptr;
    Engine::View* mDialogOptions = nullptr;
    QPointer<QQuickItem> mCell;
    QRectF mCellRect;
    bool mSkipPointerShown = false;
    Engine::Scope mDelays;
};

}
