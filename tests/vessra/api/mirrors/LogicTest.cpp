#include "MirrorTest.h"
#include "vessra/api/logic/LogicManager.h"

using namespace Corvana::Vessra;
using namespace Corvana::Vessra::Api;
using namespace std::chrono_literals;
using Engine::FrameLoop;
using testing::ElementsAre;

namespace
{

constexpr std::string_view TREES = R"({"list": [
    {"id": 4, "stringID": "quest", "tags": ["daily", "", null], "nodes": [
        {"id": 11, "name": "Start", "hasConfirm": 1, "checks": [{"type": "paymentItemStringID", "name": "pack"}]},
        {"id": 13, "name": "Wait", "checks": [{"type": "timeout", "name": "clock", "value": 600}],
         "results": [{"type": "node", "nodeID": 7, "onFail": "True"}, {"type": "unheard-of", "value": 2.5}]}]},
    {"id": 5, "tags": ["daily"], "nodes": [
        {"id": 12, "name": null, "checks": 5, "vars": [{"type": "condCounter", "name": "wins", "condValue": 1.5}]}]}]})";

class LogicTest : public Testing::MirrorTest<VessraTableLogicItem>
{
protected:
    void SetUp() override
    {
        MirrorTest::SetUp();
        Logic().LogicUpdated.Add(scope, [this](const auto&) { ++updates; });
    }

    LogicManager& Logic() const { return *context->LogicManager(); }

    void Report(std::string_view state)
    {
        Script("logic.get", state);
        Logic().RequestLogicGet(true);
        Receive("logic.get");
    }

    int updates = 0;
};

constexpr std::string_view AT_11_AND_12 =
    R"({"logic": [{"node": {"id": 11}}, 3, {"node": {"id": 12, "vars": [null, {"name": "wins", "value": 1}]}}]})";

}

TEST_F(LogicTest, TheTableIsReadLenientlyAndTypedByTag)
{
    EXPECT_THROW(LoadTable(R"({"list": [{"id": 1, "nodes": [null]}]})"), ConversionError);
    LoadTable(TREES);
    EXPECT_THAT(table->Items().at(4).tags, ElementsAre("daily"));
    EXPECT_TRUE(table->Items().at(4).nodes[0].hasConfirm);

    const VessraTableLogicNode& wait = table->Items().at(4).nodes[1];
    const auto result =
        dynamic_pointer_cast<VessraTableLogicNodeResultNode>(VessraTableLogicNodeResult::From(wait.results[0]));
    ASSERT_TRUE(result);
    EXPECT_EQ(std::pair(result->nodeID, result->onFail), std::pair(7, true));
    EXPECT_EQ(wait.results[1].value, 2);
    EXPECT_EQ(VessraTableLogicNodeResult::From(wait.results[1]), nullptr);

    const auto timer =
        dynamic_pointer_cast<VessraTableLogicNodeVarTimeout>(VessraTableLogicNodeVar::From(wait.checks[0]));
    ASSERT_TRUE(timer);
    EXPECT_EQ(std::pair(timer->value, timer->name), std::pair(600, std::string()));
}

TEST_F(LogicTest, LaterRepliesMergeIntoTheSameNodes)
{
    LoadTable(TREES);
    LogIn();
    Report(AT_11_AND_12);
    const LogicNodePtr kept = Logic().GetNodeById(12);
    ASSERT_TRUE(kept);
    EXPECT_EQ(Logic().GetNodeByTag("daily"), kept);
    EXPECT_EQ(Logic().GetNodeByTreeStringID("quest")->GetPurchaseProductSku(), "pack");

    Report(R"({"logic": [{"node": {"id": 12, "vars": [{"name": "wins", "value": 2}]}}, {"node": {"id": 13}}]})");
    EXPECT_EQ(Logic().GetNodeByTreeId(5), kept);
    EXPECT_EQ(kept->vars->at(0).value, 2);
    EXPECT_EQ(kept->vars->at(0).condValue(), 1.5f);
    EXPECT_EQ(Logic().GetNodeByName("Start"), nullptr);
    EXPECT_EQ(Logic().GetNodeByTag("daily")->timeleft, 600);

    Report("null");
    Report(R"({"logic": [{"node": {"id": 12, "vars": [7]}}]})");
    EXPECT_EQ(Logic().Nodes().size(), 2u);
    EXPECT_EQ(updates, 2);
}

TEST_F(LogicTest, ATimerThatRunsOutAsksForTheNewState)
{
    LoadTable(TREES);
    LogIn();
    Report(R"({"logic": [{"node": {"id": 13, "vars": [{"type": "timeout", "value": 3}]}}]})");
    Script("logic.get", AT_11_AND_12);
    Logic().RequestLogicGet();
    FrameLoop::Advance(2s);
    EXPECT_EQ(Logic().GetNodeById(13)->timeleft, 1);
    EXPECT_EQ(Sent("logic.get").size(), 1u) << "an unforced request this early is dropped";

    FrameLoop::Advance(1s);
    Receive("logic.get");
    EXPECT_EQ(Logic().GetNodeById(13), nullptr);
}

TEST_F(LogicTest, FollowsPushesAndItsOwnIncrements)
{
    LoadTable(TREES);
    LogIn();
    Report(AT_11_AND_12);
    std::vector<std::string> heard;
    Logic().NodeProgress.Add(scope, [&](const auto&, const VessraLogicNodeVar& variable, int old) {
        heard.push_back(fmt::format("{} {}>{}", *variable.name(), old, variable.value));
    });
    Logic().ExitNode.Add(scope, [&](const LogicNodePtr& node, const VessraListPtr& results) {
        heard.push_back(fmt::format("left {} with {}", node->id, results->size()));
    });
    Push("logic.progress", R"({"id": 12, "name": "losses", "value": 9})");
    Push("logic.progress", R"({"id": 12, "name": "wins", "value": 2, "oldValue": 1})");
    Push("logic.exitNode", R"({"id": 11, "results": [1, 2]})");
    Receive("logic.get");
    EXPECT_THAT(heard, ElementsAre("wins 1>2", "left 11 with 2"));

    Logic().IncVar(Logic().GetNodeById(12), "wins");
    Receive("logic.get");
    Logic().IncVar(nullptr, "wins");
    Receive("logic.get");
    EXPECT_THAT(Sent("logic.incVar"), ElementsAre(Json({{"name", "wins"}, {"treeID", 5}}), Json({{"name", "wins"}})));
}

TEST_F(LogicTest, AReplyWaitsForTheTableAndDisposalEndsEveryWait)
{
    LogIn();
    Report(R"({"logic": [{"node": {"id": 13}}]})");
    EXPECT_EQ(updates, 0);
    LoadTable(TREES);
    FrameLoop::Advance(0.5s);
    EXPECT_EQ(updates, 1);

    context.reset();
    FrameLoop::Advance(5s);
    EXPECT_THAT(log.Exceptions(), ElementsAre());
}

TEST_F(LogicTest, DisposalDropsWhatWaitsForTheTableAndForTheServer)
{
    LogIn();
    Report(R"({"logic": [{"node": {"id": 13}}]})");
    backend.Ignore("logic.get");
    Logic().RequestLogicGet(true);
    EXPECT_EQ(Sent("logic.get").size(), 2u);

    context->Dispose();
    LoadTable(TREES);
    FrameLoop::Advance(1s);
    EXPECT_EQ(updates, 0) << "the held reply was replayed after disposal";
    EXPECT_TRUE(Logic().Nodes().empty());

    context.reset();
    FrameLoop::Advance(1s);
    EXPECT_THAT(log.Exceptions(), ElementsAre());
}

TEST_F(LogicTest, AListenerMayDestroyTheContext)
{
    LoadTable(TREES);
    LogIn();
    Report(AT_11_AND_12);
    Logic().ExitNode.Add(scope, [&](const auto&...) { context.reset(); });
    backend.Push("logic.exitNode", {{"id", 11}});
    ASSERT_TRUE(Testing::AwaitBackend([&] { return !context; }));
    FrameLoop::Advance(2s);
    EXPECT_THAT(log.Exceptions(), ElementsAre());
}

TEST(IntervalTimer, MakesUpForAStallAndKeepsTheRemainder)
{
    int ticks = 0;
    IntervalTimer timer(1s, [&] { ++ticks; });
    FrameLoop::Advance(2s);
    timer.Start();
    FrameLoop::Step(3.4s);
    EXPECT_EQ(ticks, 3);
    FrameLoop::Step(1.6s);
    EXPECT_EQ(ticks, 5);

    Engine::Time::SetScale(0);
    FrameLoop::Advance(4s);
    EXPECT_EQ(ticks, 5);
    Engine::Time::SetScale(1);
    FrameLoop::Advance(1s);
    EXPECT_EQ(ticks, 10);

    timer.Stop();
    FrameLoop::Advance(3s);
    EXPECT_EQ(ticks, 10);
}

TEST(IntervalTimer, StoppedByATickFinishesItsBatchButDestroyedByOneDoesNot)
{
    int ticks = 0;
    std::optional<IntervalTimer> timer;
    std::function<void()> end = [&] { timer->Stop(); };
    for (const int expected : {3, 1})
    {
        ticks = 0;
        timer.emplace(1s, [&] {
            ++ticks;
            end();
        });
        timer->Start();
        FrameLoop::Step(3s);
        FrameLoop::Advance(2s);
        EXPECT_EQ(ticks, expected);
        end = [&] { timer.reset(); };
    }
}
