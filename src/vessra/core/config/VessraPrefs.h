#pragma once

#include <string>
#include <string_view>

namespace Corvana::Vessra
{

/// The keys under which a backend context stores its values.
class VessraPrefs
{
public:
    static constexpr std::string_view PREFIX = "com.corvana.vessra.";

    /// The prefix, the context's id unless that is 0, and `value`.
    static std::string GetPrefixedString(int contextID, std::string_view value);

    static std::string GetWebSocketUrlIndex(int contextID) { return GetPrefixedString(contextID, "WebSocketUrlIndex"); }
    static std::string GetUdpUrlIndex(int contextID) { return GetPrefixedString(contextID, "UdpUrlIndex"); }
    static std::string GetHttpUrlIndex(int contextID) { return GetPrefixedString(contextID, "HttpUrlIndex"); }
    static std::string GetLoginUserID(int contextID) { return GetPrefixedString(contextID, "LoginUserID"); }

    /// The login name and the password belong in the protected store, not in the preferences.
    static std::string GetAuthUID(int contextID) { return GetPrefixedString(contextID, "AuthUID"); }
    static std::string GetAuthKey(int contextID) { return GetPrefixedString(contextID, "AuthKey"); }

    /// To be followed by a provider's id.
    static std::string GetAuthBindDone(int contextID) { return GetPrefixedString(contextID, "AuthBinded_"); }
};

}
