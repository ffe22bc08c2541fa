#pragma once

#include <optional>
#include <stop_token>
#include <utility>

namespace Corvana::Vessra
{

/// Lets go of a stop source. The variable is emptied first, so a stop callback may put a new source into it.
class CancellationTokenHelper
{
public:
    static void Dispose(std::optional<std::stop_source>& cts, bool cancel)
    {
        auto source = std::exchange(cts, std::nullopt);
        if (source && cancel)
            source->request_stop();
    }

    static void CancelAndDispose(std::optional<std::stop_source>& cts) { Dispose(cts, true); }
};

}
