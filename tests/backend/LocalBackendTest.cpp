/*
 * Sends the local backend the requests that devices would send and checks replies, pushes, status
 * codes and stored state. A `Device` wraps each request in an envelope, takes the reply out of the
 * answer, and keeps the token and the pushes for its next steps. Several devices on one backend
 * act as separate clients, with one account or with several. Registering or logging in has to come
 * before requests that need a user.
 */
#include "backend/Framing.h"
#include "backend/WebSite.h"
#include "engine/net/Compression.h"
#include "engine/net/Http.h"
#include "engine/storage/Files.h"
#include "support/Environment.h"
#include "support/TestBackend.h"

#include <gmock/gmock.h>

// What the backend answers, asked over bare HTTPS so that the game's client plays no part.

namespace Backend
{
namespace
{

using testing::ElementsAre;

Engine::HttpResponse Fetch(const std::string& url, std::optional<Json> body = {}, const std::string& bearer = {})
{
    Engine::HttpRequest request{.Url = url};
    if (body)
        request.Body = body->dump();
    if (!bearer.empty())
        request.Headers = {{"Authorization", "Bearer " + bearer}};
    // Blocks until the response is there, so the requests of a test reach the backend one after
    // another.
    return Testing::Await(Engine::Http::Send(request), {});
}

Json JsonOf(const Engine::HttpResponse& response)
{
    return Json::parse(response.Body);
}

/// A client that sends its key until it has a token.
struct Device
{
    Engine::HttpResponse Post(const std::string& type, Json data = Json::object()) const
    {
        // A key given by the caller is left alone, which lets a test send a wrong one. Once there
        // is a token, it takes the place of the key.
        if (token.empty() && !data.contains("ckey"))
            data["ckey"] = backend.ClientKey();
        return Fetch(backend.HttpsUrl() + "api/v1/request/" + type, Json{{"t", type}, {"data", data}, {"id", 7}},
                     token);
    }

    /// The reply. Whatever came with it is left in `pushes`.
    Json Ask(const std::string& type, Json data = Json::object())
    {
        const Json answer = JsonOf(Post(type, std::move(data)));
        // With pushes waiting, the answer is a `server.responses` list whose last element is the
        // reply. A lone reply is put into a list of one, so that the code below serves both
        // shapes.
        pushes = answer["t"] == "server.responses" ? answer["data"]["list"] : Json::array({answer});
        // A login may be the reply itself or a push that precedes it, as on registration. Either
        // one supplies the token, so `Register` leaves the device logged in.
        for (const Json& envelope : pushes)
            if (envelope["t"] == "user.login" && envelope["errorCode"] == "ok")
                token = envelope["data"]["token"];
        // Must be copied before the erase takes it out of the list.
        const Json reply = pushes.back();
        pushes.erase(pushes.size() - 1);
        return reply;
    }

    // Goes through `Ask`, so it replaces `pushes` and may set `token` as well.
    Json Code(const std::string& type, Json data = Json::object()) { return Ask(type, std::move(data))["errorCode"]; }

    Json Register(const std::string& deviceId)
    {
        // The login travels with a 0 in front and is known to the backend without it:
        // `Register("0abc")` sends `00abc`, and `auth.exists` then finds `0abc`.
        const Json identity = {{"provider", "dvid"}, {"login", "0" + deviceId}};
        return Ask("auth.registerAndLogin", {{"auths", Json::array({identity})}})["data"];
    }

    // Takes the data of a registration or of a restore, both of which hold `uid` and `password`.
    Json LogIn(const Json& account)
    {
        return Code("user.login", {{"login", account["uid"]}, {"auth", account["password"]}});
    }

    LocalBackend& backend;
    std::string token;
    // Holds what came with the latest answer; the next `Ask` overwrites it.
    Json pushes;
};

TEST(LocalBackend, RegistersOnceAndGivesAKnownDeviceItsAccountBack)
{
    Testing::TestBackend backend;
    Device device{backend};
    const Json account = device.Register("0abc");
    EXPECT_EQ(account["registrationDone"], true);
    EXPECT_EQ(account["authsBinded"][0]["provider"], "dvid");
    // The login that registration brings about is pushed ahead of the reply, under id 0 instead of
    // the request's 7.
    const Json login = device.pushes.at(0);
    EXPECT_EQ(login["id"], 0);
    EXPECT_EQ(login["data"]["id"], account["id"]);
    EXPECT_EQ(login["data"]["connectionID"], "1");
    EXPECT_EQ(device.Ask("auth.exists", {{"provider", "dvid"}, {"login", "0abc"}})["data"]["isSame"], true);

    // A new `Device` has no token, like a reinstalled game that has kept nothing but its device
    // id.
    const Json recovered = Device{backend}.Register("0abc");
    EXPECT_EQ(recovered["id"], account["id"]);
    EXPECT_EQ(recovered["registrationDone"], false);
    // Recovering the account must not have changed the password handed out at first.
    EXPECT_EQ(Device{backend}.LogIn(account), "ok");
    EXPECT_NE(Device{backend}.Register("other")["id"], account["id"]);
}

TEST(LocalBackend, ChecksKeyCredentialsTokenAndType)
{
    Testing::TestBackend backend;
    Device device{backend}, stranger{backend};
    const Json account = device.Register("a"), other = Device{backend}.Register("b");

    EXPECT_EQ(stranger.Code("auth.registerAndLogin", {{"ckey", "guess"}}), "wrongClientKey");
    EXPECT_EQ(stranger.LogIn({{"uid", "nobody"}, {"password", ""}}), "noSuchUser");
    // A valid password of another account, so the check must tie it to the user.
    EXPECT_EQ(stranger.LogIn({{"uid", account["uid"]}, {"password", other["password"]}}), "loginDataWrong");
    EXPECT_EQ(stranger.Code("attr.getAll"), "notLoggedIn");
    EXPECT_EQ(device.LogIn(account), "alreadyLoggedIn");
    EXPECT_EQ(device.Code("clan.get"), "unknownMessageType");
    stranger.token = "guess";
    // A bad token is refused with an HTTP status, whereas the errors above arrive as codes inside
    // a reply. That is why this calls `Post` and not `Code`.
    EXPECT_EQ(stranger.Post("attr.getAll").Status, 401);
}

TEST(LocalBackend, BindsResetsAndRestores)
{
    Testing::TestBackend backend;
    // This account holds the identity fb/42 before the device binds it, so the binding below takes
    // it from its owner.
    const auto formerOwner = backend.CreateAccount("fb", "42");
    Device device{backend};
    const Json account = device.Register("a"), identity = {{"provider", "fb"}, {"login", "42"}};
    // The identity exists but belongs to another account. The unknown login 43 gives an error
    // instead.
    EXPECT_EQ(device.Ask("auth.exists", identity)["data"]["isSame"], false);
    EXPECT_NE(device.Code("auth.exists", {{"provider", "fb"}, {"login", "43"}}), "ok");

    Json bind = identity;
    // A binding must prove ownership of the account it binds to: with the uid alone it is refused,
    // with the password added it passes.
    bind["loginInt"] = account["uid"];
    EXPECT_EQ(device.Code("auth.bind", bind), "loginDataWrong");
    bind["authInt"] = account["password"];
    EXPECT_EQ(device.Code("auth.bind", bind), "ok");
    // The identity now leads to the device's account and no longer to the former owner's.
    EXPECT_EQ(Device{backend}.Ask("auth.reset", identity)["data"]["uid"], account["uid"]);

    // The former owner, left without the identity, gets back in by a token. It yields credentials
    // that work and is accepted once.
    const Json claim = {{"token", backend.IssueRestoreToken(formerOwner)}};
    EXPECT_EQ(Device{backend}.LogIn(device.Ask("auth.restore", claim)["data"]), "ok");
    EXPECT_EQ(device.Code("auth.restore", claim), "wrongToken");
}

TEST(LocalBackend, StoresAttributesAndTellsOnlyTheUsersOtherDevices)
{
    Testing::TestBackend backend;
    Device phone{backend}, tablet{backend}, stranger{backend};
    // The phone registers first, and its uid and password log the tablet in to the same account.
    tablet.LogIn(phone.Register("a"));
    stranger.Register("b");

    const Json all = phone.Ask("attr.getAll")["data"]["data"];
    EXPECT_EQ(all.size(), 26);
    // Exact equality needs a clock that has not moved since the registration.
    EXPECT_EQ(all[3], (Json{{"key", "regTS"}, {"val", Engine::Time::UnixSeconds()}}));

    phone.Ask("attr.set", {{"key", "coins"}, {"val", 100}});
    EXPECT_EQ(phone.Ask("attr.dec", {{"key", "coins"}, {"val", 30}})["data"]["val"], 70);
    EXPECT_TRUE(phone.pushes.empty());
    // Another user may read the value by naming the owner's identity, yet is told of no change.
    EXPECT_EQ(stranger.Ask("attr.get", {{"key", "coins"}, {"provider", "dvid"}, {"login", "a"}})["data"]["val"], 70);
    EXPECT_TRUE(stranger.pushes.empty());

    tablet.Ask("attr.set", {{"key", "coins"}, {"val", 70}});
    // The phone's two writes have waited for the tablet's next request. The second push carries
    // the result, 100 - 30 = 70, and not the 30 that was taken off.
    EXPECT_EQ(tablet.pushes.at(1)["data"]["list"][0], (Json{{"key", "coins"}, {"val", 70}}));
    // The tablet wrote 70 where 70 already stood, so this request finds nothing to collect.
    phone.Ask("ack.ack");
    EXPECT_TRUE(phone.pushes.empty()) << "an echo is not pushed back";
}

// On the stepped clock a day can pass in a moment of the machine's; a client that has given up its session by then
// must not go on collecting what the backend would tell it.
TEST(LocalBackend, LetsAnHttpsSessionLapseOnItsOwnClock)
{
    Testing::TestBackend backend;
    Device phone{backend}, tablet{backend};
    tablet.LogIn(phone.Register("a"));
    EXPECT_EQ(backend.ClientCount(), 2);

    // Each skip is shorter than the time a session lasts, but both together are longer. The phone
    // speaks in between and stays; the tablet is silent for 400 seconds and lapses.
    Engine::Time::SkipReal(std::chrono::seconds(200));
    phone.Ask("attr.set", {{"key", "coins"}, {"val", 10}});
    Engine::Time::SkipReal(std::chrono::seconds(200));
    phone.Ask("attr.set", {{"key", "coins"}, {"val", 20}});
    EXPECT_EQ(backend.ClientCount(), 1);
    EXPECT_EQ(tablet.Post("attr.getAll").Status, 401);
    EXPECT_EQ(phone.Ask("attr.get", {{"key", "coins"}})["data"]["val"], 20);
}

TEST(LocalBackend, RefusesABadWriteWhole)
{
    Testing::TestBackend backend;
    Device device{backend};
    device.Register("a");
    // A read-only key, an unknown key, a text for a number, 2^31, which is one more than a signed
    // 32-bit integer holds, a number for a flag, and at last a valid write.
    const std::tuple<const char*, Json, const char*> cases[] = {
        {"regTS", 1, "readOnlyAttribute"},  {"gold", 1, "noSuchAttribute"}, {"skips", "1", "wrongValue"},
        {"skips", 1LL << 31, "wrongValue"}, {"NoAds", 1, "wrongValue"},     {"NoAds", true, "ok"},
    };
    for (const auto& [key, value, code] : cases)
    {
        // Checked at the start of each round, so it also shows that the list refused in the round
        // before left no trace.
        EXPECT_EQ(backend.Attribute(1, "coins"), 0);
        // The good entry stands first: a backend that stored entries as it read them would have
        // set the coins before it met the bad one.
        const Json list = {{{"key", "coins"}, {"val", 5}, {"action", "set"}},
                           {{"key", key}, {"val", value}, {"action", "set"}}};
        EXPECT_EQ(device.Code("attr.setMulti", {{"data", list}}), code) << key;
    }
    // The last list was accepted, so its first entry has now been stored too.
    EXPECT_EQ(backend.Attribute(1, "coins"), 5);
}

TEST(LocalBackend, KeepsAccountsButNoPasswordsAcrossRuns)
{
    const Testing::TempFolder folder;
    auto backend = LocalBackend::Resume({.dataFolder = folder.Path()});
    // Taken from the first backend, these settings stay in force for the resumed one.
    const Testing::ScopedSettings settings(backend->ClientSettings());
    const Json account = Device{*backend}.Register("a");
    backend->SetAttribute(1, "socialBlob", "{}");
    // The first backend must be gone before its files are read and before another one resumes on
    // the same folder.
    backend.reset();

    for (const auto& entry : std::filesystem::directory_iterator(folder.Path()))
        EXPECT_THAT(Engine::ReadFile(entry).value(), Not(testing::HasSubstr(account["password"].get<std::string>())));
    backend = LocalBackend::Resume({.dataFolder = folder.Path()});
    // The old password must still be accepted, although its text is in none of the files.
    EXPECT_EQ(Device{*backend}.LogIn(account), "ok");
    EXPECT_EQ(backend->Attribute(1, "socialBlob"), "{}");
}

TEST(LocalBackend, ServesTablesAndFilesButNothingOutsideItsFolder)
{
    const Testing::TempFolder folder;
    // `secret` lies beside the served folder, not in it. Each file holds its own path as its
    // content.
    for (const char* file : {"secret", "served/gallery/1/2.jpg", "served/tables/9_Levels.json.gz",
                             "served/tables/10_Levels.json.gz", "served/tables/notes"})
        ASSERT_TRUE(Engine::WriteFileWhole(folder / file, file));
    Testing::TestBackend backend({.servedFolder = folder / "served"});
    backend.SetTable("My_Items", 3, {{"list", {1}}});
    const std::string url = backend.HttpsUrl();

    // Versions compare as numbers: 10 wins over 9, though as text "9" sorts after "10". `notes`
    // does not have the form of a table name and is passed over, and the table set in code is
    // listed with those from the folder.
    EXPECT_EQ(JsonOf(Fetch(url + "bingo_live/version.json")),
              Json::parse(R"({"tables":[{"name":"Levels","version":10},{"name":"My_Items","version":3}]})"));
    EXPECT_EQ(Engine::AsText(Engine::Gunzip(Fetch(url + "bingo_dev/3_My_Items.json.gz").Body)), R"({"list":[1]})");
    // An older version is no longer listed but can still be fetched.
    EXPECT_EQ(Fetch(url + "bingo_live/9_Levels.json.gz").Status, 200);
    EXPECT_EQ(Fetch(url + "gallery/1/2.jpg?x=1").ContentType, "image/jpeg");

    // The HTTP client would tidy these paths before they left.
    const Options options{.servedFolder = folder / "served"};
    WebSite site(options, url);
    // Plain and percent-encoded steps upwards, the full path of the secret, folders, and an empty
    // path. The full path is a case of its own because `std::filesystem` drops the left side when
    // it joins an absolute path to it.
    for (const std::string& path : std::vector<std::string>{"/../secret", "/gallery/../../secret", "/%2e%2e/secret",
                                                            "/" + (folder / "secret").string(), "/gallery", "/", ""})
        EXPECT_EQ(site.Answer({.path = path}).status, 404) << path;
}

TEST(LocalBackend, ServesConfigStringsAndTakesLogs)
{
    Testing::TestBackend backend;
    const std::string url = backend.HttpsUrl();
    backend.SetConfigStrings({{"is_live", "true"}}, Json::array({{{"stringID", "a"}, {"variantID", 2}}}));
    const Json config = JsonOf(Fetch(url + "api/v1/configStrings", Json{{"project", "bingo"}}));
    EXPECT_EQ(config["data"]["is_live"], "true");
    // The backend adds this entry itself, with its own address. Its value is a JSON list written
    // as a text, hence the escaped quotes.
    EXPECT_EQ(config["data"]["galleryImagesUrls"], "[\"" + url + "gallery/\"]");
    EXPECT_EQ(config["abTests"][0]["variantID"], 2);

    const Json portion = {{"userID", 4}, {"list", {"a", "b"}}};
    EXPECT_EQ(Fetch(url + "api/v1/log/batch", portion, "guess").Status, 401);
    // The key is right here, so the refusal is for the content: a user id that is a path, and a
    // list of numbers.
    EXPECT_EQ(Fetch(url + "api/v1/log/batch", Json{{"userID", "../x"}, {"list", {1}}}, backend.ClientKey()).Status,
              400);
    for (int i = 0; i < 2; ++i)
        Fetch(url + "api/v1/log/batch", portion, backend.ClientKey());
    // Portions are appended in order, and the two refused requests have left nothing.
    EXPECT_THAT(backend.UploadedLog(4), ElementsAre("a", "b", "a", "b"));
}

TEST(LocalBackend, FollowsAScriptUntilItIsUsedUp)
{
    Testing::TestBackend backend;
    Device device{backend};
    // Each scripted answer serves one request, in the order given: a cut connection, a bare
    // status, then an error inside a proper reply. The fourth request gets the ordinary answer.
    backend.AnswerWeb("ack.ack", {WebReply::CUT}, 1);
    backend.AnswerWeb("ack.ack", {429}, 1);
    backend.Answer("ack.ack", Reply::Error("serviceOffline"), 1);
    EXPECT_THROW(device.Post("ack.ack"), Engine::HttpError);
    EXPECT_EQ(device.Post("ack.ack").Status, 429);
    EXPECT_EQ(device.Code("ack.ack"), "serviceOffline");
    EXPECT_EQ(device.Code("ack.ack"), "ok");

    backend.Stop();
    // A stopped backend looks to the client like the cut connection above.
    EXPECT_THROW(device.Post("ack.ack"), Engine::HttpError);
    backend.Start();
    EXPECT_EQ(device.Code("ack.ack"), "ok");
}

TEST(LocalBackend, RefusesMessagesNestedWithoutEnd)
{
    // A million bytes that keep opening another level. The reader must give up with an exception
    // before its recursion can exhaust the stack.
    EXPECT_ANY_THROW(ReadWebSocketMessage(Engine::Bytes(1'000'000, 0x91)));
}

}
}
