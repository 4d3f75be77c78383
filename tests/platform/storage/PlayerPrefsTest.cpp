/*
 * Checks a key-value store kept in SQLite: its values, its batches, and what it does with files
 * and folders it cannot use as they are. PlayerPrefs and Log keep state for the whole process, so
 * the fixture closes the store and clears the errors before each test. Tests prepare a folder
 * through the store, separate SQLite connections or plain file writes, open the store on it, then
 * compare values, log lines and files. When no file can be used the store runs in memory. Checks
 * that need fewer rights or a sudden kill run in a forked child, which leaves the test process as
 * it was.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <climits>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "platform/core/Log.h"
#include "platform/storage/PlayerPrefs.h"

namespace fs = std::filesystem;

namespace {

// Binary mode keeps the bytes exact for comparison. A file that cannot be opened gives an empty
// string, not an error.
std::string ReadFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteFile(const fs::path& p, const std::string& bytes) {
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out << bytes;
}

// Runs SQL on a file through a connection of the test's own, as another
// program (or an older crash) would leave it.
void RawSql(const fs::path& file, const std::string& sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    char* err = nullptr;
    // SQLite sets err only on failure and the caller owns it, so it is freed after the message has
    // been used; sqlite3_free accepts null.
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &err), SQLITE_OK) << (err ? err : "");
    sqlite3_free(err);
    sqlite3_close(db);
}

std::string RawPragma(const fs::path& file, const std::string& pragma) {
    sqlite3* db = nullptr;
    std::string result = "(none)";
    // Opened read-only so that looking at a file cannot create or change it. When the open, the
    // prepare or the step fails, the result stays "(none)", which matches no expected value.
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db, ("PRAGMA " + pragma).c_str(), -1, &st, nullptr) == SQLITE_OK &&
            sqlite3_step(st) == SQLITE_ROW)
            result = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
        // The text belongs to the statement and has been copied by now. The statement must go
        // before the connection, because sqlite3_close refuses to close while one is still alive.
        sqlite3_finalize(st);
    }
    sqlite3_close(db);
    return result;
}

std::vector<fs::path> BrokenCopies(const fs::path& dir) {
    std::vector<fs::path> found;
    for (const auto& e : fs::directory_iterator(dir)) {
        const std::string name = e.path().filename().string();
        auto endsWith = [&](const std::string& tail) {
            return name.size() > tail.size() && name.compare(name.size() - tail.size(), tail.size(), tail) == 0;
        };
        // A broken database moves together with its side files under the same new name, so those
        // are left out here and the size of the result is the number of databases moved.
        if (name.rfind("settings.db.broken-", 0) == 0 && !endsWith("-wal") && !endsWith("-shm") && !endsWith("-journal"))
            found.push_back(e.path());
    }
    return found;
}

bool ErrorLogged(const std::string& needle) {
    for (const auto& e : Log::Errors())
        if (e.find(needle) != std::string::npos) return true;
    return false;
}

// Runs `check` in a child process without root's right to ignore file
// permissions, so folder permissions mean what they mean for a player. The
// child reports what went wrong; an empty text means all held.
std::string AsPlainUser(const std::function<std::string()>& check) {
    // A process that gives up root for good cannot take it back, so only the child does so. Its
    // result returns through the pipe, because memory changed after the fork is not shared.
    int pipeFd[2];
    if (::pipe(pipeFd) != 0) return "no pipe";
    const pid_t child = ::fork();
    if (child < 0) return "no fork";
    if (child == 0) {
        ::close(pipeFd[0]);
        // The group goes first: once the user is changed, the process no longer has the right to
        // change its group.
        if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(2);
        const std::string problem = check();
        // _exit skips the exit handlers and buffered output inherited from the test process, which
        // would otherwise run or print twice.
        if (!problem.empty() && ::write(pipeFd[1], problem.data(), problem.size()) < 0) ::_exit(3);
        ::_exit(problem.empty() ? 0 : 1);
    }
    ::close(pipeFd[1]);
    std::string problem;
    char buffer[512];
    // The loop ends at end of file, which comes only because the parent has closed its own write
    // end. Reading before waiting also keeps a child with a long report from blocking on a full
    // pipe.
    for (ssize_t n; (n = ::read(pipeFd[0], buffer, sizeof buffer)) > 0;) problem.append(buffer, size_t(n));
    ::close(pipeFd[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    // Exit code 1 with a text is an ordinary failed check and returns that text below. A signal,
    // or a code such as 2 with no text, is reported here with the raw wait status.
    if (!WIFEXITED(status) || (WEXITSTATUS(status) != 0 && problem.empty()))
        return "the check stopped with status " + std::to_string(status);
    return problem;
}

std::string AllErrors() {
    std::string all;
    for (const auto& e : Log::Errors()) all += e + "\n";
    return all.empty() ? "(no error logged)" : all;
}

// Gives each test its own folder and a closed store. SetUp only removes the folder; the test makes
// it, either itself or through PlayerPrefs::Open.
class PlayerPrefsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetQuiet(true);
        Log::ClearErrors();
        PlayerPrefs::Close();
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // The process id keeps test programs running at the same time apart, and the test name
        // keeps tests within one program apart.
        dir = fs::temp_directory_path() / ("bg-prefs-" + std::to_string(::getpid()) + "-" + info->name());
        fs::remove_all(dir);
    }
    void TearDown() override {
        // The store is closed before its files are deleted. The error_code form of remove_all
        // reports a failed cleanup without throwing out of TearDown.
        PlayerPrefs::Close();
        std::error_code ec;
        fs::remove_all(dir, ec);
        Log::SetQuiet(false);
    }
    fs::path File() const { return dir / "settings.db"; }

    fs::path dir;
};

TEST_F(PlayerPrefsTest, ValuesRoundTripInMemoryAndInAFile) {
    const std::vector<std::pair<std::string, int>> ints = {
        {"zero", 0}, {"minusOne", -1}, {"min", INT_MIN}, {"max", INT_MAX}, {"key with 'quotes' and \"more\"", 7},
    };
    // The text with a zero byte is built with its length, 3; from the bare literal it would stop
    // after the first letter.
    const std::vector<std::pair<std::string, std::string>> texts = {
        {"empty", ""},
        {"vietnamese", "Tiếng Việt: Kiếm sĩ"},
        {"sql", "'); DROP TABLE prefs; --"},
        {"nul", std::string("a\0b", 3)},
        {"long", std::string(5000, 'x')},
        {"ключ", "value under a non-ASCII key"},
    };
    auto writeAll = [&] {
        for (const auto& [k, v] : ints) PlayerPrefs::SetInt(k, v);
        for (const auto& [k, v] : texts) PlayerPrefs::SetString(k, v);
    };
    auto checkAll = [&](const char* where) {
        // The defaults 99 and "?" are not among the stored values, so a key that was not found
        // cannot pass for a good read.
        for (const auto& [k, v] : ints) EXPECT_EQ(PlayerPrefs::GetInt(k, 99), v) << where << " " << k;
        for (const auto& [k, v] : texts) EXPECT_EQ(PlayerPrefs::GetString(k, "?"), v) << where << " " << k;
    };

    // Without Open the store lives in memory.
    EXPECT_FALSE(PlayerPrefs::IsOpen());
    EXPECT_EQ(PlayerPrefs::Path(), "");
    writeAll();
    checkAll("memory");

    // In a file (the folder is made on the way), and again after reopening.
    ASSERT_TRUE(PlayerPrefs::Open((dir / "nested" / "deeper").string()));
    EXPECT_TRUE(PlayerPrefs::IsOpen());
    EXPECT_EQ(PlayerPrefs::Path(), (dir / "nested" / "deeper" / "settings.db").string());
    EXPECT_FALSE(PlayerPrefs::HasKey("zero")) << "memory values do not leak into the file";
    // Written again because opening a file starts from what the file holds; nothing is carried
    // over from memory.
    writeAll();
    PlayerPrefs::Close();
    EXPECT_FALSE(PlayerPrefs::IsOpen());
    EXPECT_FALSE(PlayerPrefs::HasKey("zero")) << "after Close the store is a fresh memory one";
    ASSERT_TRUE(PlayerPrefs::Open((dir / "nested" / "deeper").string()));
    checkAll("file");
    EXPECT_TRUE(Log::Errors().empty());
}

TEST_F(PlayerPrefsTest, TheFileUsesWalAndRecordsItsLayout) {
    ASSERT_TRUE(PlayerPrefs::Open(dir.string()));
    PlayerPrefs::SetInt("a", 1);
    // Read through a second connection while the store is open, so this is what the file itself
    // records and not a setting of the store's own connection.
    EXPECT_EQ(RawPragma(File(), "journal_mode"), "wal");
    EXPECT_EQ(RawPragma(File(), "user_version"), "1");
}

TEST_F(PlayerPrefsTest, IntAndTextKindsStayApart) {
    EXPECT_FALSE(PlayerPrefs::HasKey("k"));
    EXPECT_EQ(PlayerPrefs::RawValue("k"), std::nullopt);
    EXPECT_EQ(PlayerPrefs::GetInt("k", 5), 5);
    EXPECT_EQ(PlayerPrefs::GetString("k", "d"), "d");

    PlayerPrefs::SetInt("k", -42);
    EXPECT_TRUE(PlayerPrefs::HasKey("k"));
    EXPECT_EQ(PlayerPrefs::GetString("k", "d"), "d") << "an int does not read as text";
    // RawValue ignores the kind and gives an int as its decimal text, while GetInt and GetString
    // fall back to the default when the kind differs.
    EXPECT_EQ(PlayerPrefs::RawValue("k"), "-42");

    PlayerPrefs::SetString("k", "17");
    EXPECT_EQ(PlayerPrefs::GetInt("k", 5), 5) << "text does not read as an int, even when it looks like one";
    EXPECT_EQ(PlayerPrefs::GetString("k"), "17");
    EXPECT_EQ(PlayerPrefs::RawValue("k"), "17");

    PlayerPrefs::SetInt("k", 3);
    EXPECT_EQ(PlayerPrefs::GetInt("k"), 3) << "a new write replaces the kind";

    PlayerPrefs::DeleteKey("k");
    EXPECT_FALSE(PlayerPrefs::HasKey("k"));
    // Deleting a key that does not exist is not an error, as the empty log below shows.
    PlayerPrefs::DeleteKey("never there");
    EXPECT_TRUE(Log::Errors().empty());
}

TEST_F(PlayerPrefsTest, AnIntOutsideThe32BitRangeReadsAsTheDefault) {
    ASSERT_TRUE(PlayerPrefs::Open(dir.string()));
    PlayerPrefs::SetInt("big", 1);
    // 8589934592 is 2 to the 33rd, whose low 32 bits are all zero: cutting it down to an int would
    // give 0 instead of the default. A value remembered since SetInt would give 1.
    RawSql(File(), "UPDATE prefs SET intValue = 8589934592 WHERE key = 'big'");
    EXPECT_EQ(PlayerPrefs::GetInt("big", -7), -7);
    EXPECT_EQ(PlayerPrefs::RawValue("big"), "8589934592");
}

TEST_F(PlayerPrefsTest, ABatchIsOneTransaction) {
    ASSERT_TRUE(PlayerPrefs::Open(dir.string()));
    PlayerPrefs::SetInt("a", 1);

    PlayerPrefs::BeginBatch();
    PlayerPrefs::SetInt("a", 2);
    PlayerPrefs::SetString("b", "two");
    EXPECT_EQ(PlayerPrefs::GetInt("a"), 2) << "the batch reads its own writes";
    EXPECT_EQ(RawPragma(File(), "user_version"), "1");
    {
        // Another reader sees nothing of the batch until it commits.
        sqlite3* db = nullptr;
        // In WAL mode a reader is not blocked by the open write transaction; it sees the last
        // committed state, in which a is still 1.
        ASSERT_EQ(sqlite3_open_v2(File().c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
        sqlite3_stmt* st = nullptr;
        ASSERT_EQ(sqlite3_prepare_v2(db, "SELECT intValue FROM prefs WHERE key = 'a'", -1, &st, nullptr), SQLITE_OK);
        ASSERT_EQ(sqlite3_step(st), SQLITE_ROW);
        EXPECT_EQ(sqlite3_column_int(st, 0), 1);
        sqlite3_finalize(st);
        sqlite3_close(db);
    }
    PlayerPrefs::BeginBatch();  // nested: joins the outer batch
    PlayerPrefs::SetInt("c", 3);
    // Each BeginBatch is matched by its own CommitBatch: this one ends the nested batch and the
    // next one the outer.
    EXPECT_TRUE(PlayerPrefs::CommitBatch());
    EXPECT_TRUE(PlayerPrefs::CommitBatch());
    // Reopening makes the reads below come from the file and not from the connection that wrote
    // it.
    PlayerPrefs::Close();
    ASSERT_TRUE(PlayerPrefs::Open(dir.string()));
    EXPECT_EQ(PlayerPrefs::GetInt("a"), 2);
    EXPECT_EQ(PlayerPrefs::GetString("b"), "two");
    EXPECT_EQ(PlayerPrefs::GetInt("c"), 3);

    // Closing half way drops the whole batch.
    PlayerPrefs::BeginBatch();
    PlayerPrefs::SetInt("a", 9);
    // A delete belongs to the batch like any write, so b has to be back after the reopen.
    PlayerPrefs::DeleteKey("b");
    PlayerPrefs::Close();
    EXPECT_TRUE(ErrorLogged("unfinished batch"));
    ASSERT_TRUE(PlayerPrefs::Open(dir.string()));
    EXPECT_EQ(PlayerPrefs::GetInt("a"), 2);
    EXPECT_EQ(PlayerPrefs::GetString("b"), "two");

    Log::ClearErrors();
    EXPECT_FALSE(PlayerPrefs::CommitBatch()) << "a commit without a batch is a caller error";
    EXPECT_TRUE(ErrorLogged("without BeginBatch"));
}

// The memory store comes up on first use, which may be the start of a batch.
TEST_F(PlayerPrefsTest, ABatchCanBeTheFirstUseOfTheMemoryStore) {
    // The first round creates the memory store inside BeginBatch; the second finds it already
    // there.
    for (int round = 1; round <= 2; ++round) {
        PlayerPrefs::BeginBatch();
        PlayerPrefs::SetInt("a", round);
        EXPECT_TRUE(PlayerPrefs::CommitBatch()) << round;
        EXPECT_EQ(PlayerPrefs::GetInt("a"), round);
    }
    // The message is built only when the check fails, so front() is not called on an empty list.
    EXPECT_TRUE(Log::Errors().empty()) << Log::Errors().front();
}

// A write refused in the middle of a batch must sink the whole batch, also
// when SQLite itself rolled the transaction back: writing on would store the
// rest of the keys one by one, which is exactly the half save to avoid.
TEST_F(PlayerPrefsTest, AFailedWriteDropsTheWholeBatch) {
    // ABORT and FAIL refuse the statement but leave the transaction open, while ROLLBACK ends it.
    // After ROLLBACK a later write would commit by itself unless the store remembers that the
    // batch has failed.
    for (const char* raise : {"ABORT", "ROLLBACK", "FAIL"}) {
        SCOPED_TRACE(raise);
        PlayerPrefs::Close();
        fs::remove_all(dir);
        ASSERT_TRUE(PlayerPrefs::Open(dir.string()));
        PlayerPrefs::SetInt("first", 1);
        PlayerPrefs::SetInt("last", 1);
        // Created before the batch starts, since a second connection cannot write while the batch
        // holds the write lock. The trigger is part of the file, so it is still there after the
        // reopen, but it refuses only the key poison.
        RawSql(File(), std::string("CREATE TRIGGER refuse BEFORE INSERT ON prefs WHEN NEW.key = 'poison' "
                                   "BEGIN SELECT RAISE(") + raise + ", 'refused'); END");
        Log::ClearErrors();

        PlayerPrefs::BeginBatch();
        // One key is written before the refused one and two after it. Before it, only a real
        // rollback restores the 1; after it, a store that writes on would leave 2 behind or create
        // added.
        PlayerPrefs::SetInt("first", 2);
        PlayerPrefs::SetInt("poison", 2);
        PlayerPrefs::SetInt("last", 2);
        PlayerPrefs::SetString("added", "2");
        EXPECT_FALSE(PlayerPrefs::CommitBatch());
        EXPECT_TRUE(ErrorLogged("poison"));

        PlayerPrefs::Close();
        ASSERT_TRUE(PlayerPrefs::Open(dir.string()));
        EXPECT_EQ(PlayerPrefs::GetInt("first"), 1);
        EXPECT_EQ(PlayerPrefs::GetInt("last"), 1);
        EXPECT_FALSE(PlayerPrefs::HasKey("added"));

        // The store carries on normally afterwards.
        PlayerPrefs::BeginBatch();
        PlayerPrefs::SetInt("last", 3);
        EXPECT_TRUE(PlayerPrefs::CommitBatch());
        EXPECT_EQ(PlayerPrefs::GetInt("last"), 3);
    }
}

// A settings file we cannot use is renamed, bytes untouched, and a fresh one
// takes its place so the game starts and saves.
TEST_F(PlayerPrefsTest, AnUnusableFileIsMovedAsideAndReplaced) {
    // spoil puts something unusable at the path it is given, and reason is a piece of the log line
    // that must explain why the store refused it.
    struct Case {
        const char* name;
        std::function<void(const fs::path&)> spoil;
        const char* reason;
    };
    const Case cases[] = {
        {"garbage", [](const fs::path& f) {
             WriteFile(f, std::string(3000, 'G') + "this is not a settings file");
             WriteFile(f.string() + "-wal", "leftover journal bytes");
             WriteFile(f.string() + "-journal", "leftover rollback bytes");
         }, "not a database"},
        {"newer layout", [](const fs::path& f) {
             // The table and its row are healthy. Only the version, 7 where the store writes 1,
             // makes the file unusable, so its data has to survive the move.
             RawSql(f, "CREATE TABLE prefs (key TEXT PRIMARY KEY, kind INTEGER, intValue INTEGER, textValue TEXT);"
                       "INSERT INTO prefs VALUES ('totalCoin', 0, 500, NULL); PRAGMA user_version = 7;");
         }, "newer version"},
        {"damaged page", [](const fs::path& f) {
             std::string rows;
             // 300 rows of 200 characters come to about 60000 bytes, well over the three 4096-byte
             // blocks needed below.
             for (int i = 0; i < 300; ++i)
                 rows += "INSERT INTO prefs VALUES ('k" + std::to_string(i) + "', 1, NULL, '" + std::string(200, 'v') + "');";
             RawSql(f, "BEGIN; CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, intValue INTEGER,"
                       " textValue TEXT) WITHOUT ROWID; PRAGMA user_version = 1;" + rows + "COMMIT;");
             std::string bytes = ReadFile(f);
             ASSERT_GT(bytes.size(), 3u * 4096);
             // Bytes 4096 to 12287 are overwritten and the first block stays whole. The header and
             // version therefore still read well, and the damage shows only when the content is
             // checked.
             for (size_t i = 4096; i < 3 * 4096; ++i) bytes[i] = char(0xFF);
             WriteFile(f, bytes);
         }, "integrity"},
        {"a folder", [](const fs::path& f) { fs::create_directories(f / "inside"); }, "unreadable"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PlayerPrefs::Close();
        fs::remove_all(dir);
        fs::create_directories(dir);
        c.spoil(File());
        const bool wasFolder = fs::is_directory(File());
        // Read before Open, because by the time Open returns the file has a new name and a fresh
        // one stands in its place.
        const std::string before = wasFolder ? "" : ReadFile(File());
        Log::ClearErrors();

        EXPECT_TRUE(PlayerPrefs::Open(dir.string()));
        EXPECT_TRUE(ErrorLogged(c.reason)) << (Log::Errors().empty() ? "no error" : Log::Errors().back());
        EXPECT_TRUE(ErrorLogged("moved aside"));
        EXPECT_FALSE(PlayerPrefs::HasKey("totalCoin")) << "the fresh store starts empty";
        PlayerPrefs::SetInt("totalCoin", 22000);

        const auto moved = BrokenCopies(dir);
        // Must stop the test when it fails, since moved[0] is used below.
        ASSERT_EQ(moved.size(), 1u);
        if (wasFolder) {
            EXPECT_TRUE(fs::is_directory(moved[0] / "inside"));
        } else {
            EXPECT_EQ(ReadFile(moved[0]), before) << "the moved file keeps its bytes";
        }
        if (std::string(c.name) == "garbage") {
            EXPECT_EQ(ReadFile(moved[0].string() + "-wal"), "leftover journal bytes") << "the journal moves with it";
            EXPECT_EQ(ReadFile(moved[0].string() + "-journal"), "leftover rollback bytes");
            EXPECT_FALSE(fs::exists(File().string() + "-journal")) << "no journal is left for the fresh file";
        }
        if (std::string(c.name) == "newer layout") {
            EXPECT_EQ(RawPragma(moved[0], "user_version"), "7") << "the moved copy still opens for a newer game";
        }

        // A second start must find nothing to complain about: the replacement is an ordinary
        // settings file, and the move happens once.
        PlayerPrefs::Close();
        Log::ClearErrors();
        ASSERT_TRUE(PlayerPrefs::Open(dir.string()));
        EXPECT_EQ(PlayerPrefs::GetInt("totalCoin"), 22000) << "the fresh store keeps what it saved";
        EXPECT_TRUE(Log::Errors().empty());
    }
}

// A game killed in the middle of a write in rollback-journal mode (a first
// run before the file is switched to WAL, or a file another program wrote)
// leaves a hot journal beside a half-written file. SQLite rolls it back on a
// writable connection; that is recovery, not damage.
TEST_F(PlayerPrefsTest, AHotRollbackJournalIsRolledBackNotMovedAside) {
    ASSERT_TRUE(PlayerPrefs::Open(dir.string()));
    PlayerPrefs::SetInt("totalCoin", 40);
    PlayerPrefs::Close();
    // Leaving WAL mode needs the file to itself, which is why the store was closed first. The mode
    // is stored in the file, so later connections use a rollback journal as well.
    RawSql(File(), "PRAGMA journal_mode=DELETE");
    ASSERT_EQ(RawPragma(File(), "journal_mode"), "delete");

    // Snapshot the folder in the middle of a big write whose pages already
    // spilled into the file: exactly what a kill at that moment leaves.
    const fs::path killed = dir / "killed";
    fs::create_directories(killed);
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(File().c_str(), &db), SQLITE_OK);
    // With a cache of two pages, the 400 rows of 300 characters do not fit in memory, so SQLite
    // writes changed pages into the file before any commit and keeps the old ones in the journal.
    std::string sql = "PRAGMA cache_size=2; BEGIN; UPDATE prefs SET intValue = 7 WHERE key = 'totalCoin';";
    for (int i = 0; i < 400; ++i)
        sql += "INSERT INTO prefs VALUES ('pad" + std::to_string(i) + "', 1, NULL, '" + std::string(300, 'x') + "');";
    ASSERT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    ASSERT_TRUE(fs::exists(File().string() + "-journal"));
    // Both copies are taken before the ROLLBACK below, which restores the file and ends the
    // journal. SQLite finds a journal by name, so the copy must be called settings.db-journal.
    fs::copy_file(File(), killed / "settings.db");
    fs::copy_file(File().string() + "-journal", killed / "settings.db-journal");
    sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(db);

    Log::ClearErrors();
    EXPECT_TRUE(PlayerPrefs::Open(killed.string()));
    EXPECT_TRUE(Log::Errors().empty()) << Log::Errors().front();
    EXPECT_TRUE(BrokenCopies(killed).empty()) << "a recoverable file is never moved aside";
    // 40 is the last committed value; 7 would mean that the half-finished update was taken as
    // real.
    EXPECT_EQ(PlayerPrefs::GetInt("totalCoin"), 40);
    EXPECT_FALSE(PlayerPrefs::HasKey("pad0")) << "the unfinished write is rolled back";
    PlayerPrefs::SetInt("totalCoin", 41);
    PlayerPrefs::Close();
    EXPECT_EQ(RawPragma(killed / "settings.db", "journal_mode"), "wal") << "the file goes on in WAL mode";
}

// What the log says about the data folder must be true: every case below
// logs one line that says what was done, keeps what can be read and never
// claims a move that did not happen.
TEST_F(PlayerPrefsTest, AFolderThatCannotBeWrittenOrSearchedIsReportedTruthfully) {
    ASSERT_TRUE(PlayerPrefs::Open(dir.string()));
    PlayerPrefs::SetInt("totalCoin", 40);
    PlayerPrefs::Close();
    const std::string saved = ReadFile(File());
    fs::permissions(dir, fs::perms::all);  // a plain user can read the parent's listing

    // Read-only folder and file: SQLite can still read it, so the game plays
    // from a copy in memory and says that nothing will be saved.
    fs::permissions(File(), fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    // Without write permission on the folder its entries can be listed and opened, but no journal
    // or WAL file can be created beside the database.
    fs::permissions(dir, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                             fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
    EXPECT_EQ(AsPlainUser([&]() -> std::string {
        Log::ClearErrors();
        // Open reports whether progress will be kept, not whether it could be read: it returns
        // false here although the next line still finds 40.
        if (PlayerPrefs::Open(dir.string())) return "a read-only folder cannot keep progress";
        if (PlayerPrefs::GetInt("totalCoin") != 40) return "progress hidden: " + AllErrors();
        if (!ErrorLogged("cannot be written") || !ErrorLogged("will not be saved") || ErrorLogged("moved aside"))
            return "wrong report: " + AllErrors();
        // Goes into the memory copy only. The comparison after the child has ended shows that the
        // file did not change.
        PlayerPrefs::SetInt("totalCoin", 41);
        if (PlayerPrefs::GetInt("totalCoin") != 41) return "the game cannot play on";
        PlayerPrefs::Close();
        return "";
    }), "");
    EXPECT_EQ(ReadFile(File()), saved) << "the file is left exactly as it was";

    // A folder that cannot be searched: nothing can be said about the file,
    // and nothing may be claimed.
    fs::permissions(dir, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    EXPECT_EQ(AsPlainUser([&]() -> std::string {
        Log::ClearErrors();
        if (PlayerPrefs::Open(dir.string())) return "an unsearchable folder opened";
        if (ErrorLogged("moved aside") || !ErrorLogged("cannot be searched")) return "wrong report: " + AllErrors();
        return "";
    }), "");
    // Given back before the parent looks inside; without root it could not reach the file either.
    fs::permissions(dir, fs::perms::owner_all);
    EXPECT_EQ(ReadFile(File()), saved);
    EXPECT_TRUE(BrokenCopies(dir).empty());

    // A zero-length file holds nothing: it is used, and the log says why the
    // game starts from the initial values.
    fs::permissions(File(), fs::perms::owner_read | fs::perms::owner_write);
    WriteFile(File(), "");
    Log::ClearErrors();
    EXPECT_TRUE(PlayerPrefs::Open(dir.string()));
    EXPECT_TRUE(ErrorLogged("empty file")) << AllErrors();
    // Exactly one line: an empty file is reported once and not also as damaged or moved.
    EXPECT_EQ(Log::Errors().size(), 1u) << AllErrors();
    EXPECT_TRUE(BrokenCopies(dir).empty());
}

// A killed save in a folder that has since become read-only: the hot journal
// cannot be rolled back in place, but a recovered copy still plays.
TEST_F(PlayerPrefsTest, AHotJournalInAReadOnlyFolderStillLoads) {
    ASSERT_TRUE(PlayerPrefs::Open(dir.string()));
    PlayerPrefs::SetInt("totalCoin", 40);
    PlayerPrefs::Close();
    RawSql(File(), "PRAGMA journal_mode=DELETE");
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(File().c_str(), &db), SQLITE_OK);
    // A small cache and many long rows again push uncommitted pages into the file, so the copy
    // taken below is useless without its journal.
    std::string sql = "PRAGMA cache_size=2; BEGIN; UPDATE prefs SET intValue = 7 WHERE key = 'totalCoin';";
    for (int i = 0; i < 400; ++i)
        sql += "INSERT INTO prefs VALUES ('pad" + std::to_string(i) + "', 1, NULL, '" + std::string(300, 'x') + "');";
    ASSERT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
    const fs::path killed = dir / "killed";
    fs::create_directories(killed);
    fs::copy_file(File(), killed / "settings.db");
    fs::copy_file(File().string() + "-journal", killed / "settings.db-journal");
    sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    const std::string journal = ReadFile(killed / "settings.db-journal");
    // The other user has to pass through the parent folder to reach killed, which alone loses its
    // write permission.
    fs::permissions(dir, fs::perms::all);
    fs::permissions(killed, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::others_read |
                                fs::perms::others_exec);

    EXPECT_EQ(AsPlainUser([&]() -> std::string {
        Log::ClearErrors();
        // The result is not checked here; the recovered value, the absent pad0 and the log lines
        // decide.
        PlayerPrefs::Open(killed.string());
        if (PlayerPrefs::GetInt("totalCoin") != 40 || PlayerPrefs::HasKey("pad0")) return "not recovered: " + AllErrors();
        if (!ErrorLogged("cannot be written") || ErrorLogged("moved aside")) return "wrong report: " + AllErrors();
        PlayerPrefs::Close();
        return "";
    }), "");
    // Write permission comes back so that TearDown can delete the folder.
    fs::permissions(killed, fs::perms::owner_all);
    EXPECT_EQ(ReadFile(killed / "settings.db-journal"), journal) << "the journal stays for a writable start";
}

// A folder name that looks like an SQLite URI is a folder, not connection
// options.
TEST_F(PlayerPrefsTest, AFolderNamedLikeAUriIsTakenAsAPath) {
    fs::create_directories(dir);
    const fs::path before = fs::current_path();
    // The name has to reach Open exactly as written, beginning with file:, so it is given relative
    // to the working folder instead of behind an absolute path.
    fs::current_path(dir);
    const std::string name = "file:progress?mode=memory&cache=shared";
    // Kept for later instead of asserted at once, so that the working folder is put back before
    // any check can end the test.
    const bool opened = PlayerPrefs::Open(name);
    PlayerPrefs::SetInt("totalCoin", 40);
    PlayerPrefs::Close();
    fs::current_path(before);
    EXPECT_TRUE(opened) << AllErrors();
    EXPECT_TRUE(fs::exists(dir / name / "settings.db"));
    // The full path does not begin with file:, so it can only be read as a path. Had the first
    // Open taken mode=memory as an option, the 40 would be gone by now.
    ASSERT_TRUE(PlayerPrefs::Open((dir / name).string()));
    EXPECT_EQ(PlayerPrefs::GetInt("totalCoin"), 40) << "the progress went into the folder of that name";
}

TEST_F(PlayerPrefsTest, TwoBreakagesKeepTwoCopies) {
    fs::create_directories(dir);
    for (const char* bytes : {"first broken file", "second broken file"}) {
        PlayerPrefs::Close();
        // Clears away the fresh database of the round before, with its side files, so that they do
        // not mix with the next broken file. In the first round there is nothing to remove, which
        // fs::remove accepts.
        fs::remove(File());
        fs::remove(File().string() + "-wal");
        fs::remove(File().string() + "-shm");
        WriteFile(File(), std::string(2048, '#') + bytes);
        EXPECT_TRUE(PlayerPrefs::Open(dir.string()));
    }
    const auto moved = BrokenCopies(dir);
    ASSERT_EQ(moved.size(), 2u);
    std::vector<std::string> contents{ReadFile(moved[0]), ReadFile(moved[1])};
    // The order of a folder listing is not defined, so the contents are sorted before they are
    // compared.
    std::sort(contents.begin(), contents.end());
    EXPECT_EQ(contents[0], std::string(2048, '#') + "first broken file");
    EXPECT_EQ(contents[1], std::string(2048, '#') + "second broken file");
}

TEST_F(PlayerPrefsTest, AFolderThatCannotBeMadeFallsBackToMemory) {
    fs::create_directories(dir);
    // A plain file stands where a folder is needed, so making the folder fails even for root and
    // this test needs no change of user.
    WriteFile(dir / "plain-file", "x");
    EXPECT_FALSE(PlayerPrefs::Open((dir / "plain-file" / "sub").string()));
    EXPECT_TRUE(ErrorLogged("cannot make the folder"));
    EXPECT_FALSE(PlayerPrefs::IsOpen());
    EXPECT_EQ(PlayerPrefs::Path(), "");
    PlayerPrefs::SetInt("still", 1);
    EXPECT_EQ(PlayerPrefs::GetInt("still"), 1) << "the game still runs on memory";
    EXPECT_EQ(ReadFile(dir / "plain-file"), "x");
}

TEST_F(PlayerPrefsTest, AFileThatCannotBeMovedIsLeftAloneAndMemoryIsUsed) {
    if (::geteuid() == 0) GTEST_SKIP() << "root ignores folder permissions";
    fs::create_directories(dir);
    WriteFile(File(), std::string(2048, 'G'));
    // Renaming a file needs write permission on its folder, not on the file, so taking it from the
    // folder is what stops the move.
    fs::permissions(dir, fs::perms::owner_read | fs::perms::owner_exec);
    EXPECT_FALSE(PlayerPrefs::Open(dir.string()));
    // Restored before the remaining checks, so that the file can be read and TearDown can clean up
    // whatever they find.
    fs::permissions(dir, fs::perms::owner_all);
    EXPECT_TRUE(ErrorLogged("could not be moved aside"));
    EXPECT_FALSE(PlayerPrefs::IsOpen());
    EXPECT_EQ(ReadFile(File()), std::string(2048, 'G'));
    PlayerPrefs::SetInt("still", 1);
    EXPECT_EQ(PlayerPrefs::GetInt("still"), 1);
}

// The game is killed at arbitrary moments while it saves. Every save writes
// 32 keys holding one generation number; after each kill, the reopened store
// must hold a single generation, never a mixture, and never an older one than
// what was already committed.
TEST_F(PlayerPrefsTest, AKilledSaveLeavesOneWholeGeneration) {
    constexpr int kKeys = 32;
    auto keyName = [](int i) { return "key" + std::to_string(i); };
    auto isText = [](int i) { return i % 8 == 0; };  // four long texts, as the real save has
    auto textFor = [](int gen) { return "gen=" + std::to_string(gen) + ";" + std::string(400, 'p'); };

    // Kill moments, in microseconds after the writer reported its first
    // commit. They only spread the kills over the save loop; nothing below
    // depends on how long anything took.
    const int killAfterUs[] = {0, 50, 200, 500, 1000, 2000, 3500, 5000, 8000, 13000, 21000, 34000};
    int committed = 0;
    for (int delay : killAfterUs) {
        SCOPED_TRACE("kill after " + std::to_string(delay) + " us");
        // Closed before the fork, because an SQLite connection must not be carried into a child
        // process. Each side opens its own afterwards.
        PlayerPrefs::Close();
        int ready[2];
        ASSERT_EQ(::pipe(ready), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(ready[0]);
            if (!PlayerPrefs::Open(dir.string())) ::_exit(3);
            // Key 1 is one of the int keys, so it holds the bare generation number. The writer
            // goes on from the last committed one, or from 0 on the first round.
            int gen = PlayerPrefs::GetInt(keyName(1), 0);
            for (bool told = false;; told = true) {
                ++gen;
                PlayerPrefs::BeginBatch();
                for (int i = 0; i < kKeys; ++i) {
                    if (isText(i)) PlayerPrefs::SetString(keyName(i), textFor(gen));
                    else PlayerPrefs::SetInt(keyName(i), gen);
                }
                if (!PlayerPrefs::CommitBatch()) ::_exit(4);
                // Sent after the commit has returned, so the number in the pipe is a generation
                // that is already stored. It is sent once; later rounds of the loop only save.
                if (!told && ::write(ready[1], &gen, sizeof gen) != sizeof gen) ::_exit(5);
            }
        }
        ::close(ready[1]);
        int firstGen = 0;
        // Waits until the first commit is reported. If the child ends earlier, the read returns 0
        // because the parent has closed its own write end, and the test stops instead of hanging.
        ASSERT_EQ(::read(ready[0], &firstGen, sizeof firstGen), ssize_t(sizeof firstGen)) << "the writer never saved";
        ::close(ready[0]);
        if (delay > 0) ::usleep(delay);
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        // The writer loops until it is killed, so an exit of its own is a failure: 3 is a failed
        // open, 4 a failed commit and 5 a failed report.
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
            << "the writer stopped by itself with status " << status;

        Log::ClearErrors();
        ASSERT_TRUE(PlayerPrefs::Open(dir.string()));
        EXPECT_TRUE(Log::Errors().empty()) << Log::Errors().front();
        EXPECT_TRUE(BrokenCopies(dir).empty()) << "a killed save never looks broken";
        const int gen = PlayerPrefs::GetInt(keyName(1), -1);
        // Not an equality, because the writer may have committed further generations between its
        // report and the kill.
        EXPECT_GE(gen, firstGen);
        // Every round saves at least once on top of what the round before left: after a store at
        // generation 12, this one must show 13 or more.
        EXPECT_GE(gen, committed + 1);
        for (int i = 0; i < kKeys; ++i) {
            // Every key is compared with the generation read from key 1, so a single key from
            // another save shows as a mixture.
            if (isText(i)) EXPECT_EQ(PlayerPrefs::GetString(keyName(i)), textFor(gen)) << keyName(i);
            else EXPECT_EQ(PlayerPrefs::GetInt(keyName(i), -1), gen) << keyName(i);
        }
        committed = gen;
    }
}

}  // namespace
