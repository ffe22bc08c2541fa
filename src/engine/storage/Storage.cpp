/*
 * Opens both stores in one data folder, which must be set first because each asks `Folders` for
 * it.
 */
#include "engine/storage/Storage.h"

#include "engine/storage/Folders.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/ProtectedStore.h"

namespace Engine
{

bool OpenStorage(const std::filesystem::path& folder)
{
    Folders::SetData(folder);
    ProtectedStore::Open();
    return Preferences::Open(Folders::Persistent() / "preferences.db");
}

void CloseStorage()
{
    Preferences::Close();
}

}
