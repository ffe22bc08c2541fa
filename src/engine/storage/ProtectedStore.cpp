/*
 * Holds a map of texts in memory and stores it as one encrypted file, with its key in a second
 * file beside it. `Open` decrypts the file and rescues what it can from a damaged one; `Save`
 * encrypts the whole map anew. Setting and deleting touch memory only. One mutex guards the map
 * and the folder, and `Save` keeps it while it writes, so other callers wait for the disk.
 */
#include "engine/storage/ProtectedStore.h"

#include "engine/core/Bytes.h"
#include "engine/core/Console.h"
#include "engine/core/Immortal.h"
#include "engine/core/Json.h"
#include "engine/storage/Files.h"
#include "engine/storage/Folders.h"

#include <fmt/format.h>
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

// An empty `folder` means that `Open` has not run; `Save` then succeeds without writing.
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
    // The order of the steps matters in GCM: when decrypting, the tag must be set before the final
    // step, which checks it; when encrypting, it exists only after that step. The text keeps its
    // length, which allows working in place. Only the first 12 bytes of `nonce` are read, so
    // callers may pass the whole file.
    return cipher && EVP_CipherInit_ex(cipher.get(), EVP_aes_256_gcm(), nullptr, key.data(), nonce.data(), encrypt) &&
           EVP_CipherUpdate(cipher.get(), text.data(), &length, text.data(), static_cast<int>(text.size())) &&
           (encrypt || EVP_CIPHER_CTX_ctrl(cipher.get(), EVP_CTRL_GCM_SET_TAG, TAG_SIZE, tag)) &&
           EVP_CipherFinal_ex(cipher.get(), text.data() + length, &length) &&
           (!encrypt || EVP_CIPHER_CTX_ctrl(cipher.get(), EVP_CTRL_GCM_GET_TAG, TAG_SIZE, tag));
}

// Of a 40-byte file this is the 12 bytes from offset 12, with the tag in the last 16. The file
// must have at least 28 bytes, or the length wraps around.
std::span<std::uint8_t> TextOf(Bytes& file)
{
    return std::span(file).subspan(NONCE_SIZE, file.size() - NONCE_SIZE - TAG_SIZE);
}

// A key of the wrong length counts as none.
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
    // The key is given out only once it is on disk, so no values are encrypted under a key that
    // was never stored.
    return key && WriteFileWhole(folder / KEY_FILE, AsText(*key)) ? key : std::nullopt;
}

/// Takes the texts of the map that a values file holds, as far as they come whole. Anything else in the file, or a file
/// cut short, leaves `whole` false. Depth is bounded, as the reader recurses.
class ValuesReader
{
public:
    Values values;
    bool whole = true;

    bool null() { return Other(); }
    bool boolean(bool /*value*/) { return Other(); }
    bool number_integer(Json::number_integer_t /*value*/) { return Other(); }
    bool number_unsigned(Json::number_unsigned_t /*value*/) { return Other(); }
    bool number_float(Json::number_float_t /*value*/, const std::string& /*text*/) { return Other(); }
    bool binary(Json::binary_t& /*value*/) { return Other(); }

    bool string(std::string& text)
    {
        // Only texts directly in the outermost map count. The parse goes on after anything else,
        // so that later texts are still gathered.
        if (_depth == 1 && _inMap)
            values[_key] = std::move(text);
        else
            whole = false;
        return true;
    }

    bool key(std::string& key)
    {
        // Keys of nested maps are ignored.
        if (_depth == 1)
            _key = std::move(key);
        return true;
    }

    bool start_object(std::size_t /*size*/)
    {
        // Must come before `Enter`, which raises the depth: only a map at depth 0 is the outermost
        // one.
        _inMap = _inMap || _depth == 0;
        return Enter();
    }
    bool start_array(std::size_t /*size*/) { return Enter(); }
    bool end_object() { return Leave(); }
    bool end_array() { return Leave(); }

    bool parse_error(std::size_t /*position*/, const std::string& /*token*/,
                     const nlohmann::detail::exception& /*error*/)
    {
        whole = false;
        return false;
    }

private:
    bool Other()
    {
        whole = false;
        return true;
    }

    bool Enter()
    {
        // Holds for the outermost map alone. A container inside it arrives at depth 1, and an
        // array at the root finds `_inMap` false; both clear `whole`. Returning false below stops
        // the parser.
        whole = whole && _depth == 0 && _inMap;
        return ++_depth <= MAX_JSON_DEPTH;
    }

    bool Leave()
    {
        --_depth;
        return true;
    }

    int _depth = 0;
    bool _inMap = false;
    std::string _key;
};

/// What the folder holds, and whether it held it whole. A file that is missing or does not decrypt holds nothing.
struct Stored
{
    Values values;
    bool decrypted = false;
    bool whole = false;
};

Stored ReadValues(const std::filesystem::path& folder)
{
    const auto key = ReadKey(folder);
    Bytes file = ToBytes(ReadFile(folder / VALUES_FILE).value_or(""));
    // An empty map still takes one byte, so the shortest file with values has 12 + 1 + 16 = 29
    // bytes. A missing file reads as empty and ends here too.
    if (!key || file.size() <= NONCE_SIZE + TAG_SIZE)
        return {};
    const auto text = TextOf(file);
    if (!Crypt(false, *key, file, text, text.data() + text.size()))
        return {};
    ValuesReader reader;
    Json::sax_parse(text.begin(), text.end(), &reader, Json::input_format_t::msgpack);
    return {.values = std::move(reader.values), .decrypted = true, .whole = reader.whole};
}

bool WriteValues(const std::filesystem::path& folder, const Values& values)
{
    const auto key = ReadOrMakeKey(folder);
    // A new nonce for each write, as GCM must not use one twice under the same key. It is also the
    // start of the file: the map is appended to it, then room for the tag.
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
    Stored stored = ReadValues(folder);
    // A missing file is no damage, just a first run.
    if (!stored.whole && FileExists(folder / VALUES_FILE))
    {
        // The damaged file goes aside with its key, which alone can open it, and what was kept is saved anew.
        Console::Error(stored.decrypted ? fmt::format("[ProtectedStore] The stored values are damaged and were set "
                                                      "aside; {} of them were kept",
                                                      stored.values.size())
                                        : "[ProtectedStore] The stored values do not decrypt and were set aside");
        SetAside(folder / VALUES_FILE);
        // With the old key gone, `WriteValues` makes a new one.
        SetAside(folder / KEY_FILE);
        if (!stored.values.empty())
            WriteValues(folder, stored.values);
    }

    Store& store = TheStore();
    const std::scoped_lock lock(store.mutex);
    store.folder = folder;
    store.values = std::move(stored.values);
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
