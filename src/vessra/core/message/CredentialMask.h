#pragma once

#include "vessra/core/message/VessraObject.h"

/// Keeps client keys, tokens, login names and passwords out of logs and analytics.
namespace Corvana::Vessra::CredentialMask
{

/// A deep copy of `record` with "***" in place of every credential, at any depth.
VessraObject Apply(const VessraObject& record);

}
