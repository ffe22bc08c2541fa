#pragma once

namespace Corvana::Vessra
{
class VessraConfig;
}

namespace Corvana::Framework
{

class Config;

namespace VessraConfigExtention
{

/// Hands the connection keys and the project's live or development identity from the application's configuration to
/// the backend client's. Call it once the configuration has its local copy.
void InitializeVessraConfig(const Config& config, Vessra::VessraConfig& vessraConfig);

}

}
