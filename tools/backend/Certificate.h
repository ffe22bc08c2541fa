#pragma once

#include <filesystem>
#include <string>

namespace Backend
{

/// The backend's TLS identity: a certificate for one IP address, signed by an authority that is made for the purpose.
/// The authority's key is thrown away at once, so a client that trusts it trusts nothing else by it.
struct Certificate
{
    /// The authority's certificate, for clients to trust.
    std::filesystem::path authorityFile;
    /// The server's certificate and private key.
    std::filesystem::path serverFile;

    /// The one kept in `folder`, which is made first if there is none.
    static Certificate In(const std::filesystem::path& folder, const std::string& address);
};

}
