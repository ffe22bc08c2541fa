/*
 * Makes the outside services and the local backend misbehave, and can kill the process at a chosen
 * file change. CauseTrouble picks the reward delay, the backend or one service's script, and
 * returns a text for the log. What it sets stays in force after it returns, until a later draw
 * replaces it or EndTroubles stops the failures and mends the backend. KillAtWrite works apart
 * from this: the kernel signals changes in the data folders, and a handler counts them down.
 */
#include "playtest/endurance/Troubles.h"

#include "backend/LocalBackend.h"
#include "engine/core/FrameLoop.h"
#include "engine/storage/Folders.h"
#include "playtest/Session.h"
#include "playtest/hands/Failure.h"
#include "sdk/local/StandIns.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <set>

namespace Playtest
{
namespace
{

using namespace Engine;
using Sdk::Local::Script;
using Sdk::Local::StandIns;

std::vector<std::pair<std::string_view, Script*>> Operations()
{
    StandIns& services = StandIns::Current();
    return {{"loading an interstitial", &services.Ads.Interstitial().Loading},
            {"showing an interstitial", &services.Ads.Interstitial().Showing},
            {"loading a video", &services.Ads.Rewarded().Loading},
            {"showing a video", &services.Ads.Rewarded().Showing},
            {"loading a banner", &services.Ads.Banner().Loading},
            {"paying", &services.Store.Paying},
            {"finishing a purchase", &services.Store.Finishing},
            {"restoring purchases", &services.Store.Restoring},
            {"the social login", &services.Social.LoggingIn},
            {"reading the profile", &services.Social.ReadingProfile},
            {"asking for a review", &services.Review.Requesting}};
}

std::string TroubleOperation(Random& random)
{
    const auto operations = Operations();
    const auto [name, script] = operations[random.Range(0, static_cast<int>(operations.size()))];
    // Between 0 and 3 failures. A draw of 0 lets the operation succeed again, so this can also be
    // a recovery.
    script->Failures = random.Range(0, 4);
    script->Delay = std::chrono::milliseconds(random.Value() < 0.3f ? random.Range(0, 8000) : 100);
    return fmt::format("{} takes {} ms and fails {} times", name, script->Delay.count(), script->Failures);
}

std::string DelayReward(Random& random)
{
    auto& delay = StandIns::Current().Ads.Rewarded().RewardDelay;
    // Works as a switch: a delay that is set is removed, and otherwise one of up to 3 s is drawn.
    delay = delay ? std::nullopt : std::optional(Seconds(random.Range(0.f, 3.f)));
    return delay ? "rewards come late" : "rewards come in time";
}

void Mend(Backend::LocalBackend& backend)
{
    backend.ClearScript();
    backend.Start();
}

std::string TroubleBackend(Backend::LocalBackend& backend, Random& random)
{
    // Each backend trouble starts from a running backend with an empty script, so troubles replace
    // one another and do not pile up.
    Mend(backend);
    // Draws 0 to 6, of which 4, 5 and 6 leave the backend mended.
    switch (random.Range(0, 7))
    {
    case 0: backend.Stop(); return "the backend stops";
    case 1: backend.DisconnectClients(); return "the backend says goodbye";
    case 2: AnswerGarbage(backend, random); return "the backend answers garbage";
    case 3:
        for (const char* type : {"user.login", "attr.getAll", "attr.set", "attr.setMulti", "auth.bind"})
            backend.Answer(type, random.Value() < 0.5f ? Backend::Reply::Error("internal")
                                                       : Backend::Reply::Ok({{"list", 7}, {"userID", "none"}}));
        // Comes after the answers are set, so that a client that connects again meets them.
        backend.DisconnectClients();
        return "the backend's replies make no sense";
    default: return "the backend is well";
    }
}

std::atomic<int> writesLeft;

void CountWrite(int)
{
    // Kills only on reaching exactly zero: from 3 the third signal does it. SIGKILL cannot be
    // caught, so nothing is flushed or tidied up first.
    if (--writesLeft == 0)
        raise(SIGKILL);
}

/// The signal reaches the main thread before its own write returns, so a number always means the same moment.
void SignalWritesIn(const std::filesystem::path& folder)
{
    // A folder is watched once, however often the scan comes by, so descriptors do not pile up.
    static std::set<std::filesystem::path> watched;
    if (!watched.insert(folder).second)
        return;
    // The descriptor is left open because closing it ends the watch. If open fails, fcntl fails on
    // the -1, so one check covers both.
    const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // Without DN_MULTISHOT the watch would end after its first signal.
    if (fcntl(descriptor, F_NOTIFY, DN_CREATE | DN_MODIFY | DN_RENAME | DN_DELETE | DN_MULTISHOT) != 0)
        throw Failure("cannot watch {}", folder.string());
}

void SignalWritesInData()
{
    namespace fs = std::filesystem;
    // A watch covers only what lies directly in its folder, so each subfolder needs one of its
    // own.
    SignalWritesIn(Folders::Persistent());
    // The game may delete a folder during the scan. With an error code the iterator does not throw
    // then.
    std::error_code vanished;
    for (fs::recursive_directory_iterator entry(Folders::Persistent(), vanished), end; entry != end;
         entry.increment(vanished))
    {
        // The backend's own writes must not be counted, or they would shift the number at which
        // the game is killed.
        if (entry->path().filename() == Session::BACKEND_FOLDER)
            entry.disable_recursion_pending();
        else if (entry->is_directory(vanished))
            SignalWritesIn(entry->path());
    }
}

}

std::string CauseTrouble(Session& session, Random& random)
{
    // One draw decides: 10% for rewards, 40% for the backend, 50% for a service. Offline the
    // backend's share goes to the services.
    const float choice = random.Value();
    if (choice < 0.1f)
        return DelayReward(random);
    if (choice < 0.5f && !session.GetSetup().Offline)
        return TroubleBackend(session.GetBackend(), random);
    return TroubleOperation(random);
}

void EndTroubles(Session& session)
{
    for (const auto& [name, script] : Operations())
        script->Failures = 0;
    if (!session.GetSetup().Offline)
        Mend(session.GetBackend());
}

void AnswerGarbage(Backend::LocalBackend& backend, Random& random)
{
    std::string noise(random.Range(1, 400), '\0');
    std::ranges::generate(noise, [&] { return static_cast<char>(random.Next()); });
    const std::vector<Backend::WebReply> replies = {{200, ""},
                                                    {200, noise},
                                                    {200, "null"},
                                                    {200, R"([1, {"type": 5, "data": []}])"},
                                                    {200, R"({"type": "attr.changed", "data": {"list": [3)"},
                                                    {200, "<html>Sign in to this network</html>", "text/html"},
                                                    {500, noise},
                                                    {Backend::WebReply::CUT}};
    // Fifty drawn answers are scripted with a count of 1, then the noise without a count for the
    // requests after them.
    for (int answer = 0; answer < 50; ++answer)
        backend.AnswerWeb("", replies[random.Range(0, static_cast<int>(replies.size()))], 1);
    backend.AnswerWeb("", {200, noise});
}

void KillAtWrite(int number)
{
    writesLeft = number;
    // The count and the handler must be in place before the first watch, since an unhandled SIGIO
    // ends the process.
    std::signal(SIGIO, CountWrite);
    SignalWritesInData();
    // Folders appear as the game goes on.
    FrameLoop::On(Phase::Update).Add(Scope::Global(), [] {
        // Tied to the frame count and not to a clock, so that a repeated run scans at the same
        // frames.
        if (Time::FrameCount() % 10 == 0)
            SignalWritesInData();
    });
}

}
