#pragma once

#include "framework/container/Registration.h"

#include <memory>
#include <utility>

namespace Corvana::Framework
{

/// One entry of the container's tables: a registration as filed under one service type in one scope.
struct DependencyObject
{
    Type ServiceType;
    /// Shared with the registration's other entries, in every scope.
    std::shared_ptr<const Registration> Source;
    std::shared_ptr<Service> Implementation;
    /// Set only in the entry that built the instance, so that it is disposed once.
    std::shared_ptr<IDisposable> Disposable;

    /// Forgets the instance, disposing it if this entry built it.
    void Dispose()
    {
        Implementation.reset();
        if (const auto disposable = std::exchange(Disposable, nullptr))
            disposable->Dispose();
    }
};

}
