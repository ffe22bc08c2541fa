#pragma once

#include "framework/valuesync/IValueProvider.h"

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

namespace Corvana::Framework
{

/// A provider over a getter and a setter. Without a getter it reads the zero value; without a setter a write only
/// notifies.
template <class T>
class ValueProvider : public IValueProvider<T>
{
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(const T&)>;

    ValueProvider(Getter getter, Setter setter) : _getter(std::move(getter)), _setter(std::move(setter)) {}
    ValueProvider(const ValueProvider&) = delete;
    ValueProvider& operator=(const ValueProvider&) = delete;

    T Get() final
    {
        ApplyHooks();
        return _getter ? _getter() : T{};
    }

    void Set(const T& value) final
    {
        ApplyHooks();
        if (_setter)
            _setter(value);
        NotifyObservers(value);
    }

    IValueProvider<T>& Subscribe(IValueObserver<T>& observer) final
    {
        if (!IsSubscribed(&observer))
            _observers.push_back(&observer);
        return *this;
    }

    /// `Get` and `Set` go on working, but notify nobody.
    void Dispose() override { _observers.clear(); }

protected:
    /// These let a derived provider replace what the constructor was given. Each is called once, before the first use.
    virtual Getter InitializeGetter(Getter getter) { return getter; }
    virtual Setter InitializeSetter(Setter setter) { return setter; }

    /// For a derived provider whose store has changed from outside.
    void NotifyObservers(const T& value)
    {
        for (auto* observer : std::vector(_observers))
            if (IsSubscribed(observer))
                observer->OnNext(value);
    }

private:
    // Not done by the constructor, from where no override would be reached.
    void ApplyHooks()
    {
        if (std::exchange(_hooksApplied, true))
            return;
        _getter = InitializeGetter(std::move(_getter));
        _setter = InitializeSetter(std::move(_setter));
    }

    bool IsSubscribed(const IValueObserver<T>* observer) const
    {
        return std::ranges::find(_observers, observer) != _observers.end();
    }

    Getter _getter;
    Setter _setter;
    std::vector<IValueObserver<T>*> _observers;
    bool _hooksApplied = false;
};

}
