#pragma once

#include "engine/scene/Component.h"

#include <string>

namespace App
{

/// The player's coins. The balance is that of `UserData`, which the backend can raise at any time. Every change but a
/// ghostly one is announced as `EventMessage::OnCurrencyCountChanged`. A location is the label that analytics files the
/// change under.
class Currency : public Engine::Component
{
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr const char* LocationShop = "SHOP";
    static constexpr const char* LocationDaily = "DAILY";
    static constexpr const char* LocationSkipLevel = "SKIP";

    using Component::Component;

    /// Null outside the main scene.
    static Currency* Instance() { return sInstance; }

    int Count() const;
    bool IsEnough(int value) const { return Count() >= value; }

    /// Announces the balance to counters that have just been set up.
    void Init();
    void Set(int value);
    void Add(int value, const std::string& location);
    /// For a caller that animates a counter itself.
    void AddGhostly(int value, const std::string& location);
    /// The balance may go below 0: ask `IsEnough` first.
    void Remove(int value, const std::string& location);
    void UpdateUi() const;

protected:
    /// Early, so that the rest of the scene finds the balance as it is created.
    int CreationPriority() const override { return -100; }
    void OnCreated() override;
    void OnFrame() override;
    void OnDestroyed() override;

private:
    void Announce();
    void ApplyValue() const;

    static inline Currency* sInstance = nullptr;

    /// The balance as this last left it. Any difference is the backend's doing, and has yet to be announced.
    int _count = 0;
    /// `_count` is being announced, and is not yet written.
    bool mAnnouncing = false;
};

}
