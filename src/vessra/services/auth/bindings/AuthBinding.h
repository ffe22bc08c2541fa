#pragma once

#include "engine/core/Scope.h"
#include "framework/util/logging/ILogger.h"
#include "vessra/core/message/VessraObject.h"
#include "vessra/services/auth/CredentialStore.h"
#include "vessra/services/auth/fetchers/AuthIdFetcher.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Corvana::Vessra
{

class AuthSubsystem;
class VessraCommunicator;
class VessraConfig;

/// Ties one outside identity of the player to the backend account, so that the account can be found again from it.
/// After the first login it fetches the id, asks whether the backend knows it, and binds it if it is free.
class AuthBinding
{
public:
    using BindResultCallback = std::function<void(AuthBinding& binding, const std::string& errorCode)>;
    using CheckAuthExistsCallback =
        std::function<void(AuthBinding& binding, bool exists, bool isMe, const std::string& userName)>;

    /// `className` is the category of its log lines. `fetcher` may be null.
    AuthBinding(std::string_view className, std::string providerId, std::unique_ptr<AuthIdFetcher> fetcher,
                VessraCommunicator& communicator, AuthSubsystem& auth, std::shared_ptr<VessraConfig> config);
    virtual ~AuthBinding() = default;

    const std::string& ProviderId() const { return _providerId; }
    AuthIdFetcher* Fetcher() const { return _fetcher.get(); }

    /// The identity's id as far as it is known; empty for none.
    std::string GetUserId() const;
    const std::string& GetClientKey() const;

    /// Whether the identity is bound to the current account. Remembered across restarts.
    bool IsBindDone();
    void SetBindDoneFlag(bool done);
    std::string BindDonePrefsKey() const;

    /// Only the first call has an effect.
    void Start();

    /// Moves the identity to the current account. Without credentials or an id it ends without calling back.
    void Bind(BindResultCallback callback = {});
    void DisposeCallback() { _bindResultCallback = nullptr; }

    /// When logged in, these go on to bind a free id, or to report one that another account holds.
    void CheckAuthExists(CheckAuthExistsCallback callback);
    virtual void CheckAuthExists(const std::string& userId, CheckAuthExistsCallback callback);

    /// Replaces the stored credentials by those of the account that holds the identity.
    void ResetAuth(std::function<void(const std::string& errorCode)> callback);

protected:
    /// The provider's proof that the identity is the player's. A secret: never log it.
    virtual std::string GetAuthToken() const { return {}; }
    virtual void FillExtraParameters(VessraObject&) const {}
    virtual void OnBindResponse(const std::string& errorCode, const VessraObject& data);
    virtual void InvokeBindResultCallback(const std::string& errorCode);

private:
    void OnIdFetched(const std::string& uid);
    void OnCheckAuthExistsResponse(const std::string& errorCode, const VessraObject& data,
                                   const CheckAuthExistsCallback& callback);
    VessraObjectPtr MakeData(const std::string& userId) const;
    void Send(std::string messageType, VessraObjectPtr data,
              std::function<void(const std::string&, const VessraObject&)> onReply);

    const std::string _providerId;
    const std::unique_ptr<AuthIdFetcher> _fetcher;
    VessraCommunicator& _communicator;
    AuthSubsystem& _authSubsystem;
    const std::shared_ptr<VessraConfig> _config;
    const std::shared_ptr<Framework::ILogger> _logger;
    CredentialStore _credentials;

    std::optional<bool> _isBindDone;
    BindResultCallback _bindResultCallback;
    bool _started = false;
    Engine::Scope _scope;
};

}
