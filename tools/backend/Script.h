#pragma once

#include "backend/Messages.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Backend
{

/// For a rule that is never used up.
inline constexpr int ALWAYS = -1;

/// Answers that a test puts in place of the backend's own. The oldest rule that fits is used, a given number of times.
template <typename Answer>
class Rules
{
public:
    void Add(std::string pattern, Answer answer, int times)
    {
        _rules.push_back({std::move(pattern), std::move(answer), times});
    }

    template <typename Fits>
    std::optional<Answer> Use(Fits fits)
    {
        for (Rule& rule : _rules)
        {
            if (rule.times == 0 || !fits(rule.pattern))
                continue;
            if (rule.times != ALWAYS)
                --rule.times;
            return rule.answer;
        }
        return std::nullopt;
    }

private:
    struct Rule
    {
        std::string pattern;
        Answer answer;
        int times;
    };

    std::vector<Rule> _rules;
};

/// Gives the reply to a request, or nothing to leave it unanswered. It runs on the backend's thread.
using Responder = std::function<std::optional<Reply>(const Request&)>;

/// How a wire treats new connections.
enum class Fault
{
    None,
    /// They are turned away at once.
    Refuse,
    /// KCP and HTTPS get no answer. A WebSocket opens, but is never read, so not even its pings are answered.
    Mute,
    /// KCP only: what the client sends is acknowledged, but no message is answered, not even the handshake.
    AcknowledgeOnly,
};

/// All the ways in which a test has told the backend to depart from its own behaviour.
struct Script
{
    Rules<Responder> replies;
    Rules<WebReply> webReplies;
    std::map<Wire, Fault> faults;
};

}
