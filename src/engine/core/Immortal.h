#pragma once

#include <utility>

namespace Engine
{

/// A function-local static that is never destroyed, for state that workers or other statics may still use while the
/// process exits: `static Immortal<Queue> queue; return *queue;`.
template <typename T>
class Immortal
{
public:
    template <typename... Args>
    explicit Immortal(Args&&... arguments) : _value(std::forward<Args>(arguments)...)
    {
    }
    Immortal(const Immortal&) = delete;
    Immortal& operator=(const Immortal&) = delete;
    ~Immortal() {}

    T& operator*() { return _value; }
    T* operator->() { return &_value; }

private:
    union {
        T _value;
    };
};

}
