/*
 * Checks which handlers an event calls and in what order, by letting each append a character to a
 * shared trace, and that a console hook may itself write to the console.
 */
#include "engine/core/Event.h"

#include "engine/core/Console.h"

#include <gmock/gmock.h>

using namespace Engine;

namespace
{

struct Listener : Scoped
{
    Listener(std::string& trace, char name) : _trace(trace), _name(name) {}
    void Hear() { _trace += _name; }
    void Shout() { _trace += '!'; }

private:
    std::string& _trace;
    char _name;
};

}

TEST(Event, KnowsAHandlerByOwnerAndMethod)
{
    std::string trace;
    Listener a(trace, 'a');
    Listener b(trace, 'b');
    Event<> event;
    event.Add(&a, &Listener::Hear);
    event.Add(&a, &Listener::Shout);
    event.Add(&b, &Listener::Hear);
    event.Add(&b, &Listener::Shout);
    // Only this pair of owner and method goes, which leaves a's Hear, then b's Hear and Shout.
    // Moving a's Hear to the end gives "b!a".
    event.Remove(&a, &Listener::Shout);
    event.MoveToEnd(&a, &Listener::Hear);
    event.Raise();
    EXPECT_EQ(trace, "b!a");
}

TEST(Event, RaisesOverASnapshotButSkipsOwnersThatAreGone)
{
    std::string trace;
    Listener removed(trace, 'r');
    Listener added(trace, 'a');
    auto destroyed = std::make_unique<Listener>(trace, 'd');
    Event<> event;
    Scope once;
    // Runs first and changes the list in the middle of the raise. The removed listener is still
    // heard from the snapshot, the added one waits for the second raise, and the destroyed one is
    // skipped. The handler also drops itself, so it runs only once.
    event.Add(once, [&] {
        once.Clear();
        event.Remove(&removed, &Listener::Hear);
        event.Add(&added, &Listener::Hear);
        destroyed.reset();
    });
    event.Add(&removed, &Listener::Hear);
    event.Add(destroyed.get(), &Listener::Hear);

    event.Raise();
    EXPECT_EQ(trace, "r");
    event.Raise();
    EXPECT_EQ(trace, "ra");
}

TEST(Console, AHookThatWritesDoesNotRecurse)
{
    Scope scope;
    int heard = 0;
    Console::OnMessage().Add(scope, [&](const LogMessage&) {
        ++heard;
        Console::Error("from the hook");
    });
    Console::Info("hello");
    EXPECT_EQ(heard, 1);
}
