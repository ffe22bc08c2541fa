#include "engine/storage/ProtectedStore.h"

#include "engine/core/Bytes.h"
#include "engine/core/Console.h"
#include "engine/core/Immortal.h"
#include "engine/core/Json.h"
#include "engine/storage/Files.h"
#include "engine/storage/Folders.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <map>
#include <mutex>

namespace Engine
{

namespace
{

constexpr std::string_view KEY_FILE = "protected.key";
constexpr std::string_view VALUES_FILE = "protected.dat";

// The values file is a nonce, the encrypted MessagePack map, and the authentication tag.
constexpr int KEY_SIZE = 32;
constexpr int NONCE_SIZE = 12;
constexpr int TAG_SIZE = 16;

using Values = std::map<std::string, std::string, std::less<>>;
using Cipher = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

struct Store
{
    std::mutex mutex;
    Values values;
    std::filesystem::path folder;
};

Store& TheStore()
{
    static Immortal<Store> store;
    return *store;
}

std::optional<Bytes> RandomBytes(int count)
{
    Bytes bytes(count);
    return RAND_bytes(bytes.data(), count) == 1 ? std::optional(bytes) : std::nullopt;
}

/// Encrypts `text` in place and fills `tag`, or decrypts it and checks `tag`.
bool Crypt(bool encrypt, ByteView key, ByteView nonce, std::span<std::uint8_t> text, std::uint8_t* tag)
{
    const Cipher cipher(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    int length = 0;
    return cipher && EVP_CipherInit_ex(cipher.get(), EVP_aes_256_gcm(), nullptr, key.data(), nonce.data(), encrypt) &&
           EVP_CipherUpdate(cipher.get(), text.data(), &length, text.data(), static_cast<int>(text.size())) &&
           (encrypt || EVP_CIPHER_CTX_ctrl(cipher.get(), EVP_CTRL_GCM_SET_TAG, TAG_SIZE, tag)) &&
           EVP_CipherFinal_ex(cipher.get(), text.data() + length, &length) &&
           (!encrypt || EVP_CIPHER_CTX_ctrl(cipher.get(), EVP_CTRL_GCM_GET_TAG, TAG_SIZE, tag));
}

std::span<std::uint8_t> TextOf(Bytes& file)
{
    return std::span(file).subspan(NONCE_SIZE, file.size() - NONCE_SIZE - TAG_SIZE);
}

std::optional<Bytes> ReadKey(const std::filesystem::path& folder)
{
    const auto key = ReadFile(folder / KEY_FILE);
    return key && key->size() == KEY_SIZE ? std::optional(ToBytes(*key)) : std::nullopt;
}

std::optional<Bytes> ReadOrMakeKey(const std::filesystem::path& folder)
{
    if (auto key = ReadKey(folder))
        return key;
    auto key = RandomBytes(KEY_SIZE);
    return key && WriteFileWhole(folder / KEY_FILE, AsText(*key)) ? key : std::nullopt;
}

std::optional<Values> ReadValues(const std::filesystem::path& folder)
{
    const auto key = ReadKey(folder);
    Bytes file = ToBytes(ReadFile(folder / VALUES_FILE).value_or(""));
    if (!key || file.size() <= NONCE_SIZE + TAG_SIZE)
        return std::nullopt;
    const auto text = TextOf(file);
    if (!Crypt(false, *key, file, text, text.data() + text.size()))
        return std::nullopt;
    return Json::from_msgpack(text.begin(), text.end()).get<Values>();
}

bool WriteValues(const std::filesystem::path& folder, const Values& values)
{
    const auto key = ReadOrMakeKey(folder);
    auto file = RandomBytes(NONCE_SIZE);
    if (!key || !file)
        return false;
    Json::to_msgpack(Json(values), *file);
    file->resize(file->size() + TAG_SIZE);
    const auto text = TextOf(*file);
    return Crypt(true, *key, *file, text, text.data() + text.size()) &&
           WriteFileWhole(folder / VALUES_FILE, AsText(*file));
}

}

void ProtectedStore::Open()
{
    const std::filesystem::path& folder = Folders::Persistent();
    auto values = ReadValues(folder);
    if (!values && FileExists(folder / VALUES_FILE))
    {
        Console::Error("[ProtectedStore] The stored values do not decrypt and were set aside");
        SetAside(folder / VALUES_FILE);
        SetAside(folder / KEY_FILE);
    }

    Store& store = TheStore();
    const std::scoped_lock lock(store.mutex);
    store.folder = folder;
    store.values = std::move(values).value_or(Values());
}

std::optional<std::string> ProtectedStore::Get(std::string_view key)
{
    Store& store = TheStore();
    const std::scoped_lock lock(store.mutex);
    const auto found = store.values.find(key);
    return found == store.values.end() ? std::nullopt : std::optional(found->second);
}

void ProtectedStore::Set(std::string_view key, std::string_view value)
{
    Store& store = TheStore();
    const std::scoped_lock lock(store.mutex);
    store.values[std::string(key)] = value;
}

void ProtectedStore::Delete(std::string_view key)
{
    Store& store = TheStore();
    const std::scoped_lock lock(store.mutex);
    store.values.erase(std::string(key));
}

bool ProtectedStore::Save()
{
    Store& store = TheStore();
    const std::scoped_lock lock(store.mutex);
    return store.folder.empty() || WriteValues(store.folder, store.values);
}

}
