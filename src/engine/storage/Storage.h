#pragma once

#include <filesystem>

namespace Engine
{

/// Makes `folder` the data folder and opens the preferences and the protected store in it. False if the preferences
/// cannot be saved there. Throws `std::filesystem::filesystem_error` when the folder cannot be made.
bool OpenStorage(const std::filesystem::path& folder);

/// Saves the preferences and lets go of their file.
void CloseStorage();

}
