#include "vessra/core/services/FuzzyStopwatch.h"

#include "engine/core/MainThread.h"

namespace Corvana::Vessra
{

FuzzyStopwatch::FuzzyStopwatch() : _frames(std::make_shared<Framework::FrameRateDrivenStopwatch>()) {}

FuzzyStopwatch::~FuzzyStopwatch()
{
    // A frame may be ticking the stopwatch just now, so it is the main thread that lets go of it.
    Engine::MainThread::Run([frames = std::move(_frames)] { frames->Dispose(); });
}

}
