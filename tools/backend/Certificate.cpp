/*
 * Makes and keeps the pair of PEM files the backend needs for TLS. Issue builds and signs one
 * certificate, first for an authority that signs itself and then for a server signed by that
 * authority, and Save writes the results. Any OpenSSL step that fails ends in an exception.
 */
#include "backend/Certificate.h"

#include "engine/core/Bytes.h"
#include "engine/storage/Files.h"

#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include <memory>
#include <stdexcept>
#include <vector>

namespace Backend
{
namespace
{

// Ties an OpenSSL object to the function that frees it, so an exception from Require leaks
// nothing.
template <typename T>
using Owned = std::unique_ptr<T, void (*)(T*)>;
using Extensions = std::vector<std::pair<int, std::string>>;

constexpr long DAY = 24 * 60 * 60;

void Require(bool succeeded)
{
    if (!succeeded)
        throw std::runtime_error("The TLS certificate could not be made");
}

// Either member may be null after construction, since OpenSSL reports failure that way; Issue
// checks both before use.
struct Identity
{
    Owned<EVP_PKEY> key{EVP_EC_gen("P-256"), EVP_PKEY_free};
    Owned<X509> certificate{X509_new(), X509_free};
};

/// Without an issuer the identity signs itself.
Identity Issue(const std::string& name, const Extensions& extensions, const Identity* issuer)
{
    Identity identity;
    Require(identity.key && identity.certificate);
    const Identity& signer = issuer ? *issuer : identity;
    X509* certificate = identity.certificate.get();

    // The chain stops at the first call that fails. The subject is set before the issuer because a
    // self-signed certificate copies its own subject. The serials 1 and 2 differ because both
    // certificates carry the same issuer name. Validity starts a day in the past, which tolerates
    // a client clock that runs slightly behind.
    Require(X509_set_version(certificate, X509_VERSION_3) &&
            ASN1_INTEGER_set(X509_get_serialNumber(certificate), issuer ? 2 : 1) &&
            X509_gmtime_adj(X509_getm_notBefore(certificate), -DAY) &&
            X509_gmtime_adj(X509_getm_notAfter(certificate), 3650 * DAY) &&
            X509_set_pubkey(certificate, identity.key.get()) &&
            X509_NAME_add_entry_by_txt(X509_get_subject_name(certificate), "CN", MBSTRING_ASC,
                                       Engine::AsBytes(name).data(), static_cast<int>(name.size()), -1, 0) &&
            X509_set_issuer_name(certificate, X509_get_subject_name(signer.certificate.get())));

    X509V3_CTX context{};
    // Gives the extension texts their issuer and subject: "hash" is computed from the subject's
    // public key, and "keyid" is copied from the issuer's key identifier, so both must already be
    // in place.
    X509V3_set_ctx(&context, signer.certificate.get(), certificate, nullptr, nullptr, 0);
    for (const auto& [id, value] : extensions)
    {
        const Owned<X509_EXTENSION> extension{X509V3_EXT_conf_nid(nullptr, &context, id, value.c_str()),
                                              X509_EXTENSION_free};
        // X509_add_ext stores a copy, so the local extension is still ours to free.
        Require(extension && X509_add_ext(certificate, extension.get(), -1));
    }
    // Signing comes last because the signature covers every field and extension set above.
    Require(X509_sign(certificate, signer.key.get(), EVP_sha256()) > 0);
    return identity;
}

void Save(const std::filesystem::path& file, const X509& certificate, const EVP_PKEY* key)
{
    const Owned<BIO> text{BIO_new(BIO_s_mem()), BIO_free_all};
    Require(text && PEM_write_bio_X509(text.get(), &certificate));
    Require(!key || PEM_write_bio_PrivateKey(text.get(), key, nullptr, nullptr, 0, nullptr, nullptr));
    char* start = nullptr;
    // The pointer leads into the BIO's own buffer, so `text` must live until the file is written.
    const auto size = static_cast<std::size_t>(BIO_get_mem_data(text.get(), &start));
    if (!Engine::WriteFileWhole(file, {start, size}))
        throw std::runtime_error(file.string() + " cannot be written");
}

}

Certificate Certificate::In(const std::filesystem::path& folder, const std::string& address)
{
    const Certificate files{std::filesystem::absolute(folder / "authority.pem"), folder / "server.pem"};
    // Both files are needed. If one is missing the pair is made anew, as the authority's key was
    // not kept to sign another server certificate. `address` matters only when the pair is made.
    if (Engine::FileExists(files.authorityFile) && Engine::FileExists(files.serverFile))
        return files;

    const Identity authority = Issue("local-backend authority",
                                     {{NID_basic_constraints, "critical,CA:TRUE"},
                                      {NID_key_usage, "critical,keyCertSign"},
                                      {NID_subject_key_identifier, "hash"}},
                                     nullptr);
    const Identity server = Issue("local-backend",
                                  {{NID_subject_alt_name, "IP:" + address},
                                   {NID_ext_key_usage, "serverAuth"},
                                   {NID_authority_key_identifier, "keyid"}},
                                  &authority);
    Save(files.authorityFile, *authority.certificate, nullptr);
    Save(files.serverFile, *server.certificate, server.key.get());
    return files;
}

}
