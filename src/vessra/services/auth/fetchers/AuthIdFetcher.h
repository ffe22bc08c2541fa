#pragma once

#include "engine/core/Scope.h"

#include <functional>
#include <string>
#include <utility>

namespace Corvana::Vessra
{

/// Finds the id of one outside identity of the player, and keeps it for later requests. Main thread only.
class AuthIdFetcher
{
public:
    using Callback = std::function<void(const std::string& id)>;

    virtual ~AuthIdFetcher() = default;

    /// Empty while no id is known.
    const std::string& Value() const { return _value; }
    virtual void SetValue(std::string value) { _value = std::move(value); }

    /// Answers with `Value`, unless the fetcher is destroyed first. With `waitInitialization`, a fetcher whose id can
    /// turn up later answers only when it has.
    virtual void Fetch(bool waitInitialization, Callback callback) = 0;

protected:
    static constexpr std::chrono::milliseconds POLL_INTERVAL{100};

    void Answer(const Callback& callback) const
    {
        if (callback)
            callback(_value);
    }

private:
    std::string _value;

protected:
    Engine::Scope _scope;
};

}
