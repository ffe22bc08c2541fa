/*
 * Exercises the static event bus with listeners that record each call they hear, so their vectors
 * show who was called and with what. Listeners register by address and method pointer, Invoke
 * sends the values, and a log capture collects the errors. The bus is shared by the whole process,
 * so the cases must not leave listeners or remembered values behind.
 */
#include "game/shell/events/EventController.h"

#include "support/LogCapture.h"

#include <gmock/gmock.h>

using namespace App;
using testing::ElementsAre;
using testing::HasSubstr;

namespace
{

constexpr auto COINS = EventMessage::OnCurrencyCountChanged;

struct Listener : Engine::Scoped
{
    void OnCoins(int coins) { heard.push_back(std::to_string(coins)); }
    void OnResult(const std::string& placement, bool success) { heard.push_back(placement + (success ? "+" : "-")); }
    void Fail(int) { throw std::runtime_error("broken"); }

    std::vector<std::string> heard;
};

/// The bus outlives a case, so each case leaves it as empty as it found it.
struct ForgetsTheBus
{
    ~ForgetsTheBus() { EventController::Reset(); }
};

}

TEST(EventController, ReplaysOnlyWhatSomebodyHeard)
{
    // Declared first, so it is destroyed last and the reset comes after the listeners are gone.
    const ForgetsTheBus forget;
    Listener early;
    Listener late;
    EventController::Invoke(COINS, 1);
    EventController::AddListener(COINS, &early, &Listener::OnCoins, true);
    EventController::Invoke(COINS, 2);
    EventController::RemoveListener(COINS, &early, &Listener::OnCoins);
    EventController::Invoke(COINS, 3);
    // Registering with replay hands over 2: neither the 1 sent before anyone listened nor the 3
    // sent after the removal was remembered.
    EventController::AddListener(COINS, &late, &Listener::OnCoins, true);
    EXPECT_THAT(early.heard, ElementsAre("2"));
    EXPECT_THAT(late.heard, ElementsAre("2"));
}

TEST(EventController, RefusesDoublesAndMisfits)
{
    const ForgetsTheBus forget;
    const Testing::LogCapture log;
    Listener listener;
    constexpr auto RESULT = EventMessage::RewardedAdResult;
    EventController::AddListener(RESULT, &listener, &Listener::OnResult);
    EventController::AddListener(RESULT, &listener, &Listener::OnResult);
    // The first registration settled the signature as a string and a bool, so a handler that takes
    // one int is refused.
    EventController::AddListener(RESULT, &listener, &Listener::OnCoins);
    EventController::Invoke(RESULT, 5);
    EventController::Invoke(RESULT, "wheel", true);
    EXPECT_THAT(listener.heard, ElementsAre("wheel+"));
    EXPECT_THAT(log.Errors(), ElementsAre(HasSubstr("Already exist"), HasSubstr("Subscribe! Signatures do not match"),
                                          HasSubstr("Invoke! Signatures do not match: incoming - int")));
}

TEST(EventController, SkipsTheDeadAndStopsAtAFailure)
{
    const ForgetsTheBus forget;
    const Testing::LogCapture log;
    Listener first;
    Listener last;
    auto dead = std::make_unique<Listener>();
    EventController::AddListener(COINS, dead.get(), &Listener::Fail);
    EventController::AddListener(COINS, &first, &Listener::OnCoins);
    EventController::AddListener(COINS, &first, &Listener::Fail);
    EventController::AddListener(COINS, &last, &Listener::OnCoins);
    // Fail would log a "broken" if it ran on the destroyed listener. The single "broken" comes
    // from `first`, whose throw also ends the round before `last` is reached.
    dead.reset();
    EventController::Invoke(COINS, 7);
    EXPECT_THAT(first.heard, ElementsAre("7"));
    EXPECT_THAT(last.heard, ElementsAre());
    EXPECT_THAT(log.Exceptions(), ElementsAre("broken"));
}
