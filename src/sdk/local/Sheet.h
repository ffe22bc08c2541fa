#pragma once

#include "engine/core/Event.h"

namespace Sdk::Local
{

/// Whether a stand-in's screen is up. What draws it follows `OnChanged`; without one, a test plays the player's part.
class Sheet
{
public:
    enum class Kind
    {
        /// Lies over the game, which goes on.
        Overlay,
        /// Covers the game as another application would: the game is paused until it closes.
        Covering,
    };

    explicit Sheet(Kind kind) : _kind(kind) {}
    /// A covering sheet that goes while open lets the game go on, or it would stay paused for good.
    ~Sheet();
    Sheet(const Sheet&) = delete;
    Sheet& operator=(const Sheet&) = delete;

    bool IsOpen() const { return _open; }
    void Open() { SetOpen(true); }
    void Close() { SetOpen(false); }

    /// Raised when the sheet opens or closes, and when what it shows changes.
    Engine::Event<> OnChanged;

private:
    void SetOpen(bool open);

    Kind _kind;
    bool _open = false;
};

}
