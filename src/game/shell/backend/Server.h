#pragma once

#include "engine/core/Scope.h"
#include "engine/core/Task.h"
#include "framework/container/Service.h"

#include <memory>
#include <string>

namespace Corvana::Vessra
{
class AuthBinding;

namespace Api
{
class UserAttributes;
class VessraApiContext;
}
}

namespace App
{

class AdService;
class AnalyticsService;

/// Owns the connection to the backend. It connects as soon as it may, never gives up, and after each login brings the
/// player's data and all that depends on it up to date. Nothing waits for it: the game plays on the device's values.
class Server final : public Corvana::Framework::Service, public Corvana::Framework::IDisposable
{
public:
    using Context = Corvana::Vessra::Api::VessraApiContext;
    using Attributes = Corvana::Vessra::Api::UserAttributes;

    static void Describe(Corvana::Framework::Descriptor<Server>& type);

    Server(AdService& adService, AnalyticsService& analyticsService);
    ~Server() override;

    /// Null after `Dispose`.
    Context* Vessra() const { return mVessraContext.get(); }
    /// The context of the game's server, or null while there is none.
    static Context* TryGetVessraContext();

    /// Null until the account's values have arrived. To write to it sooner could overwrite what it holds.
    Attributes* Account() const { return mAccount; }

    void InstantLoadTables();
    void Dispose() override;

private:
    Engine::Task<> StartServer();
    Engine::Task<> WatchForLostAnswers();

    void OnConnectionSucceeded();
    void OnConnectionFailed(bool willRestore);
    void OnLoginSucceeded();
    void AuthOnAccountBindingCollision(Corvana::Vessra::AuthBinding& binding, const std::string& username);

    void OnUserDataUpdated(const std::string& errorCode, Attributes& attributes);
    void OnDataUpdated();
    void SetDaysFromStart();

    AdService& mAdService;
    AnalyticsService& mAnalyticsService;
    std::shared_ptr<Context> mVessraContext;
    Attributes* mAccount = nullptr;
    bool mTablesLoadingStarted = false;
    bool mFirstUpdate = true;
    Engine::Scope mReconnect;
    Engine::Scope mScope;
};

}
