/*
 * Reads a chat line and its details from a message, and writes them back, by the keys in `Fields`;
 * a number or flag missing there becomes 0 or false.
 */
#pragma once

#include "vessra/api/records/ApiRecord.h"

#include <tuple>

namespace Corvana::Vessra::Api
{

struct ChatMessage : ApiRecord<ChatMessage>
{
    OptionalText info;
    OptionalText line;
    int ts = 0;
    bool isSystem = false;

    ChatMessage(const VessraObjectPtr& data = nullptr) { ReadFrom(data); }
    static constexpr auto Fields()
    {
        return std::tuple{Field("info", &ChatMessage::info), Field("line", &ChatMessage::line),
                          Field("ts", &ChatMessage::ts), Field("isSystem", &ChatMessage::isSystem)};
    }
};

}
