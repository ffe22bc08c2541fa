#pragma once

#include "engine/scene/Component.h"

#include <string>

namespace App
{

/// The player's coins. Every change is saved in the player's data, and all but a ghostly one are announced as
/// `EventMessage::OnCurrencyCountChanged`. A location is the label that analytics files the change under.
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

    int Count() const { return _count; }
    bool IsEnough(int value) const { return _count >= value; }

    /// Takes the balance from the player's data again.
    void Init();
    void Set(int value);
    void Add(int value, const std::string& location);
    /// For a caller that animates a counter itself.
    void AddGhostly(int value, const std::string& location);
    /// The balance may go below 0: ask `IsEnough` first.
    void Remove(int value, const std::string& location);
    void UpdateUi() const;
    void ApplyValue() const;

protected:
    /// Early, so that the rest of the scene finds the balance as it is created.
    int CreationPriority() const override { return -100; }
    void OnCreated() override;
    void OnDestroyed() override;

private:
    static inline Currency* sInstance = nullptr;

    int _count = 0;
};

}
