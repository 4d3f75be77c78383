#include "platform/storage/PlayerPrefs.h"

#include <sqlite3.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <limits>
#include <system_error>
#include <unistd.h>

#include "platform/core/Log.h"

namespace fs = std::filesystem;

namespace {

enum Kind : int { kKindInt = 0, kKindText = 1 };

constexpr const char* kFileName = "settings.db";
constexpr int kBusyTimeoutMs = 2000;

// The connection in use and its prepared statements. Keys and values only
// ever reach SQLite as bound parameters.
struct Store {
    sqlite3* db = nullptr;
    sqlite3_stmt* select = nullptr;
    sqlite3_stmt* upsert = nullptr;
    sqlite3_stmt* remove = nullptr;
    std::string path;       // empty while in memory
    bool fileOpen = false;  // a settings file from Open is in use
    bool memoryFailed = false;
    int batchDepth = 0;
    bool batchFailed = false;
    uint64_t revision = 0;  // committed writes so far
};

Store& S() {
    static Store store;
    return store;
}

std::string ErrorText(sqlite3* db) { return db ? sqlite3_errmsg(db) : "out of memory"; }

bool Exec(sqlite3* db, const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }

// The files SQLite keeps beside the settings file. Whatever is done to the
// file (moving it aside, copying it) is done to all of them together: a
// journal left without its file, or beside a fresh one, is deleted or replayed
// into the wrong data.
constexpr const char* kCompanions[] = {"-journal", "-wal", "-shm"};

// What looking at a path found. Unknown means the folder cannot be searched,
// so nothing may be assumed (or claimed) about the file.
enum class Presence { Absent, Present, Unknown };

Presence Look(const fs::path& p) {
    std::error_code ec;
    const fs::file_status st = fs::symlink_status(p, ec);
    if (st.type() == fs::file_type::not_found) return Presence::Absent;
    return ec ? Presence::Unknown : Presence::Present;
}

// Unknown counts as there: a name we cannot see must not be reused.
bool Exists(const fs::path& p) { return Look(p) != Presence::Absent; }

// How a settings file turned out when we tried to use it.
enum class Verdict {
    Usable,
    Broken,    // unreadable, damaged or from a newer game: move it aside
    InUse,     // locked by another copy of the game, or no memory: leave it be
    ReadOnly,  // readable, but it cannot be written where it is: play from a copy
};

Verdict VerdictFor(sqlite3* db) {
    const int code = db ? sqlite3_errcode(db) & 0xFF : SQLITE_NOMEM;
    if (code == SQLITE_BUSY || code == SQLITE_LOCKED || code == SQLITE_NOMEM) return Verdict::InUse;
    return Verdict::Broken;
}

// Runs a one-row pragma and hands back its first column as text.
bool PragmaText(sqlite3* db, const char* sql, std::string& out) {
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &st, nullptr) != SQLITE_OK) return false;
    const int rc = sqlite3_step(st);
    bool ok = rc == SQLITE_ROW || rc == SQLITE_DONE;
    out.clear();
    if (rc == SQLITE_ROW) {
        const unsigned char* text = sqlite3_column_text(st, 0);
        if (text) out = reinterpret_cast<const char*>(text);
    }
    sqlite3_finalize(st);
    return ok;
}

void FinalizeStatements(Store& s) {
    sqlite3_finalize(s.select);
    sqlite3_finalize(s.upsert);
    sqlite3_finalize(s.remove);
    s.select = s.upsert = s.remove = nullptr;
}

// Reads the layout version and runs the quick integrity check. `why` says
// what was wrong when the file is not usable.
Verdict CheckContents(sqlite3* db, std::string& why, long& version) {
    sqlite3_busy_timeout(db, kBusyTimeoutMs);
    std::string text;
    if (!PragmaText(db, "PRAGMA user_version", text)) {
        why = ErrorText(db);
        return VerdictFor(db);
    }
    version = std::strtol(text.c_str(), nullptr, 10);
    if (version > PlayerPrefs::SchemaVersion || version < 0) {
        why = version > 0 ? "written by a newer version of the game (layout " + text + ")"
                          : "unknown layout " + text;
        return Verdict::Broken;
    }
    if (!PragmaText(db, "PRAGMA quick_check", text)) {
        why = ErrorText(db);
        return VerdictFor(db);
    }
    if (text != "ok") {
        why = "failed its integrity check: " + text;
        return Verdict::Broken;
    }
    return Verdict::Usable;
}

// Looks at an existing file through a read-only connection first: closing a
// writable connection on a file SQLite cannot read deletes its -wal journal,
// which may hold the player's latest saves. `needsWrite` is set when SQLite
// refused only because reading the file means writing it first: a hot
// rollback journal left by a killed write, or a -wal index to rebuild.
Verdict Inspect(const std::string& path, std::string& why, bool& needsWrite) {
    sqlite3* db = nullptr;
    Verdict v;
    needsWrite = false;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        why = ErrorText(db);
        v = VerdictFor(db);
    } else {
        long version = 0;
        v = CheckContents(db, why, version);
    }
    if (v == Verdict::Broken) {
        const int code = db ? sqlite3_extended_errcode(db) & 0xFF : SQLITE_NOMEM;
        std::error_code ec;
        // CANTOPEN on a plain file: a read-only folder where SQLite cannot
        // make the -shm index it wants.
        needsWrite = code == SQLITE_READONLY || (code == SQLITE_CANTOPEN && fs::is_regular_file(path, ec));
    }
    if (db) sqlite3_close_v2(db);
    return v;
}

// Copies the file and its journals into a private temporary folder and lets
// SQLite recover and check the copy, so the player's own files are judged
// without being touched. With `memory`, the recovered contents are handed back
// as an in-memory database. InUse when no copy could be made.
Verdict RecoverCopy(const std::string& path, sqlite3** memory, std::string& why) {
    static int copies = 0;
    std::error_code ec;
    const fs::path tmp =
        fs::temp_directory_path(ec) / ("bladeguard-settings-" + std::to_string(::getpid()) + "-" + std::to_string(++copies));
    fs::remove_all(tmp, ec);
    fs::create_directories(tmp, ec);
    const fs::path copy = tmp / kFileName;
    bool copied = !ec && fs::copy_file(path, copy, fs::copy_options::overwrite_existing, ec) && !ec;
    // The -shm index is left out: it belongs to the live file, and SQLite
    // rebuilds it from the -wal journal.
    for (const char* suffix : {"-journal", "-wal"}) {
        if (copied && Look(path + suffix) == Presence::Present)
            copied = fs::copy_file(path + suffix, copy.string() + suffix, ec) && !ec;
    }
    Verdict v = Verdict::InUse;
    if (!copied) {
        why = "cannot copy it to look inside (" + ec.message() + ")";
    } else {
        sqlite3* db = nullptr;
        if (sqlite3_open_v2(copy.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
            why = ErrorText(db);
            v = VerdictFor(db);
        } else {
            long version = 0;
            v = CheckContents(db, why, version);
        }
        if (v == Verdict::Usable && memory) {
            *memory = nullptr;
            sqlite3* mem = nullptr;
            sqlite3_backup* b = nullptr;
            const bool ok = sqlite3_open_v2(":memory:", &mem, SQLITE_OPEN_READWRITE | SQLITE_OPEN_MEMORY, nullptr) ==
                                SQLITE_OK &&
                            (b = sqlite3_backup_init(mem, "main", db, "main")) != nullptr &&
                            sqlite3_backup_step(b, -1) == SQLITE_DONE;
            if (b) sqlite3_backup_finish(b);
            if (ok) {
                *memory = mem;
            } else {
                why = "cannot copy it into memory: " + ErrorText(mem);
                if (mem) sqlite3_close_v2(mem);
                v = Verdict::InUse;
            }
        }
        if (db) sqlite3_close_v2(db);
    }
    fs::remove_all(tmp, ec);
    return v;
}

// Checks an opened database, brings an empty one to the current layout and
// prepares the statements.
Verdict Prepare(Store& s, bool isFile, std::string& why) {
    sqlite3* db = s.db;
    sqlite3_extended_result_codes(db, 0);
    long version = 0;
    if (const Verdict v = CheckContents(db, why, version); v != Verdict::Usable) return v;
    std::string text;

    const bool readOnly = sqlite3_db_readonly(db, "main") == 1;
    if (isFile && !readOnly) {
        // WAL with full syncs: a commit is on disk when it returns, and a
        // crash mid-save leaves the last whole save.
        if (!PragmaText(db, "PRAGMA journal_mode=WAL", text)) {
            why = ErrorText(db);
            return VerdictFor(db);
        }
        if (text != "wal") Log::Debug("stored settings: WAL journal unavailable, using " + text);
        if (!Exec(db, "PRAGMA synchronous=FULL")) {
            why = ErrorText(db);
            return VerdictFor(db);
        }
    }
    if (version == 0 && !readOnly) {
        const bool made = Exec(db, "BEGIN IMMEDIATE") &&
                          Exec(db,
                               "CREATE TABLE IF NOT EXISTS prefs ("
                               " key TEXT PRIMARY KEY NOT NULL,"
                               " kind INTEGER NOT NULL CHECK (kind IN (0, 1)),"
                               " intValue INTEGER,"
                               " textValue TEXT"
                               ") WITHOUT ROWID") &&
                          Exec(db, "PRAGMA user_version = 1") && Exec(db, "COMMIT");
        if (!made) {
            why = ErrorText(db);
            const Verdict v = VerdictFor(db);
            if (!sqlite3_get_autocommit(db)) Exec(db, "ROLLBACK");
            return v;
        }
    }

    const bool prepared =
        sqlite3_prepare_v3(db, "SELECT kind, intValue, textValue FROM prefs WHERE key = ?1", -1,
                           SQLITE_PREPARE_PERSISTENT, &s.select, nullptr) == SQLITE_OK &&
        sqlite3_prepare_v3(db, "INSERT OR REPLACE INTO prefs (key, kind, intValue, textValue) VALUES (?1, ?2, ?3, ?4)",
                           -1, SQLITE_PREPARE_PERSISTENT, &s.upsert, nullptr) == SQLITE_OK &&
        sqlite3_prepare_v3(db, "DELETE FROM prefs WHERE key = ?1", -1, SQLITE_PREPARE_PERSISTENT, &s.remove,
                           nullptr) == SQLITE_OK;
    if (!prepared) {
        why = "unexpected table layout: " + ErrorText(db);
        const Verdict v = VerdictFor(db);
        FinalizeStatements(s);
        return v;
    }
    return Verdict::Usable;
}

void CloseConnection(Store& s) {
    FinalizeStatements(s);
    if (s.db) sqlite3_close_v2(s.db);
    s.db = nullptr;
    s.path.clear();
    s.fileOpen = false;
    s.batchDepth = 0;
    s.batchFailed = false;
}

Verdict OpenFile(Store& s, const std::string& path, std::string& why) {
    const bool existed = Exists(path);
    if (existed) {
        bool needsWrite = false;
        Verdict v = Inspect(path, why, needsWrite);
        // Recovery is not damage: judge a recovered copy instead.
        if (v == Verdict::Broken && needsWrite) v = RecoverCopy(path, nullptr, why);
        if (v != Verdict::Usable) return v;
    }
    s.path = path;
    // `path` is absolute, so it never reads as an SQLite URI and a folder name
    // cannot smuggle in connection options.
    const int rc = sqlite3_open_v2(path.c_str(), &s.db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    Verdict v;
    if (rc != SQLITE_OK) {
        why = ErrorText(s.db);
        v = VerdictFor(s.db);
    } else {
        v = Prepare(s, /*isFile=*/true, why);
        if (v == Verdict::Usable && sqlite3_db_readonly(s.db, "main") == 1) {
            why = "the file or its folder is read-only";
            v = Verdict::ReadOnly;
        }
    }
    // A file that read fine a moment ago but fails through a writable
    // connection could not be written where it is (a read-only folder keeps
    // SQLite from rolling back or indexing its journal).
    if (v == Verdict::Broken && existed) {
        const int code = s.db ? sqlite3_errcode(s.db) & 0xFF : SQLITE_NOMEM;
        if (code == SQLITE_READONLY || code == SQLITE_CANTOPEN || code == SQLITE_PERM) v = Verdict::ReadOnly;
    }
    if (v != Verdict::Usable) CloseConnection(s);
    else s.fileOpen = true;
    return v;
}


// Called with no connection open; leaves any batch bookkeeping alone, as the
// first write of a batch may be what brings the memory store up.
void OpenMemory(Store& s) {
    std::string why;
    if (sqlite3_open_v2(":memory:", &s.db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_MEMORY,
                        nullptr) != SQLITE_OK ||
        Prepare(s, /*isFile=*/false, why) != Verdict::Usable) {
        if (!s.memoryFailed) Log::Error("stored settings: no in-memory store either (" + ErrorText(s.db) + ")");
        s.memoryFailed = true;
        FinalizeStatements(s);
        if (s.db) sqlite3_close_v2(s.db);
        s.db = nullptr;
        return;
    }
    s.path.clear();
}

// Plays from an in-memory copy of a file that can be read but not written.
// False when even that failed (then the memory store starts empty).
bool OpenMemoryCopy(Store& s, const std::string& path, std::string& why) {
    sqlite3* mem = nullptr;
    if (RecoverCopy(path, &mem, why) == Verdict::Usable) {
        s.db = mem;
        if (Prepare(s, /*isFile=*/false, why) == Verdict::Usable) {
            s.path.clear();
            return true;
        }
        FinalizeStatements(s);
        sqlite3_close_v2(s.db);
        s.db = nullptr;
    }
    OpenMemory(s);
    return false;
}

// The store to use right now: the open file, or memory when none was opened.
sqlite3* Db() {
    Store& s = S();
    if (!s.db && !s.memoryFailed) OpenMemory(s);
    return s.db;
}

std::string TimestampNow() {
    const std::time_t t = std::time(nullptr);
    std::tm tm{};
    char buffer[32] = "unknown-time";
    if (localtime_r(&t, &tm)) std::strftime(buffer, sizeof buffer, "%Y%m%d-%H%M%S", &tm);
    return buffer;
}

// Renames the settings file with its journals to
// settings.db.broken-<time>[-n], keeping them together so the moved copy still
// opens as it was. Nothing is deleted. False when nothing was there to move or
// the file could not be moved completely; then no fresh file may be made in
// its place, as SQLite would replay a leftover journal into it.
bool MoveAside(const std::string& path, std::string& movedTo) {
    const std::string base = path + ".broken-" + TimestampNow();
    auto taken = [](const std::string& name) {
        if (Exists(name)) return true;
        for (const char* suffix : kCompanions)
            if (Exists(name + suffix)) return true;
        return false;
    };
    movedTo = base;
    for (int n = 2; taken(movedTo); ++n) movedTo = base + "-" + std::to_string(n);
    std::error_code ec;
    if (Look(path) != Presence::Present) return false;
    fs::rename(path, movedTo, ec);
    if (ec) return false;
    for (const char* suffix : kCompanions) {
        if (!Exists(path + suffix)) continue;
        fs::rename(path + suffix, movedTo + suffix, ec);
        if (ec) return false;
    }
    return true;
}

struct Row {
    int kind = kKindInt;
    int intType = SQLITE_INTEGER;  // what the intValue column really holds
    int64_t intValue = 0;
    double realValue = 0;
    std::string textValue;
};

std::optional<Row> ReadRow(const std::string& key) {
    if (!Db()) return std::nullopt;
    Store& s = S();
    sqlite3_stmt* st = s.select;
    sqlite3_bind_text(st, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    std::optional<Row> row;
    const int rc = sqlite3_step(st);
    if (rc == SQLITE_ROW) {
        row.emplace();
        row->kind = sqlite3_column_int(st, 0);
        row->intType = sqlite3_column_type(st, 1);
        row->intValue = sqlite3_column_int64(st, 1);
        row->realValue = sqlite3_column_double(st, 1);
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(st, 2));
        if (text) row->textValue.assign(text, static_cast<size_t>(sqlite3_column_bytes(st, 2)));
    } else if (rc != SQLITE_DONE) {
        Log::Error("stored settings: cannot read \"" + key + "\": " + ErrorText(s.db));
    }
    sqlite3_reset(st);
    sqlite3_clear_bindings(st);
    return row;
}

// Runs a bound write statement. Inside a batch that already failed the write
// is dropped: SQLite may have rolled the batch back, and carrying on would
// write the rest of it key by key.
void RunWrite(sqlite3_stmt* st, const std::string& key, const char* what) {
    Store& s = S();
    if (s.batchDepth > 0 && s.batchFailed) {
        sqlite3_reset(st);
        sqlite3_clear_bindings(st);
        return;
    }
    const int rc = sqlite3_step(st);
    if (rc != SQLITE_DONE) {
        Log::Error(std::string("stored settings: cannot ") + what + " \"" + key + "\": " + ErrorText(s.db));
        if (s.batchDepth > 0) s.batchFailed = true;
    } else if (s.batchDepth == 0) {
        ++s.revision;
    }
    sqlite3_reset(st);
    sqlite3_clear_bindings(st);
}

void Write(const std::string& key, Kind kind, int64_t intValue, const std::string* text) {
    Store& s = S();
    if (!Db()) {
        if (s.batchDepth > 0) s.batchFailed = true;
        return;
    }
    sqlite3_stmt* st = s.upsert;
    sqlite3_bind_text(st, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    sqlite3_bind_int(st, 2, kind);
    if (text) {
        sqlite3_bind_null(st, 3);
        sqlite3_bind_text(st, 4, text->data(), static_cast<int>(text->size()), SQLITE_TRANSIENT);
    } else {
        sqlite3_bind_int64(st, 3, intValue);
        sqlite3_bind_null(st, 4);
    }
    RunWrite(st, key, "write");
}

}  // namespace

bool PlayerPrefs::Open(const std::string& directory) {
    Close();
    Store& s = S();
    if (directory.empty()) {
        Log::Error("stored settings: no folder given; progress is kept in memory only");
        OpenMemory(s);
        return false;
    }
    std::error_code ec;
    fs::create_directories(directory, ec);
    if (!fs::is_directory(directory, ec)) {
        Log::Error("stored settings: cannot make the folder " + directory + "; progress is kept in memory only");
        OpenMemory(s);
        return false;
    }

    // Absolute, so a folder named like "file:...?mode=memory" stays a folder.
    const std::string path = (fs::absolute(fs::path(directory), ec) / kFileName).string();
    const Presence presence = ec ? Presence::Unknown : Look(path);
    if (presence == Presence::Unknown) {
        Log::Error("stored settings: the folder " + directory +
                   " cannot be searched; nothing was read or changed there, progress is kept in memory only");
        OpenMemory(s);
        return false;
    }
    const bool wasEmpty = presence == Presence::Present && fs::is_regular_file(path, ec) && fs::file_size(path, ec) == 0;
    std::string why;
    Verdict v = OpenFile(s, path, why);
    if (v == Verdict::Usable) {
        if (wasEmpty)
            Log::Error("stored settings at " + path + " were an empty file (nothing had been saved yet); starting from "
                       "the initial values");
        return true;
    }
    if (v == Verdict::ReadOnly) {
        if (OpenMemoryCopy(s, path, why)) {
            Log::Error("stored settings at " + path + " cannot be written (" + why +
                       "); playing from a copy in memory, so progress from now on will not be saved");
        } else {
            Log::Error("stored settings at " + path + " can neither be written nor read (" + why +
                       "); the file is left as it is and progress is kept in memory only");
        }
        return false;
    }
    if (v == Verdict::InUse) {
        Log::Error("stored settings at " + path + " cannot be used now (" + why +
                   "); progress is kept in memory only");
        OpenMemory(s);
        return false;
    }

    std::string movedTo;
    if (!MoveAside(path, movedTo)) {
        Log::Error("stored settings at " + path + " are unreadable (" + why + ") and could not be moved aside to " +
                   movedTo + "; progress is kept in memory only");
        OpenMemory(s);
        return false;
    }
    Log::Error("stored settings at " + path + " were unreadable (" + why + "); moved aside to " + movedTo +
               ", starting from the initial values");
    v = OpenFile(s, path, why);
    if (v == Verdict::Usable) return sqlite3_db_readonly(s.db, "main") != 1;
    Log::Error("stored settings: cannot make a fresh file at " + path + " (" + why +
               "); progress is kept in memory only");
    OpenMemory(s);
    return false;
}

void PlayerPrefs::Close() {
    Store& s = S();
    if (s.batchDepth > 0) {
        Log::Error("stored settings closed during an unfinished batch; its writes were dropped");
        if (s.db && !sqlite3_get_autocommit(s.db)) Exec(s.db, "ROLLBACK");
    }
    CloseConnection(s);
    s.memoryFailed = false;
}

bool PlayerPrefs::IsOpen() { return S().fileOpen; }

std::string PlayerPrefs::Path() { return S().path; }

bool PlayerPrefs::HasKey(const std::string& key) { return ReadRow(key).has_value(); }

int PlayerPrefs::GetInt(const std::string& key, int defaultValue) {
    auto row = ReadRow(key);
    if (!row || row->kind != kKindInt || row->intType != SQLITE_INTEGER) return defaultValue;
    if (row->intValue < std::numeric_limits<int>::min() || row->intValue > std::numeric_limits<int>::max())
        return defaultValue;
    return static_cast<int>(row->intValue);
}

PlayerPrefs::IntStatus PlayerPrefs::ReadInt(const std::string& key, int& value, std::string* raw) {
    auto row = ReadRow(key);
    if (!row) return IntStatus::Missing;
    if (row->kind != kKindInt) {
        if (raw) *raw = row->textValue;
        return IntStatus::Text;
    }
    if (row->intType != SQLITE_INTEGER) {
        if (raw) {
            *raw = row->intType == SQLITE_NULL    ? "no value"
                   : row->intType == SQLITE_FLOAT ? "the real number " + std::to_string(row->realValue)
                                                  : "a value of another type";
        }
        return IntStatus::NotANumber;
    }
    constexpr int64_t lo = std::numeric_limits<int>::min(), hi = std::numeric_limits<int>::max();
    value = static_cast<int>(std::clamp(row->intValue, lo, hi));
    if (row->intValue < lo || row->intValue > hi) {
        if (raw) *raw = std::to_string(row->intValue);
        return IntStatus::OutOfRange;
    }
    return IntStatus::Ok;
}

std::string PlayerPrefs::GetString(const std::string& key, const std::string& defaultValue) {
    auto row = ReadRow(key);
    if (!row || row->kind != kKindText) return defaultValue;
    return row->textValue;
}

void PlayerPrefs::SetInt(const std::string& key, int value) { Write(key, kKindInt, value, nullptr); }

void PlayerPrefs::SetString(const std::string& key, const std::string& value) { Write(key, kKindText, 0, &value); }

void PlayerPrefs::DeleteKey(const std::string& key) {
    Store& s = S();
    if (!Db()) {
        if (s.batchDepth > 0) s.batchFailed = true;
        return;
    }
    sqlite3_bind_text(s.remove, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    RunWrite(s.remove, key, "delete");
}

void PlayerPrefs::BeginBatch() {
    Store& s = S();
    if (s.batchDepth++ > 0) return;
    s.batchFailed = false;
    sqlite3* db = Db();  // may bring up the memory store; the batch count stays
    if (!db || !Exec(db, "BEGIN IMMEDIATE")) {
        Log::Error("stored settings: cannot start a batch: " + ErrorText(db));
        s.batchFailed = true;
    }
}

bool PlayerPrefs::CommitBatch() {
    Store& s = S();
    if (s.batchDepth == 0) {
        Log::Error("stored settings: CommitBatch without BeginBatch");
        return false;
    }
    if (--s.batchDepth > 0) return !s.batchFailed;

    sqlite3* db = s.db;
    const bool failed = s.batchFailed;
    s.batchFailed = false;
    if (!db) return false;  // already logged when the batch began
    if (!failed && Exec(db, "COMMIT")) {
        ++s.revision;
        return true;
    }
    if (!failed) Log::Error("stored settings: cannot commit a batch: " + ErrorText(db));
    else Log::Error("stored settings: a batch was dropped after a failed write");
    if (!sqlite3_get_autocommit(db)) Exec(db, "ROLLBACK");
    return false;
}

uint64_t PlayerPrefs::Revision() { return S().revision; }

std::optional<std::string> PlayerPrefs::RawValue(const std::string& key) {
    auto row = ReadRow(key);
    if (!row) return std::nullopt;
    if (row->kind == kKindInt) return std::to_string(row->intValue);
    return row->textValue;
}
