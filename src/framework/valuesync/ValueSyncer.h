#pragma once

#include "engine/core/Errors.h"
#include "engine/core/Format.h"
#include "framework/valuesync/IValueProvider.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace Corvana::Framework
{

/// Keeps one value equal in several stores, such as a preference and an attribute on the backend.
///
/// The first read, and every change that a provider reports, reads all providers, lets the resolution function pick a
/// value, and writes that to all of them. Other reads touch no store. One thread uses a syncer at a time.
template <class T>
class ValueSyncer final : private IValueObserver<T>
{
public:
    using Provider = std::shared_ptr<IValueProvider<T>>;
    using Resolution = std::function<T(const std::vector<T>&)>;

    /// Providers are read and written in the order given. The syncer owns them.
    explicit ValueSyncer(Resolution resolution, const std::vector<Provider>& providers = {})
        : _resolutionFunc(std::move(resolution))
    {
        // Checked before any is subscribed to, since a constructor that throws could not take that back.
        std::ranges::for_each(providers, RequirePresent);
        for (const auto& provider : providers)
            AddProvider(provider);
    }

    ValueSyncer(const ValueSyncer&) = delete;
    ValueSyncer& operator=(const ValueSyncer&) = delete;

    ~ValueSyncer() override
    {
        for (const auto& provider : _providers)
            Engine::RunGuarded([&] { provider->Dispose(); });
    }

    T Value()
    {
        if (!_valueInitialized)
            SyncProviders();
        return _value;
    }

    operator T() { return Value(); }

    void SetValue(T value)
    {
        _value = value;
        _valueInitialized = true;

        const IgnoreNotices ignoring(_syncingProviders);
        const std::scoped_lock lock(_syncLock);
        for (const auto& provider : std::vector(_providers))
            provider->Set(value);
    }

    void SyncProviders()
    {
        const IgnoreNotices ignoring(_syncingProviders);
        SetValue(Resolve());
    }

    /// A new provider has the next read synchronise again.
    void AddProvider(Provider provider)
    {
        RequirePresent(provider);
        const std::scoped_lock lock(_syncLock);
        if (_disposed)
            throw Engine::InvalidOperationException("Cannot access a disposed object: ValueSyncer");
        if (std::ranges::find(_providers, provider) != _providers.end())
            return;
        _providers.push_back(provider);
        provider->Subscribe(*this);
        _valueInitialized = false;
    }

    /// Disposes the providers and lets go of them. The value can still be read and written.
    void Dispose()
    {
        const std::scoped_lock lock(_syncLock);
        for (const auto& provider : std::vector(_providers))
            provider->Dispose();
        _providers.clear();
        _disposed = true;
    }

    std::string ToString()
        requires std::constructible_from<Engine::FormatArgument, T>
    {
        return Engine::ToText(Value());
    }

private:
    /// Keeps the syncer from hearing its own writes as changes. It hears again afterwards, even if a provider failed.
    class IgnoreNotices
    {
    public:
        explicit IgnoreNotices(bool& flag) : _flag(flag), _before(std::exchange(flag, true)) {}
        ~IgnoreNotices() { _flag = _before; }

    private:
        bool& _flag;
        bool _before;
    };

    static void RequirePresent(const Provider& provider)
    {
        if (!provider)
            throw Engine::ArgumentException("Value cannot be null: provider");
    }

    T Resolve()
    {
        const std::scoped_lock lock(_syncLock);
        std::vector<T> values;
        for (const auto& provider : std::vector(_providers))
            values.push_back(provider->Get());
        return _resolutionFunc(values);
    }

    void OnNext(const T&) override
    {
        if (!_syncingProviders)
            SyncProviders();
    }

    T _value{};
    bool _valueInitialized = false;
    bool _syncingProviders = false;
    bool _disposed = false;
    std::vector<Provider> _providers;
    Resolution _resolutionFunc;
    std::recursive_mutex _syncLock;
};

}
