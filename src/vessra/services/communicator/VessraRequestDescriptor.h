#pragma once

#include "vessra/core/message/VessraValue.h"

#include <string>
#include <utility>

namespace Corvana::Vessra
{

/// A kind of request whose duplicates may share one reply.
struct VessraRequestDescriptor
{
    VessraRequestDescriptor(const char* messageType) : MessageType(messageType) {}
    VessraRequestDescriptor(std::string messageType, VessraObjectPtr data = nullptr)
        : MessageType(std::move(messageType)), Data(std::move(data))
    {
    }

    static VessraRequestDescriptor FromMessageType(std::string messageType) { return {std::move(messageType)}; }

    std::string MessageType;
    /// The entries that a request's data must hold; null when any data will do.
    VessraObjectPtr Data;
};

}
