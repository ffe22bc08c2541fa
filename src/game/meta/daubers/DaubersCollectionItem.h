#pragma once

#include "engine/ui/Toggle.h"

namespace App
{

/// One dauber in the collection. A tap selects it if it is won, and otherwise says how to win it.
class DaubersCollectionItem : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Engine::Toggle* toggle MEMBER mToggle REQUIRED)
    Q_PROPERTY(int itemIndex MEMBER ItemIndex NOTIFY changed)
    Q_PROPERTY(QString sprite MEMBER mSprite NOTIFY changed)
    Q_PROPERTY(bool won MEMBER mWon NOTIFY changed)

public:
    using QQuickItem::QQuickItem;

    void Init(Engine::ToggleGroup* toggleGroup, int index, const QString& sprite, bool active);
    void SetSelected();

    Q_INVOKABLE void ToggleOnHandler();
    Q_INVOKABLE void DisabledButtonClickHandler();

    int ItemIndex = -1;

signals:
    void changed();

private:
    Engine::Toggle* mToggle = nullptr;
    QString mSprite;
    bool mWon = false;
};

}
