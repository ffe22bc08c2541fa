/*
 * Wraps one SQLite connection that writes through a write-ahead log. `Execute` prepares, binds and
 * steps a statement and collects its rows; the set-up in the constructor and `Transaction` are
 * built on it. `Check` turns SQLite's status codes into exceptions.
 */
#include "engine/storage/Database.h"

#include <sqlite3.h>

namespace Engine
{

namespace
{

int Bind(sqlite3_stmt* statement, int index, const Database::Value& value)
{
    if (const auto* integer = std::get_if<std::int64_t>(&value))
        return sqlite3_bind_int64(statement, index, *integer);
    if (const auto* real = std::get_if<double>(&value))
        return sqlite3_bind_double(statement, index, *real);
    // SQLite does not copy the text here. It stays valid because the parameters outlive the
    // statement in `Execute`.
    if (const auto* text = std::get_if<std::string>(&value))
        return sqlite3_bind_text64(statement, index, text->data(), text->size(), SQLITE_STATIC, SQLITE_UTF8);
    return sqlite3_bind_null(statement, index);
}

Database::Value Column(sqlite3_stmt* statement, int index)
{
    switch (sqlite3_column_type(statement, index))
    {
    case SQLITE_NULL: return {};
    case SQLITE_INTEGER: return std::int64_t{sqlite3_column_int64(statement, index)};
    case SQLITE_FLOAT: return sqlite3_column_double(statement, index);
    // Text and blobs both arrive as raw bytes. The length comes from SQLite, so zero bytes inside
    // are kept.
    default:
        const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement, index));
        return std::string(bytes, bytes + sqlite3_column_bytes(statement, index));
    }
}

}

Database::Database(const std::filesystem::path& file) : _connection(nullptr, sqlite3_close_v2)
{
    sqlite3* connection = nullptr;
    const int status = sqlite3_open(file.c_str(), &connection);
    // SQLite usually gives a connection even when opening fails. Owning it before the check lets
    // `Check` read its message and the throw close it.
    _connection.reset(connection);
    Check(status);

    // Closing must not fold the log into the file: if the file is damaged, both are kept as they were found.
    sqlite3_db_config(connection, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    // The log's index then lives in memory instead of a file, so the database can be read when the disk is full.
    Execute("PRAGMA locking_mode = EXCLUSIVE");
    // Has to follow the exclusive locking mode, which keeps the index in memory only if it is set
    // before the log is first used.
    Execute("PRAGMA journal_mode = WAL");
    // Commits are not synced one by one: a killed process loses nothing, but a power cut may undo
    // the latest ones.
    Execute("PRAGMA synchronous = NORMAL");
    // Counted in pages; with pages of 4096 bytes the log is folded in at about 800 KB.
    Execute("PRAGMA wal_autocheckpoint = 200");
}

std::vector<Database::Row> Database::Execute(std::string_view sql, std::initializer_list<Value> parameters)
{
    sqlite3_stmt* prepared = nullptr;
    Check(sqlite3_prepare_v2(_connection.get(), sql.data(), static_cast<int>(sql.size()), &prepared, nullptr));
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> statement(prepared, sqlite3_finalize);
    // SQLite numbers parameters from 1, but columns from 0.
    for (int index = 1; const Value& parameter : parameters)
        Check(Bind(prepared, index++, parameter));

    std::vector<Row> rows;
    int status = SQLITE_OK;
    while ((status = sqlite3_step(prepared)) == SQLITE_ROW)
    {
        Row& row = rows.emplace_back();
        for (int index = 0; index < sqlite3_column_count(prepared); ++index)
            row.push_back(Column(prepared, index));
    }
    Check(status);
    return rows;
}

void Database::Transaction(const std::function<void()>& work)
{
    // Takes the write lock at the start instead of at the first write. It stands outside the `try`
    // because a failed BEGIN leaves nothing of its own to roll back; a nested call throws here.
    Execute("BEGIN IMMEDIATE");
    try
    {
        work();
        Execute("COMMIT");
    }
    catch (...)
    {
        // After a full disk SQLite has often rolled back by itself, so this may fail harmlessly.
        sqlite3_exec(_connection.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        // The rollback bypasses `Execute`, so its failure cannot replace the exception passed on
        // here.
        throw;
    }
}

void Database::Checkpoint() noexcept
{
    sqlite3_wal_checkpoint_v2(_connection.get(), nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
}

void Database::Check(int status) const
{
    // SQLite's message belongs to the latest call on the connection, so a status has to be checked
    // before the next call.
    if (status != SQLITE_OK && status != SQLITE_DONE)
        throw DatabaseException(sqlite3_errmsg(_connection.get()), status == SQLITE_CORRUPT || status == SQLITE_NOTADB);
}

}
