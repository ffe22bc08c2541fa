#pragma once

#include <cstddef>
#include <optional>
#include <utility>
#include <vector>

namespace Corvana::Framework
{

/// A pool of scratch lists for each thread, so that short scans need not allocate. A borrowed list is always empty.
template <class T>
class ObjectListBuffer
{
public:
    using List = std::vector<T>;

    static constexpr std::size_t DEFAULT_CAPACITY = 32;
    static constexpr std::size_t MAX_POOL_SIZE = 8;

    /// Borrows a list for its own lifetime.
    struct BufferScope
    {
        BufferScope() = default;
        BufferScope(const BufferScope&) = delete;
        ~BufferScope() { Return(std::move(Buffer)); }

        List Buffer = Get();
    };

    static BufferScope GetScoped() { return {}; }

    static List Get()
    {
        if (_primaryBuffer)
            return *std::exchange(_primaryBuffer, std::nullopt);

        List list;
        if (_pool.empty())
        {
            list.reserve(DEFAULT_CAPACITY);
            return list;
        }
        list = std::move(_pool.back());
        _pool.pop_back();
        return list;
    }

    static void Return(List list)
    {
        list.clear();
        if (!_primaryBuffer)
            _primaryBuffer = std::move(list);
        else if (_pool.size() < MAX_POOL_SIZE)
            _pool.push_back(std::move(list));
    }

private:
    static inline thread_local std::optional<List> _primaryBuffer;
    static inline thread_local std::vector<List> _pool;
};

}
