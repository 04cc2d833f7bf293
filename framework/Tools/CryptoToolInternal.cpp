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
constexpr std::string_view Alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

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
    if (parameters.vector.size() != BlockSize) throw CryptoError("cipher vector must be 16 characters");
    CipherContext ctx(EVP_CIPHER_CTX_new());
    if (!ctx) throw CryptoError("cipher could not be created");
    auto key = CryptoToolInternal::DeriveKey(parameters.password, parameters.salt);
    const auto* iv = reinterpret_cast<const unsigned char*>(parameters.vector.data());
    const int ok = EVP_CipherInit_ex(ctx.get(), EVP_aes_256_cbc(), nullptr, key.data(), iv, encrypt ? 1 : 0);
    OPENSSL_cleanse(key.data(), key.size());
    if (ok != 1) throw CryptoError("cipher could not be initialised");
    return ctx;
}

std::vector<std::uint8_t> Run(EVP_CIPHER_CTX* ctx, const std::uint8_t* data, std::size_t size,
                              const char* failure) {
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

// Sextet value of each byte, -1 outside the alphabet ('=' included).
constexpr std::array<std::int8_t, 256> SextetTable = [] {
    std::array<std::int8_t, 256> table{};
    table.fill(-1);
    for (std::size_t i = 0; i < Alphabet.size(); ++i)
        table[static_cast<unsigned char>(Alphabet[i])] = static_cast<std::int8_t>(i);
    return table;
}();

int Sextet(char c) { return SextetTable[static_cast<unsigned char>(c)]; }

} // namespace

std::array<std::uint8_t, CryptoToolInternal::_keySize / 8>
CryptoToolInternal::DeriveKey(std::string_view password, std::string_view salt) {
    Sha1 base = Hash(password, reinterpret_cast<const std::uint8_t*>(salt.data()), salt.size());
    for (int i = 0; i < _iterations - 2; ++i)
        base = Hash({}, base.data(), base.size());

    std::array<std::uint8_t, _keySize / 8> key{};
    std::size_t filled = 0;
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
    const auto data = FromBase64(value);
    if (data.empty() || data.size() % BlockSize != 0)
        throw CryptoError("enciphered data is not a whole number of blocks");
    auto ctx = MakeContext(parameters, false);
    auto plain = Run(ctx.get(), data.data(), data.size(), "enciphered data has bad padding");
    std::string text(plain.begin(), plain.end());
    OPENSSL_cleanse(plain.data(), plain.size());
    return text;
}

std::string CryptoToolInternal::ToBase64(const std::vector<std::uint8_t>& bytes) {
    std::string out;
    out.reserve((bytes.size() + 2) / 3 * 4);
    std::size_t i = 0;
    for (; i + 2 < bytes.size(); i += 3) {
        const std::uint32_t v = (bytes[i] << 16) | (bytes[i + 1] << 8) | bytes[i + 2];
        out += Alphabet[(v >> 18) & 63];
        out += Alphabet[(v >> 12) & 63];
        out += Alphabet[(v >> 6) & 63];
        out += Alphabet[v & 63];
    }
    const std::size_t rest = bytes.size() - i;
    if (rest > 0) {
        const std::uint32_t v = (bytes[i] << 16) | (rest == 2 ? bytes[i + 1] << 8 : 0);
        out += Alphabet[(v >> 18) & 63];
        out += Alphabet[(v >> 12) & 63];
        out += rest == 2 ? Alphabet[(v >> 6) & 63] : '=';
        out += '=';
    }
    return out;
}

std::vector<std::uint8_t> CryptoToolInternal::FromBase64(std::string_view text) {
    if (text.size() % 4 != 0) throw CryptoError("Base64 text has a bad length");
    std::size_t padding = 0;
    if (!text.empty() && text.back() == '=') padding = text[text.size() - 2] == '=' ? 2 : 1;
    const std::size_t groups = text.size() / 4;
    std::vector<std::uint8_t> out(groups * 3);
    // Whole groups first; the last one may carry padding.
    const std::size_t plain = padding ? groups - 1 : groups;
    for (std::size_t g = 0; g < plain; ++g) {
        const char* in = text.data() + g * 4;
        const int a = Sextet(in[0]), b = Sextet(in[1]), c = Sextet(in[2]), d = Sextet(in[3]);
        if ((a | b | c | d) < 0) throw CryptoError("Base64 text holds a bad character");
        const std::uint32_t v = (static_cast<std::uint32_t>(a) << 18) |
                                (static_cast<std::uint32_t>(b) << 12) | (static_cast<std::uint32_t>(c) << 6) |
                                static_cast<std::uint32_t>(d);
        out[g * 3] = static_cast<std::uint8_t>(v >> 16);
        out[g * 3 + 1] = static_cast<std::uint8_t>(v >> 8);
        out[g * 3 + 2] = static_cast<std::uint8_t>(v);
    }
    if (padding) {
        const char* in = text.data() + plain * 4;
        const int a = Sextet(in[0]), b = Sextet(in[1]), c = padding == 2 ? 0 : Sextet(in[2]);
        if ((a | b | c) < 0) throw CryptoError("Base64 text holds a bad character");
        const std::uint32_t v = (static_cast<std::uint32_t>(a) << 18) |
                                (static_cast<std::uint32_t>(b) << 12) | (static_cast<std::uint32_t>(c) << 6);
        out[plain * 3] = static_cast<std::uint8_t>(v >> 16);
        out[plain * 3 + 1] = static_cast<std::uint8_t>(v >> 8);
        out.resize(plain * 3 + 3 - padding);
    }
    return out;
}

} // namespace VxCore::Tools
