/*
 * Checks certificate verification against a real TLS server that is set up anew for each attempt:
 * a fresh key, a self-signed certificate, a listener on a free port and a thread that answers one
 * connection. The certificate also serves as its own authority file, so a case can choose
 * separately whether the client knows the authority and which address is certified.
 */
#include "engine/net/Http.h"
#include "engine/storage/BuildSettings.h"
#include "support/Environment.h"
#include "support/Stepping.h"
#include "support/TempFolder.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>

#include <csignal>
#include <thread>

namespace Engine
{
namespace
{

// Ties an OpenSSL object to its free function, so that it is released on every way out.
template <typename T, typename Free>
auto Own(T* pointer, Free free)
{
    return std::unique_ptr<T, Free>(pointer, free);
}

// A server's TLS identity for `address`, signed by itself. Its certificate is written to `file`.
auto SelfSignedContext(const std::string& address, const std::filesystem::path& file)
{
    const auto key = Own(EVP_EC_gen("P-256"), EVP_PKEY_free);
    const auto certificate = Own(X509_new(), X509_free);
    X509* x509 = certificate.get();
    X509_set_version(x509, X509_VERSION_3);
    // Valid from an hour ago to an hour ahead, which keeps the start from falling after the
    // client's present time.
    X509_gmtime_adj(X509_getm_notBefore(x509), -3600);
    X509_gmtime_adj(X509_getm_notAfter(x509), 3600);
    X509_NAME_add_entry_by_txt(X509_get_subject_name(x509), "CN", MBSTRING_ASC, AsBytes("test").data(), 4, -1, 0);
    X509_set_issuer_name(x509, X509_get_subject_name(x509));
    X509_set_pubkey(x509, key.get());
    // An address in a URL is matched against this extension and not against the common name, which
    // is just "test" here.
    const auto name = Own(X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, ("IP:" + address).c_str()),
                          X509_EXTENSION_free);
    X509_add_ext(x509, name.get(), -1);
    // The signature covers all that was set before, so any change to the certificate has to come
    // above this line.
    X509_sign(x509, key.get(), EVP_sha256());
    PEM_write_bio_X509(Own(BIO_new_file(file.c_str(), "w"), BIO_free).get(), x509);

    auto context = Own(SSL_CTX_new(TLS_server_method()), SSL_CTX_free);
    // The context takes references of its own to the certificate and the key, so both may be
    // released when this function returns.
    SSL_CTX_use_certificate(context.get(), x509);
    SSL_CTX_use_PrivateKey(context.get(), key.get());
    return context;
}

void AnswerOnce(SSL_CTX* context, int listener)
{
    constexpr std::string_view REPLY = "HTTP/1.1 204 No Content\r\nConnection: close\r\n\r\n";
    const auto ssl = Own(SSL_new(context), SSL_free);
    BIO* connection = BIO_new_socket(BIO_accept_ex(listener, nullptr, 0), BIO_CLOSE);
    // Hands the connection over to `ssl`, which frees it and, through BIO_CLOSE, closes the
    // socket. Freeing it here as well would release it twice.
    SSL_set_bio(ssl.get(), connection, connection);
    std::array<char, 4096> request;
    // A client that rejects the certificate breaks off, so the handshake or the read fails and no
    // reply is written.
    if (SSL_accept(ssl.get()) > 0 && SSL_read(ssl.get(), request.data(), request.size()) > 0)
        SSL_write(ssl.get(), REPLY.data(), REPLY.size());
}

// Whether a request gets through to a server on 127.0.0.1 that shows a certificate for `certifiedAddress`.
bool GetsThrough(const std::string& certifiedAddress, bool trusted)
{
    const Testing::TempFolder folder;
    const auto context = SelfSignedContext(certifiedAddress, folder / "ca.pem");
    const Testing::ScopedSettings authority({{"http", {{"extraCaFile", trusted ? (folder / "ca.pem").string() : ""}}}});

    const auto listener = Own(BIO_new_accept("127.0.0.1:0"), BIO_free);
    // The first call only binds and listens. The port is known from then on, and a client can
    // connect before the thread accepts.
    EXPECT_EQ(BIO_do_accept(listener.get()), 1);
    // Declared after the context and the listener, so its destructor joins the thread while both
    // still exist.
    const std::jthread server(AnswerOnce, context.get(), BIO_get_fd(listener.get(), nullptr));
    try
    {
        return Testing::Await(Http::Send({fmt::format("https://127.0.0.1:{}/", BIO_get_accept_port(listener.get()))}))
            .IsSuccess();
    }
    catch (const HttpError& error)
    {
        // Only a certificate error counts as a refusal; a connection that failed for another
        // reason must not pass for one.
        EXPECT_EQ(error.Why(), HttpError::Reason::Certificate) << error.what();
        return false;
    }
}

TEST(Https, AcceptsOnlyATrustedCertificateForTheRightAddress)
{
    // Writing to a connection the client has already closed would otherwise raise SIGPIPE and end
    // the whole test process.
    std::signal(SIGPIPE, SIG_IGN);
    EXPECT_TRUE(GetsThrough("127.0.0.1", true));
    EXPECT_FALSE(GetsThrough("127.0.0.1", false));
    // The authority is known here, so the wrong address alone has to cause the refusal.
    EXPECT_FALSE(GetsThrough("127.0.0.2", true));
}

}
}
