#pragma once

#include "game/shell/currency/CurrencyWidget.h"

namespace App
{

/// Keeps a widget at the player's balance while it is visible.
class CurrencyUi : public Engine::Component
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(App::CurrencyWidget* widget MEMBER mWidget REQUIRED)

public:
    using Component::Component;

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    Engine::Task<> Init();
    void OnCurrencyCountChanged(int value);

    CurrencyWidget* mWidget = nullptr;
};

}
