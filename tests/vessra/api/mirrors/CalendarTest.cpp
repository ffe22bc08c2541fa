#include "MirrorTest.h"
#include "vessra/api/calendar/CalendarManager.h"

using namespace Corvana::Vessra::Api;
using namespace std::chrono;
using Engine::Seconds;

namespace
{

class CalendarTest : public Testing::MirrorTest<VessraTableCalendarItem>
{
protected:
    void SetUp() override
    {
        MirrorTest::SetUp();
        // "fair" starts on Monday 2 March 2026 at noon, server time, and lasts 365 days.
        LoadTable(R"({"list": [
            {"id": 1, "stringID": "fair", "startDate": 1772442000, "endDate": 1803978000, "stages": [
                {"stringID": "morning", "minHour": 10, "maxHour": 12},
                {"stringID": "evening", "minHour": 20},
                {"stringID": "otherDays", "repeatType": "day", "repeatNumber": 2},
                {"stringID": "weekend", "repeatType": "week", "repeatWeekDays": [5, 6, 7]},
                {"stringID": "fortnight", "repeatType": "week", "repeatNumber": 2, "repeatWeekDays": [5, 7]},
                {"stringID": "never", "repeatType": "week"},
                {"stringID": "firsts", "repeatType": "month", "repeatNumber": 2, "repeatMonthDay": 1}]},
            {"id": 2, "stringID": "always", "isInfinite": true, "data": {"prize": 5}}]})");
    }

    static void SetServerTime(year_month_day date, seconds time)
    {
        Engine::Time::SetUtcNow(sys_days(date) + time - 3h);
    }
    CalendarManager& Calendar() const { return *context->CalendarManager(); }
};

}

TEST_F(CalendarTest, AnEventRunsStrictlyBetweenItsDates)
{
    const std::tuple<year_month_day, seconds, bool, Seconds> cases[] = {
        {2026y / 3 / 2, 12h, false, 0s},
        {2026y / 3 / 2, 12h + 1s, true, days(365) - 1s},
        {2027y / 3 / 2, 12h, false, 0s},
        {2027y / 3 / 2, 13h, false, -1h},
    };
    for (const auto& [date, time, active, left] : cases)
    {
        SetServerTime(date, time);
        EXPECT_EQ(Calendar().IsEventActive("fair"), active);
        EXPECT_EQ(Calendar().GetActiveEvents().size(), active ? 2u : 1u);
        EXPECT_EQ(Calendar().GetEvetTimeLeft("fair"), left);
    }
    EXPECT_EQ(Calendar().GetEvetTimeLeft("always"), Seconds::max());
    EXPECT_EQ(Calendar().GetItem("always")->data->SafeGetValue("prize", 0), 5);

    context->Dispose();
    EXPECT_FALSE(Calendar().IsEventActive("always"));
}

TEST_F(CalendarTest, StagesFollowTheServersHoursDaysAndMonths)
{
    const std::tuple<const char*, year_month_day, seconds, bool> cases[] = {
        {"morning", 2026y / 3 / 3, 10h - 1s, false}, {"morning", 2026y / 3 / 3, 10h, true},
        {"morning", 2026y / 3 / 3, 12h, false},      {"evening", 2026y / 3 / 3, 24h - 1s, true},
        {"evening", 2026y / 3 / 4, 0h, false},       {"otherDays", 2026y / 3 / 3, 11h, true},
        {"otherDays", 2026y / 3 / 3, 12h, false},    {"otherDays", 2026y / 3 / 4, 12h, true},
        {"weekend", 2026y / 3 / 6, 1h, true},        {"weekend", 2026y / 3 / 9, 1h, false},
        {"fortnight", 2026y / 3 / 13, 9h, false},    {"fortnight", 2026y / 3 / 20, 9h, true},
        {"never", 2026y / 3 / 6, 9h, false},         {"firsts", 2026y / 4 / 1, 1h, false},
        {"firsts", 2026y / 5 / 1, 1h, true},         {"firsts", 2026y / 5 / 2, 1h, false},
        {"firsts", 2027y / 1 / 1, 1h, true},         {"absent", 2026y / 3 / 3, 10h, false},
    };
    for (const auto& [stage, date, time, active] : cases)
    {
        SetServerTime(date, time);
        EXPECT_EQ(Calendar().IsEventStageActive("fair", stage), active)
            << stage << Engine::Format(" at {0} UTC", Engine::Time::UtcNow());
    }
}

TEST_F(CalendarTest, AWeeklyStageLastsToTheEndOfItsRunOfDays)
{
    SetServerTime(2026y / 3 / 6, 20h);
    EXPECT_EQ(Calendar().GetActiveEventStage("fair")->stringID, "evening");
    EXPECT_EQ(Calendar().GetEvetStageTimeLeft("fair", "weekend"), days(2) + 4h);
    EXPECT_EQ(Calendar().GetEvetStageTimeLeft("fair", "fortnight"), 4h);
    EXPECT_EQ(Calendar().GetEvetStageTimeLeft("fair", "never"), 0s);
    EXPECT_EQ(Calendar().GetEvetStageTimeLeft("fair", "morning"), Calendar().GetEvetTimeLeft("fair"));
}
