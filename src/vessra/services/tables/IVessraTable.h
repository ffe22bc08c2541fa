#pragma once

namespace Corvana::Vessra::Api
{

/// A table of game data, as far as somebody who only waits for it must know it.
class IVessraTable
{
public:
    virtual ~IVessraTable() = default;

    virtual bool Loaded() const = 0;
};

}
