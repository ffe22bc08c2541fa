#include "MirrorTest.h"
#include "vessra/api/graph/GraphLogicManager.h"

using namespace Corvana::Vessra;
using namespace Corvana::Vessra::Api;
using testing::ElementsAre;

namespace
{

class GraphTest : public Testing::MirrorTest<VessraTableGraphsItem>
{
protected:
    void SetUp() override
    {
        MirrorTest::SetUp();
        LoadTable(R"({"list": [{"id": 1, "nodes": [{"id": 3, "outputs": [4]}]}, {"id": 5}]})");
        LogIn();
        Script("graph.get", R"({"list": [{"id": 1, "state": {"nodeID": 3, "vars": {"x": 4, "word": "a"}}},
                                         {"id": 2, "state": {"nodeID": 1}}, {"id": 5}, "junk"]})");
        Graphs().RequestGraphGet();
        Receive("graph.get");
    }

    GraphLogicManager& Graphs() const { return *context->GraphManager(); }
    int X() const { return Graphs().Graphs().at(1).State.Vars->SafeGetValue("x", -1); }
};

}

TEST_F(GraphTest, KeepsTheGraphsOfTheTableThroughAFailedReply)
{
    Script("graph.get", R"({"list": []})", "denied");
    std::vector<std::size_t> sizes;
    for (int caller = 0; caller < 2; ++caller)
        Graphs().RequestGraphGet([&](const auto& graphs) { sizes.push_back(graphs.size()); });
    Receive("graph.get");
    EXPECT_THAT(sizes, ElementsAre(2, 2));
    EXPECT_THAT(Graphs().Graphs().at(1).TableItem->nodes.at(0).outputs, ElementsAre(4));
}

TEST_F(GraphTest, AVariableChangesAtOnceAndTheServerHasTheLastWord)
{
    Graphs().SetGraphVar(1, "x", 4);
    Graphs().SetGraphVar(1, "x", 7);
    Graphs().DecGraphVar(1, "x");
    EXPECT_EQ(X(), 6);
    Receive("graph.get");
    EXPECT_EQ(X(), 4);

    Graphs().SetGraphVar(1, "y", 1);
    Graphs().IncGraphVar(5, "x");
    EXPECT_THROW(Graphs().IncGraphVar(1, "word"), ConversionError);
    EXPECT_TRUE(log.Contains("Graph with ID 1 has no variable named y"));
    EXPECT_TRUE(log.Contains("No graph with ID 5 is found"));
    EXPECT_THAT(Sent("graph.set"), ElementsAre(Json({{"graphID", 1}, {"name", "x"}, {"val", 7}})));
    EXPECT_THAT(Sent("graph.change"), ElementsAre(Json({{"graphID", 1}, {"name", "x"}, {"val", -1}})));
}

TEST_F(GraphTest, AnEndingIsAnnouncedForAKnownGraphAndAlwaysRefreshes)
{
    std::string heard;
    Graphs().GraphFinished.Add(scope, [&](const LogicGraph& graph) { heard += fmt::format("finished {};", graph.ID); });
    Graphs().GraphAborted.Add(scope, [&](const LogicGraph& graph) { heard += fmt::format("aborted {};", graph.ID); });
    for (const auto& [type, data] : {std::pair{"graph.finished", R"({"id": 9})"},
                                     {"graph.aborted", R"({"id": 5})"},
                                     {"graph.finished", R"({"id": 1})"}})
    {
        Push(type, data);
        Receive("graph.get");
    }
    EXPECT_EQ(heard, "aborted 5;finished 1;");

    context->Dispose();
    EXPECT_TRUE(Graphs().Graphs().empty());
}

TEST_F(GraphTest, ACallerThatDestroysTheContextIsTheLastToBeAnswered)
{
    Graphs().RequestGraphGet([&](const auto&) { context.reset(); });
    Graphs().RequestGraphGet([](const auto&) { ADD_FAILURE() << "called with graphs that are gone"; });
    EXPECT_TRUE(Testing::AwaitBackend([&] { return !context; }));
}
