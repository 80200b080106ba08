/*
 * Saved values are kept in a single SQLite table, one row per key. Loading first tries to take the
 * file for writing; if that fails, it reports a file in use, moves a damaged one away and begins
 * again, or settles for reading. SQLite failures travel as SaveError, whose code decides between
 * these ways. writable_ tells whether the open connection may write, and a later write tries to
 * reopen the file if it may not.
 */
#include "host/store/save_file.h"

#include <fmt/core.h>
#include <sqlite3.h>

#include "host/problem.h"

namespace host {
namespace {

namespace fs = std::filesystem;

// Row and done are normal results of a step. The mask reduces an extended code to its primary one,
// so 517 becomes 5, SQLITE_BUSY, and callers can compare codes directly.
int check(sqlite3* database, int result) {
    if (result != SQLITE_OK && result != SQLITE_ROW && result != SQLITE_DONE)
        throw SaveError(result & 0xff, sqlite3_errmsg(database));
    return result;
}

class Statement {
public:
    Statement(sqlite3* database, const char* sql) : database_(database) {
        check(database, sqlite3_prepare_v2(database, sql, -1, &statement_, nullptr));
    }
    Statement(const Statement&) = delete;
    ~Statement() { sqlite3_finalize(statement_); }

    void bind(int index, int value) { sqlite3_bind_int(statement_, index, value); }
    // SQLite stores a NaN as NULL, which value() then reads back as an empty string.
    void bind(int index, float value) { sqlite3_bind_double(statement_, index, value); }
    // SQLITE_STATIC means that the text is not copied: the string must outlive the statement's
    // last step, so never bind a temporary.
    void bind(int index, const std::string& value) {
        sqlite3_bind_text(statement_, index, value.data(), static_cast<int>(value.size()), SQLITE_STATIC);
    }

    bool next_row() { return check(database_, sqlite3_step(statement_)) == SQLITE_ROW; }

    std::string text(int column) const {
        const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement_, column));
        return bytes ? std::string(bytes, sqlite3_column_bytes(statement_, column)) : std::string{};
    }

    // The value column has no declared type, so each row keeps the type it was bound with: 2.0f
    // comes back as a float, not as an int.
    SavedValue value(int column) const {
        switch (sqlite3_column_type(statement_, column)) {
            case SQLITE_INTEGER:
                return sqlite3_column_int(statement_, column);
            case SQLITE_FLOAT:
                return static_cast<float>(sqlite3_column_double(statement_, column));
            default:
                return text(column);
        }
    }

private:
    sqlite3* database_;
    sqlite3_stmt* statement_ = nullptr;
};

// SQLITE_ERROR counts too, because a readable database whose saved table lacks our columns fails
// with it.
bool means_damage(const SaveError& error) {
    return error.code == SQLITE_NOTADB || error.code == SQLITE_CORRUPT || error.code == SQLITE_ERROR;
}

// Every byte is escaped, so a question mark, hash or percent sign in the path cannot be taken for
// URI syntax: "a?" becomes "%61%3f".
std::string as_uri(const fs::path& path) {
    std::string uri = "file:";
    for (const unsigned char byte : fs::absolute(path).string())
        uri += fmt::format("%{:02x}", byte);
    return uri;
}

}  // namespace

void SaveFile::Closer::operator()(sqlite3* database) const {
    sqlite3_close(database);
}

void SaveFile::execute(const char* sql) {
    check(database_.get(), sqlite3_exec(database_.get(), sql, nullptr, nullptr, nullptr));
}

void SaveFile::open(const std::string& name, int flags) {
    // The old connection goes first, since its exclusive lock would shut out the new one.
    database_.reset();
    writable_ = false;
    sqlite3* opened = nullptr;
    const int result = sqlite3_open_v2(name.c_str(), &opened, flags | SQLITE_OPEN_URI, nullptr);
    // SQLite usually returns a handle even when opening fails. It is owned before the check, so it
    // gets closed when the check throws.
    database_.reset(opened);
    check(opened, result);
}

void SaveFile::open_for_writing() {
    std::error_code ignored;  // opening fails below if the folder could not be made
    fs::create_directories(path_.parent_path(), ignored);
    open(as_uri(path_), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    // The exclusive lock, taken by the first transaction and never given back, keeps a second app out.
    execute(
        "PRAGMA locking_mode = EXCLUSIVE; PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;"
        "BEGIN EXCLUSIVE;"
        "CREATE TABLE IF NOT EXISTS saved (key TEXT PRIMARY KEY, value) WITHOUT ROWID;"
        "COMMIT");
    writable_ = true;
}

SavedValues SaveFile::read_all() {
    SavedValues values;
    Statement rows{database_.get(), "SELECT key, value FROM saved"};
    while (rows.next_row())
        values.emplace(rows.text(0), rows.value(1));
    return values;
}

SavedValues SaveFile::read_without_writing() {
    // Only the first way sees commits still in the log; only the second needs no file beside ours.
    for (const char* way : {"?mode=ro", "?immutable=1"}) {
        try {
            open(as_uri(path_) + way, SQLITE_OPEN_READONLY);
            return read_all();
        } catch (const SaveError&) {
            database_.reset();
        }
    }
    // With neither way open the app runs on empty values, and the file is left as it was.
    return {};
}

SavedValues SaveFile::load() {
    try {
        open_for_writing();
        return read_all();
    } catch (const SaveError& error) {
        if (error.code == SQLITE_BUSY)
            throw std::runtime_error(path_.string() + " is in use by another copy of the app");
        if (!means_damage(error)) {
            log(fmt::format("cannot write {}: {}", path_.string(), error.what()));
            return read_without_writing();
        }
    }
    // The path is free after this, so the second try creates a new file. If the rename fails it
    // throws, which keeps load from calling itself forever.
    set_aside();
    return load();
}

void SaveFile::set_aside() {
    database_.reset();
    std::string aside;
    // The empty name forces a first pass. If ".damaged-1" exists, the next one tried is
    // ".damaged-2".
    for (int number = 1; aside.empty() || fs::exists(aside); ++number)
        aside = fmt::format("{}.damaged-{}", path_.string(), number);
    fs::rename(path_, aside);
    std::error_code no_log;
    // The log may hold commits that belong to the damaged file, and must not be left beside the
    // new one. Often there is none, so an error is ignored.
    fs::rename(path_.string() + "-wal", aside + "-wal", no_log);
    log(fmt::format("{} is damaged: it was kept as {}, and the app starts afresh", path_.string(), aside));
}

void SaveFile::write(const SavedValues& values, const std::set<std::string, std::less<>>& changed) {
    if (changed.empty())
        return;
    if (!writable_)
        open_for_writing();
    try {
        execute("BEGIN");
        for (const std::string& key : changed) {
            // A changed key that is no longer among the values was removed, so its row is deleted.
            const auto found = values.find(key);
            const bool kept = found != values.end();
            Statement change{database_.get(),
                             kept ? "REPLACE INTO saved VALUES (?, ?)" : "DELETE FROM saved WHERE key = ?"};
            change.bind(1, key);
            if (kept)
                std::visit([&](const auto& value) { change.bind(2, value); }, found->second);
            change.next_row();
        }
        execute("COMMIT");
    } catch (const SaveError&) {
        // Called directly rather than through execute, so that a failing rollback cannot replace
        // the error being rethrown.
        sqlite3_exec(database_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

// With synchronous at NORMAL, a commit in the log may not have reached the disk yet; the
// checkpoint syncs it and copies it into the database.
void SaveFile::sync() {
    if (writable_)
        execute("PRAGMA wal_checkpoint(FULL)");
}

}  // namespace host
