#pragma once

#include "engine/scene/Component.h"
#include "sdk/local/Sheet.h"

namespace Sdk::Local
{

/// The screen of a stand-in: visible while its sheet is open, and then in front of those that opened earlier.
class SheetScreen : public Engine::Component
{
    Q_OBJECT
    QML_ANONYMOUS

signals:
    void changed();

protected:
    /// Lies behind the other screens, and leaves the back key to the game.
    void Follow(Sheet& sheet);
    /// Takes the back key while it is the frontmost, and calls `onBack`, which may be empty.
    void FollowModal(Sheet& sheet, std::function<void()> onBack);

private:
    bool IsFrontmost() const;
};

}
