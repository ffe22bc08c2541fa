#include "MirrorTest.h"
#include "vessra/api/badges/BadgesManager.h"

using namespace Corvana::Vessra::Api;
using testing::ElementsAre;

namespace
{

constexpr std::string_view BADGE_3 = R"({"list": [{"id": 3, "level": 1, "progress": 40, "start": 30, "target": 50}]})";

class BadgesTest : public Testing::MirrorTest<VessraTableBadgesItem>
{
protected:
    void SetUp() override
    {
        MirrorTest::SetUp();
        LoadTable(R"({"list": [{"id": 3, "levels": [{"id": 1, "target": 50}]}]})");
        LogIn();
    }

    BadgesManager& Badges() const { return *context->BadgesManager(); }

    void Fetch(std::string_view reply, const std::string& errorCode = "ok")
    {
        Script("badgeV2.get", reply, errorCode);
        Badges().Get([this](const auto&, const auto& badges) { answers.push_back(badges.size()); });
        Receive("badgeV2.get");
    }

    std::vector<std::size_t> answers;
};

}

TEST_F(BadgesTest, PushesChangeOnlyWhatTheyCarry)
{
    Fetch(BADGE_3);
    std::vector<std::string> heard;
    const auto note = [&](const UserBadgeStatus& badge) {
        heard.push_back(fmt::format("level {}: {}/{}", badge.level, badge.currentValue, badge.targetValue));
    };
    Badges().BadgeProgress.Add(scope, note);
    Badges().BadgeLevel.Add(scope, note);
    Push("badgeV2.progress", R"({"id": 9, "progress": 1})");
    Push("badgeV2.progress", "null");
    Push("badgeV2.progress", R"({"id": 3, "progress": 45})");
    Push("badgeV2.level", R"({"id": 3, "level": 2, "target": 80})");
    EXPECT_THAT(heard, ElementsAre("level 1: 45/50", "level 2: 45/80"));
}

TEST_F(BadgesTest, CallersOutwaitFailedAndMalformedReplies)
{
    Fetch(BADGE_3, "denied");
    Fetch(R"({"list": [7]})");
    EXPECT_TRUE(log.Contains("cannot be converted"));
    EXPECT_THAT(answers, ElementsAre());

    Fetch(BADGE_3);
    Fetch("null");
    EXPECT_THAT(answers, ElementsAre(1, 1, 1, 1));
}

TEST_F(BadgesTest, NoCallerIsAnsweredOnceAListenerHasDisposedTheContext)
{
    Badges().BadgesUpdated.Add(scope, [&](const auto&) { context->Dispose(); });
    Fetch(BADGE_3);
    EXPECT_THAT(answers, ElementsAre());
    EXPECT_EQ(Badges().Badges().size(), 1u);
}
