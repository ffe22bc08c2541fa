#include "LoggedIn.h"
#include "framework/valuesync/SharedPrefsValueProviders.h"
#include "framework/valuesync/ValueResolution.h"
#include "framework/valuesync/ValueSyncer.h"
#include "vessra/services/attributes/VessraUserAttributeValueProvider.h"

namespace Corvana::Vessra::Api
{
namespace
{

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;
using Provider = Framework::VessraUserAttributeValueProvider<int>;

class AttributeSync : public Testing::LoggedIn
{
protected:
    void Receive(const char* type, const char* json) const
    {
        context->Communicator().MessageReceived.Raise(type, "ok", VessraObject::FromJSONString(json), 0);
    }

    /// Lets `time` pass, and gives the sets that went out meanwhile.
    std::vector<std::string> SentAfter(Engine::Seconds time = 901ms)
    {
        Engine::FrameLoop::Step(time);
        bool answered = false;
        context->CreateRequest("attr.get", VessraObject::Make({{"key", "coins"}}))->Request([&](const auto&...) {
            answered = true;
        });
        EXPECT_TRUE(Testing::AwaitBackend([&] { return answered; }));

        std::vector<std::string> sent;
        auto requests = backend.Requests();
        for (; _seen < requests.size(); ++_seen)
        {
            Backend::Request& request = requests[_seen];
            request.data.erase("debugID");
            if (request.type.starts_with("attr.set"))
                sent.push_back(request.type + " " + request.data.dump());
        }
        return sent;
    }

    Engine::Scope scope;

private:
    std::size_t _seen = 0;
};

TEST_F(AttributeSync, ChangesGoOutTogether900MsAfterTheFirst)
{
    GetAll();
    Engine::Time::SetScale(0);

    Attributes().coins().SetValue(1);
    EXPECT_THAT(SentAfter(500ms), IsEmpty());
    Attributes().coins().SetValue(2);
    EXPECT_THAT(SentAfter(390ms), IsEmpty());
    EXPECT_THAT(SentAfter(20ms), ElementsAre(R"(attr.set {"key":"coins","val":2})"));

    Attributes().skips().SetValue(3);
    Attributes().NoAds().SetValue(true);
    Attributes().skips().SetValue(4);
    EXPECT_THAT(SentAfter(), ElementsAre(R"(attr.setMulti {"data":[{"key":"skips","val":4,"action":"set"},)"
                                         R"({"key":"NoAds","val":true,"action":"set"}]})"));

    Attributes().skips().SetValue(4);
    Attributes().regTS().SetValue(5);
    EXPECT_THAT(SentAfter(), IsEmpty());
}

TEST_F(AttributeSync, OnlyAValueAfterTheFirstIsAChange)
{
    std::vector<std::pair<int, int>> changes;
    const auto note = [&](int old, int value) { changes.emplace_back(old, value); };
    Attributes().coins().ValueChanged.Add(scope, note);
    Attributes().regTS().ValueChanged.Add(scope, note);

    Attributes().coins().SetValue(120);
    Receive("attr.getAll", R"({"data":[{"key":"regTS","val":1}]})");
    EXPECT_THAT(changes, IsEmpty());
    EXPECT_THAT(SentAfter(), IsEmpty());

    Receive("attr.changed", R"({"list":[{"key":"coins","val":150},{"key":"regTS","val":2},{"key":"regTS","val":2}]})");
    EXPECT_THAT(changes, ElementsAre(Pair(120, 150), Pair(1, 2)));
    EXPECT_THAT(SentAfter(), ElementsAre(R"(attr.set {"key":"coins","val":150})"));
}

TEST_F(AttributeSync, ValuesAreConvertedAndTheWrongShapeChangesNothing)
{
    Receive("attr.getAll", R"({"data":[{"key":"coins","val":"45"},{"key":"unknown","val":1},{"key":"NoAds","val":1},
                                       {"key":"skips","val":2.5},{"key":"socialBlob","val":7},{"key":"mineField"}]})");
    for (const char* data : {"null", "{}", R"({"data":5})", R"({"list":[{"key":"coins","val":1}]})"})
        Receive("attr.getAll", data);
    for (const char* data : {R"({"data":[5,{"key":"coins","val":1}]})", R"({"data":[{"key":"coins","val":"4.5"}]})"})
        EXPECT_THROW(Receive("attr.getAll", data), ConversionError);

    EXPECT_EQ(Attributes().coins().GetValue(), 45);
    EXPECT_EQ(Attributes().skips().GetValue(), 2);
    EXPECT_EQ(Attributes().NoAds().ToString(), "True");
    EXPECT_EQ(Attributes().socialBlob().GetValue(), "7");
    EXPECT_EQ(Attributes().mineField().ToString(), "");
}

TEST_F(AttributeSync, EveryCallbackHearsTheAnswerEvenOneWithoutData)
{
    GetAll();
    std::vector<std::string> heard;
    const auto note = [&](const std::string& code, const std::string& key, const VessraValue& val) {
        heard.push_back(code + " " + key + " " + val.As<std::string>().value());
    };

    Attributes().coins().SetValue(0, note);
    Attributes().coins().SetValue(1, note);
    Attributes().coins().SetValue(2, note);
    SentAfter();
    EXPECT_THAT(heard, ElementsAre("ok coins 0", "ok coins 2", "ok coins 2"));

    heard.clear();
    backend.Answer("attr.setMulti", Backend::Reply::Error("refused"));
    Attributes().coins().SetValue(3, note);
    Attributes().skips().SetValue(3, note);
    SentAfter();
    EXPECT_THAT(heard, ElementsAre("refused  ", "refused  "));
    EXPECT_EQ(Attributes().coins().GetValue(), 3);
}

TEST_F(AttributeSync, DisposalDropsWhatIsPending)
{
    GetAll();
    Attributes().coins().SetValue(1);
    Attributes().skips().Dispose();
    EXPECT_THAT(SentAfter(), IsEmpty());

    Attributes().payer().SetValue(1);
    EXPECT_THAT(SentAfter(), ElementsAre(R"(attr.set {"key":"payer","val":1})"));

    Attributes().coins().SetValue(2);
    Start();
    EXPECT_THAT(SentAfter(), IsEmpty());
}

TEST_F(AttributeSync, ASyncerSendsTheLargerValueBackAndTakesALargerOne)
{
    const auto device = std::make_shared<Framework::SharedPrefsIntValueProvider>("Persistent_coins");
    device->Set(100);
    Framework::ValueSyncer<int> coins(Framework::ValueResolution::Max,
                                      {device, std::make_shared<Provider>(Attributes().coins())});
    coins.SetValue(100);

    Receive("attr.getAll", R"({"data":[{"key":"coins","val":80}]})");
    EXPECT_THAT(SentAfter(), ElementsAre(R"(attr.set {"key":"coins","val":100})"));

    Receive("attr.changed", R"({"list":[{"key":"coins","val":500}]})");
    EXPECT_EQ(device->Get(), 500);

    coins.Dispose();
    Receive("attr.changed", R"({"list":[{"key":"coins","val":600}]})");
    EXPECT_EQ(device->Get(), 500);

    Provider readOnly(Attributes().regTS());
    readOnly.Set(5);
    EXPECT_EQ(readOnly.Get(), 0);
}

TEST(AttributeValues, ListsAreEqualItemByItem)
{
    const VessraList nested{1, VessraList{"a"}};
    const std::tuple<VessraValue, VessraValue, bool> cases[] = {
        {nullptr, VessraList(), true},  {nullptr, 0, false},
        {5, std::int64_t(5), false},    {nested, VessraList{1, VessraList{"a"}}, true},
        {nested, VessraList{1}, false}, {VessraList{1, 2}, VessraList{2, 1}, false},
    };
    for (const auto& [first, second, equal] : cases)
        EXPECT_EQ(VessraApiUserAttributeBase::AreEqual(first, second), equal)
            << VessraObject::ConvertToJSONString(second);
}

}
}
