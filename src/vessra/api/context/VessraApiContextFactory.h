/*
 * Narrows the general context factory to this game's context type.
 */
#pragma once

#include "vessra/api/context/VessraApiContext.h"
#include "vessra/services/context/AbstractVessraApiContextFactory.h"

#include <memory>

namespace Corvana::Vessra::Api
{

/// Makes this game's backend contexts.
class VessraApiContextFactory final : public AbstractVessraApiContextFactory
{
public:
    using AbstractVessraApiContextFactory::AbstractVessraApiContextFactory;

    // Hides the base method instead of overriding it, because a shared_ptr return type cannot be
    // covariant.
    std::shared_ptr<VessraApiContext> CreateContext(int id);

private:
    std::shared_ptr<VessraContext> InternalCreateContext(VessraContext::Core core) override;
};

}
