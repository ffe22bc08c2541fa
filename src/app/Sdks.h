#pragma once

#include <filesystem>

namespace App
{

/// Chooses the implementation of every outside service. This build has the local stand-ins, which keep their state in
/// `folder`; a phone build would name the real SDKs here. The stage must exist.
void InstallSdks(const std::filesystem::path& folder);

}
