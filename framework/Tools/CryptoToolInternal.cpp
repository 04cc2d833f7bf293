/*
 * Enciphers text with AES-256 in CBC mode and carries the result as Base64, and reverses this.
 * Both directions derive the key from password and salt in DeriveKey and set up the cipher in
 * MakeContext, so both need the same parameters. Encrypt then goes through Run and ToBase64, while
 * Decrypt first decodes the Base64 and then deciphers in the same buffer.
 */
#include "framework/Tools/CryptoToolInternal.h"

#include "framework/Tools/CryptoError.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/sha.h>

#include <memory>

namespace VxCore::Tools {
namespace {

using Sha1 = std::array<std::uint8_t, SHA_DIGEST_LENGTH>;
constexpr std::size_t BlockSize = 16;

Sha1 Hash(std::string_view first, const std::uint8_t* second, std::size_t secondSize) {
    Sha1 out{};
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> ctx(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    if (!ctx || EVP_DigestInit_ex(ctx.get(), EVP_sha1(), nullptr) != 1 ||
        EVP_DigestUpdate(ctx.get(), first.data(), first.size()) != 1 ||
        EVP_DigestUpdate(ctx.get(), second, secondSize) != 1 ||
        EVP_DigestFinal_ex(ctx.get(), out.data(), nullptr) != 1)
        throw CryptoError("key derivation hash failed");
    return out;
}

struct CipherContextDeleter {
    void operator()(EVP_CIPHER_CTX* ctx) const { EVP_CIPHER_CTX_free(ctx); }
};
using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, CipherContextDeleter>;

// The key lives on the stack only while the cipher is set up.
CipherContext MakeContext(const CipherParameters& parameters, bool encrypt) {
    // OpenSSL takes the vector as a bare pointer and reads 16 bytes from it, so the length has to
    // be checked here.
    if (parameters.vector.size() != BlockSize) throw CryptoError("cipher vector must be 16 characters");
    CipherContext ctx(EVP_CIPHER_CTX_new());
    if (!ctx) throw CryptoError("cipher could not be created");
    auto key = CryptoToolInternal::DeriveKey(parameters.password, parameters.salt);
    const auto* iv = reinterpret_cast<const unsigned char*>(parameters.vector.data());
    const int ok = EVP_CipherInit_ex(ctx.get(), EVP_aes_256_cbc(), nullptr, key.data(), iv, encrypt ? 1 : 0);
    // The context has its own copy of the key by now. Wiping comes before the check so that a
    // failed set-up clears this array too.
    OPENSSL_cleanse(key.data(), key.size());
    if (ok != 1) throw CryptoError("cipher could not be initialised");
    return ctx;
}

std::vector<std::uint8_t> Run(EVP_CIPHER_CTX* ctx, const std::uint8_t* data, std::size_t size,
                              const char* failure) {
    // Padding adds 1 to 16 bytes: 5 bytes become 16 and 16 become 32, so one extra block is enough
    // room.
    std::vector<std::uint8_t> out(size + BlockSize);
    int written = 0;
    int final = 0;
    if (EVP_CipherUpdate(ctx, out.data(), &written, data, static_cast<int>(size)) != 1 ||
        EVP_CipherFinal_ex(ctx, out.data() + written, &final) != 1) {
        OPENSSL_cleanse(out.data(), out.size());
        throw CryptoError(failure);
    }
    out.resize(static_cast<std::size_t>(written + final));
    return out;
}

// DecodeBase64 searches for these same four characters, so a change here has to be made there too.
bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && IsSpace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back()))
        text.remove_suffix(1);
    return text;
}

// OpenSSL decodes whole groups and reads '=' anywhere as zero bits, so the padding is checked
// here: at most two, and only at the end. Gives the decoded length.
std::size_t DecodeGroups(std::string_view text, std::uint8_t* out) {
    if (text.size() % 4 != 0) throw CryptoError("Base64 text has a bad length");
    const auto firstPad = text.find('=');
    // Counts from the first '=' to the end. "QQ==" has 2, and its 3 decoded bytes shrink to 1;
    // "Q=Q=" counts 3 and is refused; "QQ=A" counts 2 but does not end in '=', so it is refused as
    // well.
    const std::size_t padding = firstPad == std::string_view::npos ? 0 : text.size() - firstPad;
    if (padding > 2 || (padding == 2 && text.back() != '='))
        throw CryptoError("Base64 text holds a bad character");
    const int decoded = EVP_DecodeBlock(out, reinterpret_cast<const unsigned char*>(text.data()),
                                        static_cast<int>(text.size()));
    if (decoded < 0) throw CryptoError("Base64 text holds a bad character");
    return static_cast<std::size_t>(decoded) - padding;
}

// Decodes into out (resized to fit). Line breaks and spaces, as an editor or a line-wrapping
// encoder leaves them, are no damage.
void DecodeBase64(std::string_view text, std::string& out) {
    text = Trimmed(text);
    // Sized before the pointer is taken, since resizing may move the buffer. The room is enough
    // for the compacted text as well, which is no longer than this one.
    out.resize(text.size() / 4 * 3 + 3);
    auto* bytes = reinterpret_cast<std::uint8_t*>(out.data());
    // One memchr per kind of space is far quicker than a character-by-character search.
    const bool spaced = text.find('\n') != std::string_view::npos ||
                        text.find('\r') != std::string_view::npos ||
                        text.find(' ') != std::string_view::npos || text.find('\t') != std::string_view::npos;
    if (!spaced) {
        out.resize(DecodeGroups(text, bytes));
        return;
    }
    std::string compact;
    compact.reserve(text.size());
    for (const char c : text)
        if (!IsSpace(c)) compact.push_back(c);
    out.resize(DecodeGroups(compact, bytes));
}

} // namespace

std::array<std::uint8_t, CryptoToolInternal::_keySize / 8>
CryptoToolInternal::DeriveKey(std::string_view password, std::string_view salt) {
    Sha1 base = Hash(password, reinterpret_cast<const std::uint8_t*>(salt.data()), salt.size());
    // For N iterations the base takes 1 + (N - 2) hashes, and each key block below adds the last
    // one.
    for (int i = 0; i < _iterations - 2; ++i)
        base = Hash({}, base.data(), base.size());

    std::array<std::uint8_t, _keySize / 8> key{};
    std::size_t filled = 0;
    // A SHA-1 hash has 20 bytes, so a 32-byte key takes all of block 0 and the first 12 bytes of
    // block 1, which hashes "1" followed by the base.
    for (int block = 0; filled < key.size(); ++block) {
        if (block > 999) throw CryptoError("key derivation block count exceeded");
        const std::string prefix = block == 0 ? std::string() : std::to_string(block);
        // Block 0 is the plain hash of the base; later blocks put their number first.
        Sha1 out = Hash(prefix, base.data(), base.size());
        for (std::size_t i = 0; i < out.size() && filled < key.size(); ++i)
            key[filled++] = out[i];
        OPENSSL_cleanse(out.data(), out.size());
    }
    OPENSSL_cleanse(base.data(), base.size());
    return key;
}

std::string CryptoToolInternal::Encrypt(std::string_view value, const CipherParameters& parameters) {
    auto ctx = MakeContext(parameters, true);
    const auto bytes = Run(ctx.get(), reinterpret_cast<const std::uint8_t*>(value.data()), value.size(),
                           "text could not be enciphered");
    return ToBase64(bytes);
}

std::string CryptoToolInternal::Decrypt(std::string_view value, const CipherParameters& parameters) {
    // Deciphered in place: the Base64 bytes become the plain text, with no copy in between.
    std::string text;
    DecodeBase64(value, text);
    // Padding makes even an empty text one full block, so empty data is damaged. The check comes
    // before the key is derived.
    if (text.empty() || text.size() % BlockSize != 0)
        throw CryptoError("enciphered data is not a whole number of blocks");
    auto ctx = MakeContext(parameters, false);
    auto* data = reinterpret_cast<std::uint8_t*>(text.data());
    int written = 0;
    int final = 0;
    // OpenSSL allows the same buffer for input and output. The last block is held back until the
    // final call, which removes the padding: the 16 enciphered bytes of a 5-byte text give 0 bytes
    // and then 5.
    if (EVP_CipherUpdate(ctx.get(), data, &written, data, static_cast<int>(text.size())) != 1 ||
        EVP_CipherFinal_ex(ctx.get(), data + written, &final) != 1) {
        // A wrong password or salt usually ends here too. Part of the text may already be
        // deciphered, so the buffer is wiped.
        OPENSSL_cleanse(text.data(), text.size());
        throw CryptoError("enciphered data has bad padding");
    }
    text.resize(static_cast<std::size_t>(written + final));
    return text;
}

std::string CryptoToolInternal::ToBase64(const std::vector<std::uint8_t>& bytes) {
    // Each group of up to 3 bytes becomes 4 characters, and OpenSSL adds a closing zero byte: 16
    // bytes need 24 + 1. The returned length leaves that byte out, so the resize drops it.
    std::string out((bytes.size() + 2) / 3 * 4 + 1, '\0');
    const int written = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()), bytes.data(),
                                        static_cast<int>(bytes.size()));
    out.resize(static_cast<std::size_t>(written));
    return out;
}

std::vector<std::uint8_t> CryptoToolInternal::FromBase64(std::string_view text) {
    std::string bytes;
    DecodeBase64(text, bytes);
    return {bytes.begin(), bytes.end()};
}

} // namespace VxCore::Tools
