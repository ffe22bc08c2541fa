#pragma once

namespace Corvana::Framework
{

/// Hears that a provider's value has changed.
template <class T>
class IValueObserver
{
public:
    virtual ~IValueObserver() = default;
    virtual void OnNext(const T& value) = 0;
};

/// One of the stores in which a `ValueSyncer` keeps its value.
template <class T>
class IValueProvider
{
public:
    virtual ~IValueProvider() = default;

    virtual T Get() = 0;
    virtual void Set(const T& value) = 0;

    /// The provider is its own subscription: disposing it removes every observer, and `observer` must live until then.
    virtual IValueProvider& Subscribe(IValueObserver<T>& observer) = 0;
    virtual void Dispose() = 0;
};

}
