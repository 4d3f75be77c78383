#pragma once
#include <cstdint>
#include <optional>
#include <string>

// The stored settings: named keys holding either a 32-bit integer or a text,
// kept in one SQLite table in the player's data folder.
//
// Every write outside a batch is its own transaction; a batch (BeginBatch ..
// CommitBatch) is one transaction, so a save of many keys lands whole or not
// at all, even when the game is killed half way. A database that cannot be
// read is moved aside (never deleted) and a fresh one takes its place, so the
// game still starts and still saves. Before Open, and when no file can be used
// at all, the settings live in memory only.
class PlayerPrefs {
public:
    static constexpr int SchemaVersion = 1;

    // Opens directory + "/settings.db", creating the folder when needed. False
    // (with the reason logged) when progress cannot be kept in a file: the
    // settings then live in memory, or in a read-only file that still loads.
    static bool Open(const std::string& directory);
    // Closes the file; an unfinished batch is dropped. Later calls run in memory.
    static void Close();
    // True while a settings file opened by Open is in use.
    static bool IsOpen();
    // The settings file in use; empty while running in memory.
    static std::string Path();

    static bool HasKey(const std::string& key);
    // A key holding text reads as defaultValue, and so does an integer outside
    // the 32-bit range that another program may have written.
    static int GetInt(const std::string& key, int defaultValue = 0);
    // A key holding an integer reads as defaultValue.
    static std::string GetString(const std::string& key, const std::string& defaultValue = "");
    // How a stored integer reads, for a loader that must say what it found
    // rather than fall back in silence.
    enum class IntStatus {
        Missing,     // no such key
        Ok,          // value holds it
        Text,        // the key holds text; *raw gets it
        NotANumber,  // an integer key without a whole number in it; *raw describes it
        OutOfRange,  // a whole number beyond 32 bits; value holds it saturated, *raw the number
    };
    static IntStatus ReadInt(const std::string& key, int& value, std::string* raw = nullptr);
    static void SetInt(const std::string& key, int value);
    static void SetString(const std::string& key, const std::string& value);
    static void DeleteKey(const std::string& key);

    // Everything written until the matching CommitBatch is one transaction.
    // Batches may nest; only the outermost commit writes.
    static void BeginBatch();
    // False (and logged) when the batch could not be written; then none of it
    // was. Once a write inside the batch fails, the rest of the batch is
    // dropped rather than written piecemeal.
    static bool CommitBatch();

    // Grows with every committed write (a single write or a whole batch), so
    // a host whose files need an explicit flush can tell that one is due.
    static uint64_t Revision();

    // For the console: the decimal text of an integer, or the text itself;
    // nullopt when the key is absent.
    static std::optional<std::string> RawValue(const std::string& key);
};
