/*
 * Gathers the backend modules into one service object and hands them out by reference. Each module
 * is constructed with a reference to the service, in declaration order, so moving a member changes
 * behaviour and not just layout. Chat, clan and proxy start with default modules that can be
 * replaced afterwards; the others are fixed for the service's lifetime.
 */
#pragma once

#include "vessra/api/modules/VessraApiModuleAck.h"
#include "vessra/api/modules/VessraApiModuleAction.h"
#include "vessra/api/modules/VessraApiModuleBadge.h"
#include "vessra/api/modules/VessraApiModuleBadgeV2.h"
#include "vessra/api/modules/VessraApiModuleChat.h"
#include "vessra/api/modules/VessraApiModuleClan.h"
#include "vessra/api/modules/VessraApiModuleGraph.h"
#include "vessra/api/modules/VessraApiModuleLeaderboard.h"
#include "vessra/api/modules/VessraApiModuleLogic.h"
#include "vessra/api/modules/VessraApiModuleMatchmaking.h"
#include "vessra/api/modules/VessraApiModuleProxy.h"
#include "vessra/api/modules/VessraApiModuleRoom.h"
#include "vessra/api/modules/VessraApiModuleUserAttr.h"
#include "vessra/api/modules/VessraApiModuleVars.h"
#include "vessra/services/modules/AbstractVessraApiService.h"

#include <memory>
#include <utility>

namespace Corvana::Vessra::Api
{

/// The game's backend API: one module for each feature. Modules hear messages in the order in which they stand here.
class VessraApiService final : public AbstractVessraApiService
{
public:
    // The base is ready before the modules are built, but the constructor's body, which registers
    // the mergeable request types, runs only after them.
    VessraApiService(VessraCommunicator& communicator, AuthSubsystem& auth);

    VessraApiModuleAction& Action() { return _action; }
    VessraApiModuleBadge& Badge() { return _badge; }
    VessraApiModuleBadgeV2& BadgeV2() { return _badgeV2; }
    VessraApiModuleLogic& Logic() { return _logic; }
    VessraApiModuleMatchmaking& Matchmaking() { return _matchmaking; }
    VessraApiModuleUserAttr& UserAttr() { return _userAttr; }
    VessraApiModuleVars& Vars() { return _vars; }
    VessraApiModuleRoom& Room() { return _room; }
    VessraApiModuleLeaderboard& Leaderboard() { return _leaderboard; }
    VessraApiModuleAck& Ack() { return _ack; }
    VessraApiModuleGraph& Graph() { return _graph; }
    // The reference dangles once SetChat replaces the module, so fetch it anew instead of keeping
    // it; the same goes for Clan and Proxy.
    VessraApiModuleChat& Chat() { return *_chat; }
    VessraApiModuleClan& Clan() { return *_clan; }
    VessraApiModuleProxy& Proxy() { return *_proxy; }

    // `module` must not be null, since Chat() dereferences it without a test. The old module is
    // destroyed here, when the new one already exists.
    void SetChat(std::unique_ptr<VessraApiModuleChat> module) { _chat = std::move(module); }
    void SetClan(std::unique_ptr<VessraApiModuleClan> module) { _clan = std::move(module); }
    void SetProxy(std::unique_ptr<VessraApiModuleProxy> module) { _proxy = std::move(module); }

private:
    void InitMergeableRequestTypes();

    // Receives the service while it is still being built: a module's constructor may use the base
    // part, but not the modules declared below it.
    VessraApiModuleAction _action{*this};
    VessraApiModuleBadge _badge{*this};
    VessraApiModuleBadgeV2 _badgeV2{*this};
    VessraApiModuleLogic _logic{*this};
    VessraApiModuleMatchmaking _matchmaking{*this};
    VessraApiModuleUserAttr _userAttr{*this};
    VessraApiModuleVars _vars{*this};
    VessraApiModuleRoom _room{*this};
    VessraApiModuleLeaderboard _leaderboard{*this};
    VessraApiModuleAck _ack{*this};
    VessraApiModuleGraph _graph{*this};
    // Held by pointer, unlike the modules above, so that another one can take its place.
    std::unique_ptr<VessraApiModuleChat> _chat = std::make_unique<VessraApiModuleChat>(*this);
    std::unique_ptr<VessraApiModuleClan> _clan = std::make_unique<VessraApiModuleClan>(*this);
    std::unique_ptr<VessraApiModuleProxy> _proxy = std::make_unique<VessraApiModuleProxy>(*this);
};

}
