#include "engine/net/Compression.h"
#include "support/Stepping.h"
#include "vessra/api/tables/VessraTableLevelsItem.h"
#include "vessra/services/tables/VessraTable.h"
#include "vessra/services/tables/VessraTableGZipReader.h"

#include <gmock/gmock.h>

namespace Corvana::Vessra::Api
{
namespace
{

using testing::ElementsAre;

struct Prize
{
    int count = 7;

    void ReadMembers(const TableRecord& record) { record.Read("count", count); }
};

struct Quest : VessraTableItem
{
    std::optional<std::string> title = "untitled";
    bool daily = false;
    std::vector<int> steps;
    std::vector<Prize> prizes;
    Prize bonus{.count = 3};
    std::optional<Prize> reward = Prize{.count = 3};
    Engine::Json extra;

    void ReadMembers(const TableRecord& record)
    {
        record.Read("title", title);
        record.Read("daily", daily);
        record.Read("steps", steps);
        record.Read("prizes", prizes);
        record.Read("bonus", bonus);
        record.Read("reward", reward);
        record.Read("extra", extra);
    }
};

struct DoubledWrapper;

struct Doubled : VessraTableItem
{
    using Wrapper = DoubledWrapper;
};

struct DoubledWrapper : VessraTableItemsListWrapper<Doubled>
{
    static std::optional<DoubledWrapper> FromTableData(const Engine::Json& file)
    {
        return DoubledWrapper{{std::vector{Doubled{{file.at("half").get<int>() * 2}}}}};
    }
};

Engine::Bytes Packed(std::string_view text)
{
    return Engine::Gzip(Engine::AsBytes(text));
}

bool Read(VessraTableBase& table, Engine::Bytes file)
{
    return Testing::Await(VessraTableGZipReader::TryReadAsync(table, std::move(file)));
}

TEST(TableFile, FillsRowsByKeyAndHidesThemUntilLoaded)
{
    VessraTable<VessraTableLevelsItem> table;
    ASSERT_TRUE(Read(table, Packed(R"({"list":[{"id":9},{"id":5,"cards":4}]})")));
    ASSERT_TRUE(Read(table, Packed("\xEF\xBB\xBF"
                                   R"({"list":[{"id":5,"bingo":1},
                                               {"id":5,"bingo":"40","luck":3,"balls":30.0,"Cards":2,"colour":[1],
                                                "lastBallsChanceMatch":"0.25"}]})")));
    ASSERT_TRUE(Read(table, Packed("{}")));

    EXPECT_THAT(std::vector(table.Keys().begin(), table.Keys().end()), ElementsAre(9, 5));
    EXPECT_EQ(table[5], nullptr);
    table.MarkLoaded(VessraTableBase::LoadingLocation::Cache);
    ASSERT_NE(table[5], nullptr);
    EXPECT_EQ(*table[5], (LevelProperties{.bingo = 40, .luck = 3, .balls = 30, .lastBallsChanceMatch = 0.25f}));
    EXPECT_EQ(table[6], nullptr);
}

TEST(TableFile, ReadsNestedRecordsListsAndNull)
{
    VessraTable<Quest> table;
    ASSERT_TRUE(Read(table, Packed(R"({"list":[{"id":1,"title":null,"daily":1,"steps":[2,"3"],
                                                "prizes":[{"count":1},{}],"extra":{"a":[null]}}]})")));

    const Quest& quest = table.Items().at(1);
    EXPECT_EQ(quest.title, std::nullopt);
    EXPECT_TRUE(quest.daily);
    EXPECT_THAT(quest.steps, ElementsAre(2, 3));
    EXPECT_THAT(quest.prizes, ElementsAre(testing::Field(&Prize::count, 1), testing::Field(&Prize::count, 7)));
    EXPECT_EQ(quest.extra.dump(), R"({"a":[null]})");
}

TEST(TableFile, ANullRowIsPassedOverAndANullRecordIsAbsent)
{
    VessraTable<Quest> table;
    ASSERT_TRUE(Read(table, Packed(R"({"list":[{"id":1,"bonus":null,"reward":null,"prizes":[null,{"count":1},null]},
                                               null,{"id":2,"bonus":{"count":4},"reward":{}}]})")));

    EXPECT_THAT(std::vector(table.Keys().begin(), table.Keys().end()), ElementsAre(1, 2));
    const Quest& first = table.Items().at(1);
    EXPECT_EQ(first.bonus.count, 7);
    EXPECT_EQ(first.reward, std::nullopt);
    EXPECT_THAT(first.prizes, ElementsAre(testing::Field(&Prize::count, 1)));
    const Quest& second = table.Items().at(2);
    EXPECT_EQ(second.bonus.count, 4);
    ASSERT_TRUE(second.reward);
    EXPECT_EQ(second.reward->count, 7);
}

TEST(TableFile, ARowTypeMayBringItsOwnParser)
{
    VessraTable<Doubled> table;
    ASSERT_TRUE(Read(table, Packed(R"({"half":21})")));
    EXPECT_TRUE(table.ContainsKey(42));
}

TEST(TableFile, ADamagedFileWritesNoRow)
{
    const std::string good = R"({"list":[{"id":1})";
    Engine::Bytes truncated = Packed(good + "]}");
    truncated.pop_back();

    const std::pair<const char*, Engine::Bytes> cases[] = {
        {"empty", {}},
        {"not gzip", Engine::ToBytes(good + "]}")},
        {"truncated", truncated},
        {"not JSON", Packed(good)},
        {"not an object", Packed("[]")},
        {"null list", Packed(R"({"list":null})")},
        {"row that is no object", Packed(good + ",5]}")},
        {"null number", Packed(good + R"(,{"id":null}]})")},
        {"null among numbers", Packed(good + R"(,{"steps":[1,null]}]})")},
        {"null list of records", Packed(good + R"(,{"prizes":null}]})")},
        {"number out of range", Packed(good + R"(,{"id":3000000000}]})")},
        {"record among numbers", Packed(good + R"(,{"steps":[{}]}]})")},
        {"too large", Packed(good + std::string(VessraTableGZipReader::MAX_TEXT_BYTES, ' ') + "]}")},
        {"too deep", Packed(good + R"(,{"extra":)" + std::string(100000, '[') + std::string(100000, ']') + "}]}")},
    };
    for (const auto& [what, file] : cases)
    {
        VessraTable<Quest> table;
        EXPECT_FALSE(Read(table, file)) << what;
        EXPECT_EQ(table.Count(), 0) << what;
    }
}

}
}
