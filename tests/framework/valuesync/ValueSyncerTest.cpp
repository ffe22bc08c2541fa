/*
 * Checks ValueSyncer, which keeps one value equal across several providers, along with the rules
 * that pick the winner and the providers that store values in SharedPrefs. Reading a stale value
 * reads the providers, resolves them to one result and writes it back; a provider's change
 * notification does the same. Store stands in for a provider, counting reads and failing on
 * request, so that the cases can see when the syncer touches it.
 */
#include "framework/valuesync/ValueSyncer.h"

#include "framework/util/SharedPrefs.h"
#include "framework/valuesync/SharedPrefsValueProviders.h"
#include "framework/valuesync/ValueResolution.h"

#include <gmock/gmock.h>

namespace Corvana::Framework
{
namespace
{

using testing::HasSubstr;
using testing::ThrowsMessage;

/// A store that can change from outside, and fail.
struct Store : ValueProvider<int>
{
    // The accessors capture this, so a Store has to stay at one address; the cases hold it through
    // a shared_ptr.
    explicit Store(int initial) : ValueProvider([this] { return Read(); }, [this](int v) { Write(v); }), value(initial)
    {
    }

    int Read()
    {
        // Counted before the possible failure, so failed reads count too.
        ++reads;
        return failsToRead ? throw std::runtime_error("unreadable") : value;
    }

    // The throw comes before the assignment, so a failed write leaves the old value.
    void Write(int newValue) { value = failsToWrite ? throw std::runtime_error("unwritable") : newValue; }
    // Unlike Write, this tells the observers, as a change made by someone else would.
    void ChangeFromOutside(int newValue) { NotifyObservers(value = newValue); }

    int value;
    int reads = 0;
    bool failsToRead = false;
    bool failsToWrite = false;
};

class Syncer : public testing::Test
{
protected:
    std::shared_ptr<Store> device = std::make_shared<Store>(120);
    std::shared_ptr<Store> backend = std::make_shared<Store>(80);
    // With Max, the device's 120 wins over the backend's 80 at the first resolution.
    ValueSyncer<int> coins{ValueResolution::Max, {device, backend}};
};

TEST_F(Syncer, ResolvesOnTheFirstReadAndOnEveryOutsideChange)
{
    EXPECT_EQ(coins.Value(), 120);
    EXPECT_EQ(backend->value, 120);

    backend->ChangeFromOutside(200);
    EXPECT_EQ(device->value, 200);
    // The device still holds 200, which beats 5, so the backend is set back to 200.
    backend->ChangeFromOutside(5);
    EXPECT_EQ(backend->value, 200);
    EXPECT_EQ(coins.ToString(), "200");
    // One read for the first value and one for each of the two changes; asking for the value again
    // costs none.
    EXPECT_EQ(device->reads, 3);
}

TEST_F(Syncer, AWriteReachesEveryStoreAndIsNotHeardAsAChange)
{
    // A write is not resolved: 10 replaces 120 and 80 although Max would prefer either, and
    // nothing has to be read first.
    coins.SetValue(10);
    EXPECT_EQ(std::tuple(int(coins), device->value, backend->value), std::tuple(10, 10, 10));
    EXPECT_EQ(device->reads + backend->reads, 0);
}

TEST_F(Syncer, OnlyANewProviderMakesTheValueStale)
{
    coins.SetValue(10);
    // Already a provider, so adding it again leaves the value current.
    coins.AddProvider(device);
    EXPECT_EQ(coins.Value(), 10);
    EXPECT_EQ(device->reads, 0);

    coins.AddProvider(std::make_shared<Store>(300));
    // The new store makes the next read resolve again, and the largest of 10, 10 and 300 wins.
    EXPECT_EQ(coins.Value(), 300);
    EXPECT_EQ(device->value, 300);
    EXPECT_THAT([&] { coins.AddProvider(nullptr); }, ThrowsMessage<Engine::ArgumentException>(HasSubstr("provider")));
}

TEST_F(Syncer, HearsChangesAgainAfterAProviderFailed)
{
    device->failsToRead = true;
    EXPECT_THROW(coins.Value(), std::runtime_error);
    // The failed read ended the resolution before anything was written.
    EXPECT_EQ(backend->value, 80);
    device->failsToRead = false;
    backend->ChangeFromOutside(130);
    // A failure must not leave the syncer deaf to later changes, as it would be if it went on
    // ignoring notifications.
    EXPECT_EQ(device->value, 130);

    device->failsToWrite = true;
    EXPECT_THROW(coins.SetValue(7), std::runtime_error);
    // The syncer takes the 7 before writing it out. The device comes first and fails, so the
    // backend is not reached and keeps 130.
    EXPECT_EQ(std::pair(coins.Value(), backend->value), std::pair(7, 130));
    device->failsToWrite = false;
    backend->ChangeFromOutside(140);
    EXPECT_EQ(coins.Value(), 140);
}

TEST_F(Syncer, DisposingOrDestroyingItLetsGoOfTheProviders)
{
    coins.Dispose();
    backend->ChangeFromOutside(500);
    // The value had not been read before the disposal, so it is the default 0, and asking for it
    // no longer reads the providers.
    EXPECT_EQ(coins.Value(), 0);
    coins.SetValue(3);
    // After disposal a write changes only the syncer's own value.
    EXPECT_EQ(std::pair(coins.Value(), device->value), std::pair(3, 120));
    EXPECT_THAT([&] { coins.AddProvider(device); },
                ThrowsMessage<Engine::InvalidOperationException>(HasSubstr("ValueSyncer")));

    // Created and destroyed within one statement. A subscription left behind would read the device
    // on the change below and raise its count.
    std::make_unique<ValueSyncer<int>>(ValueResolution::First, std::vector<ValueSyncer<int>::Provider>{device}).reset();
    device->ChangeFromOutside(1);
    EXPECT_EQ(device->reads, 0);
}

TEST(ValueResolution, PicksByProviderOrder)
{
    using namespace ValueResolution;
    // All negative, so a maximum that started from 0 would be wrong.
    EXPECT_EQ(Max(std::vector{-9, -5, -7}), -5);
    EXPECT_EQ(First(std::vector{5, 9}), 5);
    EXPECT_EQ(First(std::vector<IntList>{}), std::nullopt);
    EXPECT_TRUE(Or({false, true}));
    // With no providers at all the answer is false.
    EXPECT_FALSE(Or({}));
    EXPECT_EQ(StringFirstNotEmpty({"", "x", "y"}), "x");
}

TEST(PreferenceProviders, FallBackToTheirDefaultsAndStoreFlagsAsNumbers)
{
    EXPECT_EQ(SharedPrefsIntValueProvider("number", 4).Get(), 4);
    EXPECT_EQ(SharedPrefsStringValueProvider("text", "none").Get(), "none");
    EXPECT_TRUE(SharedPrefsBoolValueProvider("flag", true).Get());

    // Any number but 0 reads as true. Resolving writes the flag back as 1, which is how -1 is
    // replaced.
    SharedPrefs::SetInt("flag", -1);
    // A provider with neither a getter nor a setter may take part without making the syncer fail.
    const auto withoutAccessors = std::make_shared<ValueProvider<bool>>(nullptr, nullptr);
    ValueSyncer<bool> flag(ValueResolution::Or,
                           {std::make_shared<SharedPrefsBoolValueProvider>("flag"), withoutAccessors});
    EXPECT_EQ(flag.ToString(), "True");
    EXPECT_EQ(SharedPrefs::GetInt("flag"), 1);
}

TEST(PreferenceProviders, AListIsWhateverNumbersTheTextHolds)
{
    // Whatever is neither a digit nor a minus sign separates numbers, and a minus starts a new
    // one, so "7-8" gives 7 and -8. Text without digits gives the default. One number out of range
    // discards the whole list, so the 1 in the last row is not kept.
    const std::pair<const char*, std::vector<int>> cases[] = {{"3;-1;12", {3, -1, 12}},
                                                              {"1,2 3", {1, 2, 3}},
                                                              {"7-8", {7, -8}},
                                                              {"--5", {-5}},
                                                              {"-2147483648;2147483647", {INT_MIN, INT_MAX}},
                                                              {"", {42}},
                                                              {"none-", {42}},
                                                              {"1;99999999999", {42}}};
    for (const auto& [text, list] : cases)
    {
        SharedPrefs::SetString("list", text);
        EXPECT_EQ(SharedPrefsIntListValueProvider("list", std::vector{42}).Get(), list) << text;
    }
}

TEST(PreferenceProviders, AListIsRewrittenInItsOwnFormAndRemembersBeingEmpty)
{
    SharedPrefs::SetString("list", "1,2,3");
    const auto provider = std::make_shared<SharedPrefsIntListValueProvider>("list");
    ValueSyncer<IntList> syncer(ValueResolution::First, {provider});
    EXPECT_EQ(syncer.Value(), std::vector({1, 2, 3}));
    // The value itself did not change, but resolving it wrote the text back with semicolons.
    EXPECT_EQ(SharedPrefs::GetString("list"), "1;2;3");

    // An empty list and no list at all are both stored as empty text. The provider still returns
    // whichever was set, so it has to remember the difference itself.
    for (const IntList& list : {IntList(std::in_place), IntList()})
    {
        syncer.SetValue(list);
        // The default "missing" would show if the key had been removed instead of set to empty
        // text.
        EXPECT_EQ(SharedPrefs::GetString("list", "missing"), "");
        EXPECT_EQ(provider->Get(), list);
    }
}

}
}
