/*
 * Separates time measurement from its clock: the factory gives each caller a stopwatch of its own
 * to keep.
 */
#pragma once

#include <chrono>
#include <memory>

namespace Corvana::Vessra
{

class IStopwatch
{
public:
    virtual ~IStopwatch() = default;

    virtual std::chrono::milliseconds Elapsed() const = 0;
    virtual void Start() = 0;
};

class IStopwatchFactory
{
public:
    virtual ~IStopwatchFactory() = default;

    virtual std::unique_ptr<IStopwatch> Create() = 0;
};

}
