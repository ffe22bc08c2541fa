/*
 * Checks the static service locator and the helpers reached through it, among them a typed logger,
 * the runner that moves work to the main thread, and the stopwatch factory. A test installs the
 * services for its own length, because the locator throws until it has been initialised. In the
 * threading tests the test body is the main thread and a worker is the caller.
 */
#include "engine/core/Errors.h"
#include "engine/core/ThreadPool.h"
#include "support/InstalledServices.h"
#include "support/LogCapture.h"
#include "support/Stepping.h"
#include "vessra/core/services/DefaultVessraServicesFactory.h"
#include "vessra/core/services/VessraServices.h"

#include <gmock/gmock.h>

namespace Corvana::Vessra
{
namespace
{

using namespace std::chrono_literals;
using Engine::MainThread;
using testing::ElementsAre;
using testing::HasSubstr;

TEST(VessraServices, KeepsItsFirstLocator)
{
    const Testing::LogCapture log;
    EXPECT_FALSE(VessraServices::IsInitialized());
    EXPECT_THROW(VessraServices::Analytics(), Engine::InvalidOperationException);
    const Testing::InstalledServices services;
    const auto* analytics = &VessraServices::Analytics();

    VessraServices::Initialize(std::make_shared<DefaultVessraServicesFactory>());
    VessraServices::LogService().GetLogger<VessraServices>()->LogWarning("typed");

    EXPECT_EQ(&VessraServices::Analytics(), analytics);
    EXPECT_THAT(log.Errors(), ElementsAre(HasSubstr("[VessraServices] Locator is already initialized.")));
    EXPECT_THAT(log.Warnings(), ElementsAre(HasSubstr("[Corvana.Vessra.VessraServices] typed")));
}

TEST(VessraServices, TheRunnerReturnsOnlyAfterTheMainThreadRanTheAction)
{
    const Testing::InstalledServices services;
    const auto ranOnMain = [] {
        bool onMain = false;
        // The action writes to a local by reference, which works only because the call blocks
        // until the action has run. Its exception must stay in the runner, or the return below
        // would be skipped.
        VessraServices::MainThreadRunner().RunInMainThread([&] {
            onMain = MainThread::IsCurrent();
            throw std::runtime_error("stays inside");
        });
        return onMain;
    };
    EXPECT_TRUE(ranOnMain());
    EXPECT_TRUE(Testing::Await(Engine::ThreadPool::Run(ranOnMain)));
}

TEST(VessraServices, ClosingTheMainThreadReleasesAWaitingWorker)
{
    const Testing::InstalledServices services;
    bool ran = false;
    std::thread worker([&] { VessraServices::MainThreadRunner().RunInMainThread([&] { ran = true; }); });
    // Close has to come before join. The worker waits for the main thread, which is this one, so
    // joining first would hang both. Reopen restores the main thread for later tests.
    MainThread::Close();
    worker.join();
    MainThread::Reopen();
    EXPECT_FALSE(ran);
}

TEST(VessraServices, AWorkerMayOwnAStopwatchWhileFramesRun)
{
    const Testing::InstalledServices services;
    Testing::Await(Engine::ThreadPool::Run([] {
        for (int turn = 0; turn < 5; ++turn)
            for (const auto stopwatch = VessraServices::FuzzyStopwatchFactory().Create(); stopwatch->Elapsed() == 0ms;)
                std::this_thread::yield();
    }));
}

TEST(LogUtil, PutsAnErrorAndItsCausesOnOneLine)
{
    try
    {
        try
        {
            throw std::invalid_argument("inner");
        }
        catch (...)
        {
            // The inner exception is still being handled here, which is what attaches it as the
            // cause of the outer one.
            std::throw_with_nested(Engine::FormatException("outer"));
        }
    }
    catch (...)
    {
        EXPECT_EQ(LogUtil::GetReducedException(std::current_exception()),
                  "FormatException: outer ---> invalid_argument: inner");
    }
    EXPECT_EQ(LogUtil::GetReducedException(nullptr), "");
}

}
}
