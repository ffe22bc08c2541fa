#include "support/ScriptedContext.h"
#include "vessra/services/modules/AbstractVessraApiModuleManagerWithTable.h"
#include "vessra/services/modules/VessraApiBaseModuleVars.h"

namespace
{

using namespace Corvana::Vessra;
using namespace Corvana::Vessra::Api;
using Engine::Json;
using testing::ElementsAre;
using testing::IsEmpty;

class Modules : public Testing::ScriptedContext
{
protected:
    Modules() { LogIn(); }

    /// A callback or handler of any kind, which notes its arguments as a JSON list.
    auto Note()
    {
        return [this](const auto&... arguments) {
            heard.push_back(VessraObject::ConvertToJSONString(VessraList{VessraValue(arguments)...}));
        };
    }

    void ExpectHeard(const char* arguments)
    {
        ASSERT_EQ(heard.size(), 1u) << arguments;
        EXPECT_EQ(Json::parse(heard.front()), Json::parse(arguments));
        heard.clear();
    }

    VessraApiService& api = context->Api();
    std::vector<std::string> heard;
};

TEST_F(Modules, SendRequiredParametersAlwaysAndOptionalOnesOnlyWhenSet)
{
    UserAttributeSetMulti change;
    change.key = "coins";
    change.val = 5;

    api.UserAttr().Get("coins", "", "dvid");
    api.UserAttr().GetMulti({"a", "b"}, {}, {}, "top", 3);
    api.UserAttr().SetMulti({change});
    api.Leaderboard().Get("b");
    api.Leaderboard().GetByScore("b", 0, 0, 0, 0, true);
    api.Logic().Get(false);
    api.Graph().Set("v", 2, 0);
    api.Room().Join("duel", 0);

    for (auto [type, data] :
         {std::pair{"attr.get", R"({"key": "coins", "login": "", "provider": "dvid"})"},
          {"attr.getMulti", R"({"keys": ["a", "b"], "tag": "top", "userID": 3})"},
          {"attr.setMulti", R"({"data": [{"key": "coins", "val": 5, "action": ""}]})"},
          {"leaderboard.get", R"({"boardID": "b"})"},
          {"leaderboard.getByScore", R"({"boardID": "b", "minScore": 0, "maxScore": 0, "getSelf": true})"},
          {"logic.get", R"({"noDump": false})"},
          {"graph.set", R"({"name": "v", "graphID": 2})"},
          {"room.join", R"({"typeID": "duel", "roomID": 0})"}})
        EXPECT_EQ(SentData(type), Json::parse(data)) << type;
}

TEST_F(Modules, TurnRepliesIntoTypedArgumentsWhateverTheErrorCode)
{
    const struct
    {
        std::function<void()> ask;
        const char* type;
        const char* reply;
        const char* arguments;
    } cases[] = {
        {[&] { api.Badge().Get(Note()); }, "badge.get", "null", R"(["no", []])"},
        {[&] { api.Graph().Change("v", 1, 2, Note()); }, "graph.change", R"({"name": "v"})", R"(["v", "no"])"},
        {[&] { api.Chat().Join(1, Note()); }, "chat.join",
         R"({"muteTimeLeft": "x", "channelID": "42", "isModerator": 1})", R"(["no", 0, 42, true])"},
        {[&] { api.Leaderboard().Get("b", 0, 0, false, false, 0, Note()); }, "leaderboard.get",
         R"({"list": 3, "self": {"score": "1.5"}, "period": 2})",
         R"(["no", "", [], {"id": 0, "place": 0, "score": 1.5, "info": "", "customInfo": ""}, 0, 2, 0, 0])"},
        {[&] { api.Logic().Get(true, Note()); }, "logic.get",
         R"({"logic": [{"id": 1, "node": {"vars": [{"name": "n"}]}}, null]})",
         R"(["no", [{"id": 1, "node": {"id": 0, "completion": 0, "vars": [
            {"type": "", "name": "n", "value": 0, "maxValue": 0, "condValue": 0}]}}, {"id": 0, "node": null}]])"},
        {[&] { api.Clan().Info(4, Note()); }, "clan.info", R"({"info": "{\"id\": 4}", "userInfos": ["{\"id\": 9}"]})",
         R"(["no", {"id": 4}, [{"id": 9}]])"},
        {[&] { api.Clan().Info(4, Note()); }, "clan.info", "null", R"(["no", {"id": 0}, []])"},
        {[&] { api.Proxy().Get(1, Note()); }, "blob.get", R"({"data": "text"})", R"(["no", null])"},
    };
    for (const auto& [ask, type, reply, arguments] : cases)
    {
        ask();
        Answer(type, "no", Json::parse(reply));
        ExpectHeard(arguments);
    }
}

TEST_F(Modules, LogAReplyOfTheWrongShapeInsteadOfPassingItOn)
{
    api.Badge().Get(Note());
    Answer("badge.get", "ok", Json::parse(R"({"list": [4]})"));
    api.Clan().Search({}, Note());
    Answer("clan.search", "ok", Json::parse(R"({"results": ["{broken"]})"));

    EXPECT_THAT(heard, IsEmpty());
    EXPECT_TRUE(log.Contains("badge.get Callback invokation error"));
    EXPECT_TRUE(log.Contains("clan.search Callback invokation error"));
    EXPECT_THAT(Communicator().Requests(), IsEmpty());
}

TEST_F(Modules, RaiseEachPushOnce)
{
    api.Chat().Msg.Add(scope, Note());
    api.Graph().Finished.Add(scope, Note());
    api.Matchmaking().Start.Add(scope, Note());

    Push("graph.aborted");
    Push("chat.msg");
    ExpectHeard(R"(["ok", false, 0, "", "", 0])");
    Push("graph.finished", "no", {{"id", 3}});
    ExpectHeard("[3]");
    Push("matchmaking.start", "late", Json::parse(R"({"roomID": 2, "users": [{"x": 1}]})"));
    ExpectHeard(R"(["late", 2, [{"x": 1}]])");
}

TEST_F(Modules, AReplacedModuleLeavesTheService)
{
    api.Chat().Msg.Add(scope, Note());
    api.SetChat(std::make_unique<VessraApiModuleChat>(api));
    Push("chat.msg");
    EXPECT_THAT(heard, IsEmpty());
    EXPECT_EQ(api.TryGetModule<VessraApiModuleChat>(), &api.Chat());
    EXPECT_EQ(api.TryGetModule<VessraApiModule>(), &api.Action());
    EXPECT_EQ(api.TryGetModule<VessraApiBaseModuleVars>(), nullptr);
}

TEST_F(Modules, AllAttributesAreHandedOverInTheFrameAfterTheReply)
{
    api.UserAttr().GetAll([&](const std::string& errorCode, UserAttributes& attributes) {
        EXPECT_EQ(&attributes, &api.UserAttr().UserAttributes());
        heard.push_back(errorCode);
    });
    Answer("attr.getAll", "no");
    EXPECT_TRUE(api.UserAttr().Initialized());
    EXPECT_THAT(heard, IsEmpty());
    Engine::FrameLoop::Step();
    EXPECT_THAT(heard, ElementsAre("no"));
}

TEST_F(Modules, GameVariablesAnswerOnlyToTheirOwnType)
{
    VessraApiBaseModuleVars variables(api);
    variables.Register(std::make_shared<VessraApiGameVarOf<int>>("lives", 3));
    variables.Register(std::make_shared<VessraApiGameVarOf<int>>("lives", 5));
    EXPECT_EQ(variables.GetValue("lives", 0), 5);
    EXPECT_EQ(variables.GetValue("lives", 1.5f), 1.5f);

    variables.ValuesInitializationFinished.Add(scope, Note());
    variables.SetValuesInitialized();
    variables.SetValuesInitialized();
    ExpectHeard("[]");
}

struct Table : IVessraTable
{
    bool Loaded() const override { return loaded; }
    bool loaded = false;
};

struct Manager : AbstractVessraApiModuleManagerWithTable
{
    using AbstractVessraApiModuleManagerWithTable::AbstractVessraApiModuleManagerWithTable;

    void OnVessraMessageReceived(const std::string& type, const std::string& errorCode, const VessraObjectPtr& data,
                                 int) override
    {
        ProcessMessage(type, errorCode, data, [&](auto&&...) { handled.push_back(type); });
    }

    std::vector<std::string> handled;
};

TEST_F(Modules, AManagerHandlesMessagesInOrderOnceItsTableHasLoaded)
{
    Table quiet, busy, late;
    Manager first(Communicator(), {}, &quiet), second(Communicator(), {}, &busy), third(Communicator(), {}, &late);
    Push("a");
    Push("b");
    Advance(1);
    EXPECT_THAT(first.handled, IsEmpty());

    quiet.loaded = true;
    Advance(0.2);
    EXPECT_THAT(first.handled, ElementsAre("a", "b"));

    busy.loaded = true;
    Push("c");
    EXPECT_THAT(second.handled, ElementsAre("a", "b", "c"));

    context->Dispose();
    late.loaded = true;
    Advance(1);
    EXPECT_THAT(third.handled, IsEmpty());
}

TEST(Records, TellNoDataFromEmptyData)
{
    EXPECT_EQ(ChatMessage(nullptr).line, std::nullopt);
    EXPECT_EQ(ChatMessage(VessraObject::Make()).line, "");
    EXPECT_FALSE(UserLogicNode(nullptr).vars);
    EXPECT_THAT(UserLogicNode(VessraObject::Make({{"id", 1}})).vars, testing::Optional(IsEmpty()));
    EXPECT_TRUE(UserGraph(VessraObject::Make({{"state", "text"}})).state);
}

}
