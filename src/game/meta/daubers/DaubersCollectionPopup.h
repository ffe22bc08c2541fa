#pragma once

#include "game/shell/popups/HideOnBackPressedPopup.h"

#include <QQmlComponent>

namespace Engine
{
class ToggleGroup;
}

namespace App
{

/// Lists the daubers of all maps, the won ones first, and lets the player pick the one that marks the cards.
class DaubersCollectionPopup : public App::HideOnBackPressedPopup
{
    Q_OBJECT
    QML_ELEMENT
    Q_MOC_INCLUDE("engine/ui/Toggle.h")
    Q_PROPERTY(QQuickItem* itemsContainer MEMBER mItemsContainer REQUIRED)
    Q_PROPERTY(QQmlComponent* itemTemplate MEMBER mItemTemplate REQUIRED)
    Q_PROPERTY(Engine::ToggleGroup* toggleGroup MEMBER mToggleGroup REQUIRED)
    Q_PROPERTY(int wonCount MEMBER mWonCount NOTIFY changed)
    Q_PROPERTY(int totalCount MEMBER mTotalCount NOTIFY changed)

public:
    using HideOnBackPressedPopup::HideOnBackPressedPopup;

    Q_INVOKABLE void OnHintPressed();

signals:
    void changed();

protected:
    void OnFirstRun() override;

private:
    Engine::Task<> Fill();

    QQuickItem* mItemsContainer = nullptr;
    QQmlComponent* mItemTemplate = nullptr;
    Engine::ToggleGroup* mToggleGroup = nullptr;
    int mWonCount = 0;
    int mTotalCount = 0;
};

}
