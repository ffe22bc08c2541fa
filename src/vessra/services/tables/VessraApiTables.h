#pragma once

#include "engine/core/CompletionSource.h"
#include "engine/core/Scope.h"
#include "engine/core/Task.h"
#include "vessra/services/tables/TablesLoader.h"
#include "vessra/services/tables/VessraTable.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Corvana::Vessra::Api
{

/// The game-data tables of one backend context, and the one load of them that runs at a time. It needs
/// `VessraServices`. Main thread only.
class VessraApiTables
{
public:
    virtual ~VessraApiTables() = default;

    /// `name` is also the name of the table's files. A table that is registered already keeps its first name.
    template <typename TItem>
    VessraTable<TItem>& RegisterTable(const std::shared_ptr<VessraTable<TItem>>& table, std::string name)
    {
        Register(table, std::move(name));
        return *table;
    }

    /// The first registered table with this row type, or null.
    template <typename TItem>
    VessraTable<TItem>* GetTable() const
    {
        for (const auto& table : _tables)
            if (auto* typed = dynamic_cast<VessraTable<TItem>*>(table.get()))
                return typed;
        return nullptr;
    }

    bool Loaded() const;

    /// Starts a load unless all tables are loaded or one is running; `restart` starts a new one in any case. The task
    /// ends when the load does, whether or not that succeeded. It only watches: dropping it does not stop the load.
    Engine::Task<> Load(bool restart = false);

private:
    void Register(std::shared_ptr<VessraTableBase> table, std::string name);
    Engine::Task<> RunLoad();

    std::vector<std::shared_ptr<VessraTableBase>> _tables;
    TablesLoader _loader;
    std::optional<Engine::CompletionSource<>> _loading;
    Engine::Scope _scope;
};

}
