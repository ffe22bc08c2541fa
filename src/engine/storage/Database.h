#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct sqlite3;

namespace Engine
{

struct DatabaseException : std::runtime_error
{
    DatabaseException(const std::string& message, bool isDamage) : std::runtime_error(message), damaged(isDamage) {}

    /// The file itself is at fault, rather than the disk or the statement.
    bool damaged;
};

/// An SQLite file whose commits survive a kill. For one process and one thread at a time. Failures throw
/// `DatabaseException`.
class Database
{
public:
    using Value = std::variant<std::monostate, std::int64_t, double, std::string>;
    using Row = std::vector<Value>;

    explicit Database(const std::filesystem::path& file);

    /// Runs one statement with `parameters` bound to its question marks.
    std::vector<Row> Execute(std::string_view sql, std::initializer_list<Value> parameters = {});

    /// Keeps all that `work` did, or, if it throws, none of it.
    void Transaction(const std::function<void()>& work);

    /// Folds the write-ahead log into the file as far as the disk allows, so that the file alone holds everything.
    void Checkpoint() noexcept;

private:
    void Check(int status) const;

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> _connection;
};

}
