#include "sdk/local/StateFile.h"

#include "engine/core/Console.h"
#include "engine/storage/Files.h"

namespace Sdk::Local
{

Engine::Json StateFile::Load() const
{
    const auto text = _path.empty() ? std::nullopt : Engine::ReadFile(_path);
    auto state = text ? Engine::ParseJson(*text) : std::nullopt;
    return state && state->is_object() ? std::move(*state) : Engine::Json::object();
}

bool StateFile::Save(const Engine::Json& state) const
{
    if (_path.empty() || Engine::WriteFileWhole(_path, Engine::ToJsonText(state)))
        return true;
    Engine::Console::Warning("[StateFile] Cannot write " + _path.string());
    return false;
}

}
