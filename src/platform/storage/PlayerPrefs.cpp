#include "platform/storage/PlayerPrefs.h"

#include <sqlite3.h>

#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <limits>
#include <system_error>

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

bool Exists(const fs::path& p) {
    std::error_code ec;
    return fs::exists(fs::symlink_status(p, ec));
}

// How a settings file turned out when we tried to use it.
enum class Verdict {
    Usable,
    Broken,  // unreadable, damaged or from a newer game: move it aside
    InUse,   // locked by another copy of the game, or no memory: leave it be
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
// which may hold the player's latest saves.
Verdict Inspect(const std::string& path, std::string& why) {
    sqlite3* db = nullptr;
    Verdict v;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        why = ErrorText(db);
        v = VerdictFor(db);
    } else {
        long version = 0;
        v = CheckContents(db, why, version);
    }
    if (db) sqlite3_close_v2(db);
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
    if (readOnly) Log::Error("stored settings at " + s.path + " are read-only; progress will not be saved");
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
    if (Exists(path)) {
        if (const Verdict v = Inspect(path, why); v != Verdict::Usable) return v;
    }
    s.path = path;
    // A plain file name (no URI handling), so a folder name cannot smuggle in
    // connection options.
    const int rc = sqlite3_open_v2(path.c_str(), &s.db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    Verdict v;
    if (rc != SQLITE_OK) {
        why = ErrorText(s.db);
        v = VerdictFor(s.db);
    } else {
        v = Prepare(s, /*isFile=*/true, why);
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

// Renames the settings file with its -wal and -shm companions to
// settings.db.broken-<time>[-n], keeping them together so the moved copy still
// opens as it was. Nothing is deleted. False when the file could not be moved
// completely; then no fresh file may be made in its place, as SQLite would
// replay a leftover journal into it.
bool MoveAside(const std::string& path, std::string& movedTo) {
    const std::string base = path + ".broken-" + TimestampNow();
    movedTo = base;
    for (int n = 2; Exists(movedTo) || Exists(movedTo + "-wal") || Exists(movedTo + "-shm"); ++n)
        movedTo = base + "-" + std::to_string(n);
    std::error_code ec;
    if (Exists(path)) {
        fs::rename(path, movedTo, ec);
        if (ec) return false;
    }
    for (const char* suffix : {"-wal", "-shm"}) {
        if (!Exists(path + suffix)) continue;
        fs::rename(path + suffix, movedTo + suffix, ec);
        if (ec) return false;
    }
    return true;
}

struct Row {
    int kind = kKindInt;
    int64_t intValue = 0;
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
        row->intValue = sqlite3_column_int64(st, 1);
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

    const std::string path = (fs::path(directory) / kFileName).string();
    std::string why;
    Verdict v = OpenFile(s, path, why);
    if (v == Verdict::Usable) return sqlite3_db_readonly(s.db, "main") != 1;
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
    if (!row || row->kind != kKindInt) return defaultValue;
    if (row->intValue < std::numeric_limits<int>::min() || row->intValue > std::numeric_limits<int>::max())
        return defaultValue;
    return static_cast<int>(row->intValue);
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
