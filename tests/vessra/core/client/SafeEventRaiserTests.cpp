/*
 * Checks that a handler that throws neither stops the handlers after it nor lets its exception
 * reach the code that raised the event.
 */
#include "engine/core/Errors.h"
#include "vessra/core/client/SafeEventRaiser.h"

#include <gmock/gmock.h>

TEST(SafeEventRaiser, RunsTheHandlersAfterOneThatThrows)
{
    std::vector<std::string> heard;
    Engine::Scope scope;
    Engine::Event<const std::string&> event;
    event.Add(scope, [&](const std::string& text) { heard.push_back("first " + text); });
    event.Add(scope, [](const std::string&) { throw std::runtime_error("broken"); });
    event.Add(scope, [&](const std::string& text) { heard.push_back("third " + text); });

    // Handlers are counted from 0, so the second one is reported as 1, before the third runs.
    const Corvana::Vessra::SafeEventRaiser raiser([&](int handler, std::exception_ptr error) {
        heard.push_back(fmt::format("{} {}", handler, Engine::Describe(error)));
    });
    raiser.RaiseEvent(event, "hello");
    EXPECT_THAT(heard, testing::ElementsAre("first hello", "1 broken", "third hello"));
}
