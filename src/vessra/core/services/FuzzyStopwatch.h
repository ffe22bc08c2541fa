#pragma once

#include "framework/util/FrameRateDrivenStopwatch.h"
#include "vessra/core/services/IStopwatch.h"

namespace Corvana::Vessra
{

/// A running stopwatch that counts frames, so that time spent suspended is not held against a request. Any thread may
/// use it, and destroy it.
class FuzzyStopwatch final : public IStopwatch
{
public:
    FuzzyStopwatch();
    FuzzyStopwatch(const FuzzyStopwatch&) = delete;
    FuzzyStopwatch& operator=(const FuzzyStopwatch&) = delete;
    ~FuzzyStopwatch() override;

    std::chrono::milliseconds Elapsed() const override { return _frames->Elapsed(); }
    void Start() override { _frames->Start(); }

private:
    std::shared_ptr<Framework::FrameRateDrivenStopwatch> _frames;
};

class FuzzyStopwatchFactory final : public IStopwatchFactory
{
public:
    std::unique_ptr<IStopwatch> Create() override { return std::make_unique<FuzzyStopwatch>(); }
};

}
