#pragma once

#include "engine/core/Errors.h"
#include "engine/core/Event.h"
#include "engine/core/Scope.h"
#include "vessra/core/client/SafeEventRaiser.h"
#include "vessra/services/auth/CredentialStore.h"
#include "vessra/services/auth/bindings/AuthBinding.h"

#include <concepts>
#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

namespace Corvana::Vessra
{

class VessraAnalyticsTracker;
class VessraCommunicator;
class VessraConfig;

/// Logs the player in on every new connection: with the stored credentials, or by registering when there are none or
/// the backend rejects them. It also owns the bindings that lead back to the account. Main thread only.
class AuthSubsystem
{
public:
    /// The communicator must outlive it.
    AuthSubsystem(VessraCommunicator& communicator, std::shared_ptr<VessraConfig> config);
    virtual ~AuthSubsystem() = default;

    Engine::Event<> LoginSucceeded;
    /// Requests that a handler makes travel in one batch with the login or registration.
    Engine::Event<> LoginRequested;
    /// The binding's identity belongs to the account of the named user.
    Engine::Event<AuthBinding&, const std::string&> AccountBindingCollision;

    /// Every successful login turns it on again.
    bool AutoLogin() const { return _autoLogin; }
    void SetAutoLogin(bool on) { _autoLogin = on; }

    /// Whether an identity of another account is moved to this one, in place of `AccountBindingCollision`.
    bool AutomaticallyBindCollisions() const { return _automaticallyBindCollisions; }
    void SetAutomaticallyBindCollisions(bool on) { _automaticallyBindCollisions = on; }

    bool UseDefaultBindings() const { return _useDefaultBindings; }
    void SetUseDefaultBindings(bool use) { _useDefaultBindings = use; }

    /// Whether this connection made a new account.
    bool JustRegistered() const { return _justRegistered; }
    const std::string& UserName() const { return _userName; }

    /// Remembered across restarts; 0 before the first login.
    int UserID();
    void SetUserID(int id);

    /// One login attempt, if connected and not logged in.
    void Authorize();

    /// Takes over the credentials of the account that `token` was issued for. They apply from the next login.
    void ClaimRestoreToken(const std::string& token, std::function<void(bool)> callback);

    /// Switches to the account that the binding's identity leads to. `destroyContext` may destroy this object.
    void ReloginTo(AuthBinding& binding, std::function<void()> destroyContext, std::function<void()> startContext);

    void BindAll();
    void ClearAllBindings();
    void OnAccountBindingCollision(AuthBinding& binding, const std::string& userName);

    /// The first binding of exactly this class or, with `tryBaseClasses`, else one derived from it. May be null.
    template <std::derived_from<AuthBinding> T>
    T* FindBinding(bool tryBaseClasses = true) const
    {
        T* derived = nullptr;
        for (const auto& binding : _bindings)
        {
            T* candidate = dynamic_cast<T*>(binding.get());
            if (candidate && typeid(*candidate) == typeid(T))
                return candidate;
            if (!derived)
                derived = candidate;
        }
        return tryBaseClasses ? derived : nullptr;
    }

    /// The new binding is not added to the list.
    template <std::derived_from<AuthBinding> T>
    std::unique_ptr<T> CreateBinding()
    {
        if constexpr (std::constructible_from<T, VessraCommunicator&, AuthSubsystem&, std::shared_ptr<VessraConfig>>)
            return std::make_unique<T>(_communicator, *this, _config);
        else
            throw Engine::ArgumentException("Unsupported contructor");
    }

    template <std::derived_from<AuthBinding> T>
    T* GetBinding(bool create = true)
    {
        T* found = FindBinding<T>(true);
        return found || !create ? found : &AddBinding<T>();
    }

protected:
    /// Runs before every login attempt.
    virtual void InitDefaultBindings() {}
    /// Finds the player's identities and ends in `RequestRegisterAndLogin`. A new connection cancels it.
    virtual Engine::Task<> RegisterAndLogin() = 0;

    void RequestRegisterAndLogin(VessraListPtr providers);

    template <std::derived_from<AuthBinding> T>
    T& AddBinding()
    {
        return static_cast<T&>(*_bindings.emplace_back(CreateBinding<T>()));
    }

    VessraCommunicator& _communicator;
    const std::shared_ptr<VessraConfig> _config;
    std::vector<std::unique_ptr<AuthBinding>> _bindings;

private:
    static constexpr int MAX_LOGIN_RETRIES = 4;

    void OnConnectionSucceeded();
    void OnMessageReceived(const std::string& messageType, const std::string& errorCode, const VessraObjectPtr& data,
                           int requestId);
    void OnLogin(const std::string& errorCode, const VessraObject& data);
    void OnLoginSucceeded(const VessraObject& data);
    void OnRegistered(const std::string& errorCode, const VessraObject& reply);

    bool LoginWithInternalAuthData();
    void StartRegistration();
    VessraObjectPtr MakeAuthData(std::initializer_list<VessraObject::Entry> entries) const;
    void RunAuthRequest(const std::function<void()>& request);
    Engine::Task<> DelayedAuthorize();
    void Disconnect();

    void StartBindings();
    void MarkBound(const std::string& provider);

    VessraAnalyticsTracker& _analytics;
    const std::shared_ptr<Framework::ILogger> _logger;
    const SafeEventRaiser _safeEventRaiser;
    CredentialStore _credentials;

    bool _autoLogin = true;
    bool _automaticallyBindCollisions = false;
    bool _useDefaultBindings = true;
    bool _justRegistered = false;
    bool _registering = false;
    int _loginAttempt = 0;
    int _userID = 0;
    std::string _userName;

    /// Holds the subscription to messages, from a connection's opening until its login is settled.
    Engine::Scope _awaitingLogin;
    Engine::Scope _registration;
    Engine::Scope _scope;
};

}
