/*
 * Puts preferences, the protected store, file helpers and build settings through restarts, kills,
 * full disks, locks and damage, and checks what is left. A storage case works in a temporary
 * folder: it writes through the static calls, closes or reopens the storage, and reads back.
 * FullDisk and LogCapture act only while they stand, so the braces around them decide which writes
 * fail and which errors are counted. The storage is shared by the whole process, so a case that
 * opens it by hand also closes it before opening it again.
 */
#include "engine/core/Errors.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Json.h"
#include "engine/storage/BuildSettings.h"
#include "engine/storage/Database.h"
#include "engine/storage/Files.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/ProtectedStore.h"
#include "support/Environment.h"
#include "support/FullDisk.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>
#include <openssl/evp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <thread>

using namespace Engine;
using namespace Testing;
namespace fs = std::filesystem;

namespace
{

// Coins and keys add up to this in every frame, so another sum means that half a frame was stored.
constexpr int WEALTH = 1'000'000;

/// Trades a coin for a key in every frame, and tells the parent each count that has been committed.
[[noreturn]] void TradeForEver(const fs::path& folder, int pipe)
{
    // Opened in the child, after the fork, so that no open database is shared with the parent.
    OpenStorage(folder);
    // Goes on from the count that the child before left in the same folder.
    for (int keys = Preferences::GetInt("keys") + 1;; ++keys)
    {
        Preferences::SetInt("coins", WEALTH - keys);
        // The long text changes with every frame, which makes each commit larger and a kill in the
        // middle of one likelier.
        Preferences::SetString("filler", std::string(20'000, static_cast<char>('a' + keys % 26)));
        Preferences::SetInt("keys", keys);
        FrameLoop::Step();
        // Sent only after the step has committed, so the parent never hears of a count that could
        // still be lost.
        if (write(pipe, &keys, sizeof keys) != sizeof keys)
            _exit(1);
    }
}

/// A values file as another build or an editor could leave it: `plain` encrypted properly under the folder's key.
void WriteProtected(const fs::path& folder, std::string_view plain)
{
    const std::string key(32, 'k');
    const std::string nonce(12, 'n');
    // The file is a nonce of 12 bytes, the encrypted text and a tag of 16 bytes: a plain text of 8
    // bytes makes a file of 36.
    std::string file = nonce + std::string(plain) + std::string(16, '\0');
    auto* const text = reinterpret_cast<unsigned char*>(file.data() + nonce.size());
    // Frees the context also when one of the assertions below returns early.
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> owner(EVP_CIPHER_CTX_new(),
                                                                                EVP_CIPHER_CTX_free);
    EVP_CIPHER_CTX* const cipher = owner.get();
    int length = 0;
    const auto* const keyBytes = reinterpret_cast<const unsigned char*>(key.data());
    const auto* const nonceBytes = reinterpret_cast<const unsigned char*>(nonce.data());
    ASSERT_EQ(EVP_EncryptInit_ex(cipher, EVP_aes_256_gcm(), nullptr, keyBytes, nonceBytes), 1);
    // Encrypts in place, which works because GCM keeps the length of the text.
    ASSERT_EQ(EVP_EncryptUpdate(cipher, text, &length, text, static_cast<int>(plain.size())), 1);
    ASSERT_EQ(EVP_EncryptFinal_ex(cipher, text + length, &length), 1);
    // The tag exists only after the final call, and fills the last 16 bytes, left empty for it
    // above.
    ASSERT_EQ(EVP_CIPHER_CTX_ctrl(cipher, EVP_CTRL_GCM_GET_TAG, 16, text + plain.size()), 1);
    ASSERT_TRUE(WriteFileWhole(folder / "protected.key", key));
    ASSERT_TRUE(WriteFileWhole(folder / "protected.dat", file));
}

}

TEST(Preferences, KeepEachTypeAcrossARestart)
{
    const TempStorage storage;
    // The length of 10 is needed because the text holds a zero byte. The leading zeros would be
    // lost if it were stored as a number, and the quote would end an SQL text.
    const std::string awkward("0012\0'; --", 10);
    // Saved first, so that DeleteAll has to remove a stored value and not just a pending one.
    Preferences::SetInt("gone", 1);
    Preferences::Save();
    Preferences::DeleteAll();
    Preferences::SetInt("int", -7);
    Preferences::SetFloat("float", 2.0f);
    Preferences::SetString("text", awkward);
    Preferences::SetString("empty", "");
    // Nothing has called Save since the values were set, so reopening has to keep them by itself.
    storage.Reopen();

    EXPECT_THAT(Preferences::Keys(), testing::ElementsAre("empty", "float", "int", "text"));
    EXPECT_EQ(Preferences::GetInt("int"), -7);
    EXPECT_EQ(Preferences::GetFloat("float"), 2.0f);
    EXPECT_EQ(Preferences::GetString("text"), awkward);
    // A stored empty text is a value, and does not give way to the default.
    EXPECT_EQ(Preferences::GetString("empty", "default"), "");
    // A value of another type reads as the default: 5, not the 2 that is stored.
    EXPECT_EQ(Preferences::GetInt("float", 5), 5);
}

TEST(Preferences, ANumberBeyondAnIntReadsAsTheNearestEnd)
{
    using Limits = std::numeric_limits<int>;
    // 4294967301 is 2^32 + 5, which would read as 5 if the upper bits were simply cut off.
    const std::pair<std::int64_t, int> cases[] = {
        {2147483648, Limits::max()},
        {4294967301, Limits::max()},
        {std::numeric_limits<std::int64_t>::max(), Limits::max()},
        {-2147483649, Limits::min()},
        {std::numeric_limits<std::int64_t>::min(), Limits::min()},
        {-7, -7},
    };
    const TempFolder folder;
    const fs::path file = folder / "preferences.db";
    // Opening once creates the table that the statement below inserts into.
    ASSERT_TRUE(Preferences::Open(file));
    Preferences::Close();
    for (const auto& [stored, read] : cases)
    {
        // The temporary database closes at the end of this statement, before the preferences open
        // the file.
        Database(file).Execute("INSERT OR REPLACE INTO preferences VALUES ('coins', ?)", {stored});
        ASSERT_TRUE(Preferences::Open(file));
        EXPECT_EQ(Preferences::GetInt("coins"), read) << stored;
        Preferences::Close();
    }
}

TEST(Preferences, AKillKeepsWholeFramesOnly)
{
    const TempFolder folder;
    // The kill comes after 1, 8, 15 and so on up to 99 frames, in one folder throughout.
    for (int frames = 1; frames < 100; frames += 7)
    {
        int ends[2];
        ASSERT_EQ(pipe(ends), 0);
        const pid_t child = fork();
        if (child == 0)
            TradeForEver(folder.Path(), ends[1]);
        // With the parent's copy of this end closed, a child that dies early ends the read below
        // instead of leaving it to wait for ever.
        close(ends[1]);

        int committed = 0;
        for (int frame = 0; frame < frames; ++frame)
            ASSERT_EQ(read(ends[0], &committed, sizeof committed), ssize_t{sizeof committed});
        kill(child, SIGKILL);
        // The child must be gone, and its locks with it, before the storage is opened here.
        waitpid(child, nullptr, 0);
        close(ends[0]);

        ASSERT_TRUE(OpenStorage(folder.Path()));
        // The child may commit further frames between the last count read and the kill, so the
        // stored count can be higher.
        EXPECT_GE(Preferences::GetInt("keys"), committed);
        EXPECT_EQ(Preferences::GetInt("coins") + Preferences::GetInt("keys"), WEALTH);
        CloseStorage();
    }
}

TEST(Preferences, AFullDiskIsReportedAndOutlasted)
{
    const TempStorage storage;
    const LogCapture log;
    {
        const FullDisk full;
        Preferences::SetInt("coins", 5);
        EXPECT_FALSE(Preferences::Save());
        // The changes are tried again as time passes; the value stays readable, and the whole
        // outage is logged as one error.
        FrameLoop::Advance(3s);
        EXPECT_EQ(Preferences::GetInt("coins"), 5);
    }
    EXPECT_EQ(log.Errors().size(), 1u);

    // With room again, the value is written within two seconds without a call to Save.
    FrameLoop::Advance(2s);
    const FullDisk nothingLeftToWrite;
    // Succeeds on a full disk only because nothing is left to write.
    EXPECT_TRUE(Preferences::Save());
}

TEST(Preferences, OpenedOnAFullDiskShowWhatWasSavedAndSaveOnceThereIsRoom)
{
    const TempFolder folder;
    for (const int savedCoins : {0, 5}) // The first start, which has no file yet, and the second
    {
        {
            const FullDisk full;
            Preferences::Open(folder / "preferences.db");
            // In the first round there is no file and coins read as 0; the second reads the 5 that
            // the first round saved.
            EXPECT_EQ(Preferences::GetInt("coins"), savedCoins);
            Preferences::SetInt("coins", savedCoins + 5);
            EXPECT_FALSE(Preferences::Save());
        }
        // The same open preferences save the value they have held since the disk was full.
        EXPECT_TRUE(Preferences::Save());
        Preferences::Close();
    }
}

TEST(Preferences, ThatCouldNotBeReadAreNeverOverwritten)
{
    const TempFolder folder;
    const fs::path file = folder / "preferences.db";
    ASSERT_TRUE(Preferences::Open(file));
    Preferences::SetInt("coins", 5000);
    Preferences::Close();
    {
        Database lock(file);
        // The lock of this second connection makes the file unreadable until the braces close.
        lock.Execute("BEGIN EXCLUSIVE");
        ASSERT_FALSE(Preferences::Open(file));
    }
    Preferences::SetInt("coins", 30);
    // Saving is refused even though the lock is gone: these preferences never saw the 5000, and
    // would put 30 in its place.
    EXPECT_FALSE(Preferences::Save());

    ASSERT_TRUE(Preferences::Open(file));
    EXPECT_EQ(Preferences::GetInt("coins"), 5000);
}

TEST(Preferences, ADamagedFileIsSetAsideUnchanged)
{
    const TempFolder folder;
    const fs::path file = folder / "preferences.db";
    ASSERT_TRUE(Preferences::Open(file));
    // Spreads the database over many pages, so that 9000 bytes are a true beginning with the rest
    // missing.
    Preferences::SetString("long", std::string(30'000, 'x'));
    Preferences::Close();
    const std::string whole = *ReadFile(file);

    // The first content is no database at all, the second starts like one. The second name ends in
    // -2 because the first file set aside is still there.
    const std::pair<std::string, std::string> cases[] = {{std::string(5000, '?'), "preferences.db.damaged"},
                                                         {whole.substr(0, 9000), "preferences.db.damaged-2"}};
    for (const auto& [content, aside] : cases)
    {
        ASSERT_TRUE(WriteFileWhole(file, content));
        EXPECT_TRUE(Preferences::Open(file));
        Preferences::SetInt("coins", 1);
        EXPECT_TRUE(Preferences::Save());
        Preferences::Close();
        // The damaged bytes are kept exactly, while the new file in their place has taken a value
        // and been saved.
        EXPECT_EQ(ReadFile(folder / aside), content);
    }
}

TEST(ProtectedStore, KeepsSecretsEncryptedAndNoticesTampering)
{
    const TempStorage storage;
    ProtectedStore::Set("password", "hunter2");
    ASSERT_TRUE(ProtectedStore::Save());
    // Not followed by Save, so it is lost on reopening: this store, unlike the preferences, keeps
    // only what was saved by hand.
    ProtectedStore::Set("password", "never saved");
    storage.Reopen();
    EXPECT_EQ(ProtectedStore::Get("password"), "hunter2");

    for (const char* name : {"protected.dat", "protected.key"})
        EXPECT_EQ(fs::status(storage / name).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    std::string content = *ReadFile(storage / "protected.dat");
    EXPECT_THAT(content, testing::Not(testing::HasSubstr("hunter2")));

    // One flipped bit makes the authentication fail, so the value reads as absent and not as
    // garbled text.
    content[content.size() / 2] ^= 1;
    ASSERT_TRUE(WriteFileWhole(storage / "protected.dat", content));
    storage.Reopen();
    EXPECT_EQ(ProtectedStore::Get("password"), std::nullopt);
    EXPECT_EQ(ReadFile(storage / "protected.dat.damaged"), content);
}

TEST(ProtectedStore, AFileOfTheWrongShapeIsSetAsideAndWhatItHeldWholeIsKept)
{
    const auto pack = [](const Json& value) {
        std::string bytes;
        Json::to_msgpack(value, bytes);
        return bytes;
    };
    // Each decrypts, and "b" is kept where it comes whole as a text.
    const std::pair<std::string, bool> cases[] = {
        {pack({{"b", 1}}), false},
        {pack(Json::array({"b", "x"})), false},
        {"\xC1", false},                                       // a byte that means nothing
        {std::string(1'000'000, '\x91'), false},               // arrays nested too deep to parse whole
        {pack({{"b", "x"}, {"a", "yyy"}}).substr(0, 8), true}, // cut short
        {pack({{"a", 1}, {"b", "x"}, {"c", Json::array({"d"})}}), true},
        {pack({{"b", "x"}, {"a", {{"b", "y"}}}}), true}, // the texts of a nested map are none of the values
        {pack({{"b", "x"}}) + "\x05", true},             // and a byte after it
    };
    // In the case cut to 8 bytes, the map's head and "b" with "x" take 1 + 2 + 2 bytes. The other
    // 3 are "a" and the length byte of "yyy", so only "b" is whole.
    for (const auto& [plain, keepsB] : cases)
    {
        const TempStorage storage;
        WriteProtected(storage.Path(), plain);
        // Read before reopening, which sets the file aside.
        const std::string damaged = *ReadFile(storage / "protected.dat");
        {
            const LogCapture log;
            storage.Reopen();
            EXPECT_EQ(log.Errors().size(), 1u);
        }
        EXPECT_EQ(ReadFile(storage / "protected.dat.damaged"), damaged);
        // The key goes aside with the file, which could not be decrypted without it.
        EXPECT_EQ(ReadFile(storage / "protected.key.damaged"), std::string(32, 'k'));
        // In none of the cases does "a" come whole as a text: it is absent, a number, a map or cut
        // short.
        EXPECT_EQ(ProtectedStore::Get("a"), std::nullopt);
        EXPECT_EQ(ProtectedStore::Get("b"), keepsB ? std::optional<std::string>("x") : std::nullopt);

        // What was kept is saved anew, and the next start finds nothing wrong.
        const LogCapture log;
        storage.Reopen();
        EXPECT_THAT(log.Errors(), testing::IsEmpty());
        EXPECT_EQ(ProtectedStore::Get("b").has_value(), keepsB);
    }
}

TEST(Files, AFailedWriteLeavesTheOldFileAndNothingElse)
{
    const TempFolder folder;
    // The folder "new" does not exist yet; the write creates it.
    ASSERT_TRUE(WriteFileWhole(folder / "new/file", "old"));
    {
        const FullDisk full;
        EXPECT_FALSE(WriteFileWhole(folder / "new/file", "replacement"));
    }
    EXPECT_EQ(ReadFile(folder / "new/file"), "old");
    // One entry means that the failed write left no partial file beside the old one.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder / "new"), {}), 1);
    // The second argument is a limit: the three bytes of "old" exceed 2, and the result is
    // nothing, not a shortened text.
    EXPECT_EQ(ReadFile(folder / "new/file", 2), std::nullopt);
    EXPECT_EQ(ReadFile(folder / "new"), std::nullopt);
}

TEST(Files, GivesNothingOfWhatIsNoPlainFileThatItMayRead)
{
    const TempFolder folder;
    ASSERT_TRUE(WriteFileWhole(folder / "locked", "secret"));
    fs::permissions(folder / "locked", fs::perms::none);
    // Nothing writes to it: a read that opened it as a file would wait for ever.
    ASSERT_EQ(mkfifo((folder / "pipe").c_str(), 0600), 0);
    for (const char* name : {"missing", ".", "pipe", "locked"})
    {
        // The superuser reads a file whatever its permissions say.
        if (name == std::string_view("locked") && geteuid() == 0)
            continue;
        EXPECT_EQ(ReadFile(folder / name), std::nullopt) << name;
    }
}

TEST(Files, AFileReplacedWhileItIsReadIsReadWholeOldOrNew)
{
    const TempFolder folder;
    const std::string shorter = "short";
    const std::string longer(5000, 'l');
    ASSERT_TRUE(WriteFileWhole(folder / "file", shorter));
    std::atomic<bool> done = false;
    // Declared after all that it uses, so it is joined before any of that is destroyed.
    const std::jthread writer([&] {
        for (int round = 0; round < 300; ++round)
            EXPECT_TRUE(WriteFileWhole(folder / "file", round % 2 == 0 ? longer : shorter));
        done = true;
    });
    int reads = 0;
    int partial = 0;
    for (; !done; ++reads)
    {
        const auto text = ReadFile(folder / "file");
        // A failed read counts too, since an empty optional equals neither text.
        partial += text != shorter && text != longer;
    }
    EXPECT_EQ(partial, 0) << "of " << reads << " reads";
}

TEST(Files, ANameFromOutsideStaysInItsFolder)
{
    // Two dots within a name are fine; a part that is nothing but two dots is refused.
    EXPECT_EQ(PathInside("/cache", "maps/1..2.jpg"), fs::path("/cache/maps/1..2.jpg"));
    for (const std::string_view name : {"", ".", "..", "../x", "a/../../x", "/etc/passwd", "a\\b", "a\nb"})
        EXPECT_EQ(PathInside("/cache", name), std::nullopt) << name;
}

TEST(BuildSettings, OverridesMergeByKey)
{
    const Testing::ScopedSettings first({{"test", {{"host", "a.invalid"}, {"port", 1}}}});
    const Testing::ScopedSettings second({{"test", {{"port", 2}}}});
    // The second settings replace only the port, so the host of the first still shows through.
    EXPECT_EQ(BuildSettings::GetString("test.host"), "a.invalid");
    EXPECT_EQ(BuildSettings::GetInt("test.port"), 2);
    // The path goes on below a text, which has nothing inside, so the default is returned.
    EXPECT_EQ(BuildSettings::GetInt("test.host.deeper", 9), 9);
    EXPECT_THROW(BuildSettings::MergeFile("/no/such/file"), FormatException);
}
