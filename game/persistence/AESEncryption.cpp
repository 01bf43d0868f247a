/*
 * Encrypts and decrypts byte buffers with AES-128-CBC through OpenSSL, with overloads that add
 * Base64 text and the save key. They all funnel into the two byte-buffer functions that take a
 * key, so the length checks and the layout, IV first and cipher text after it, live there only.
 * Data must come back through the overload that matches its form: raw bytes for the file form, a
 * string for the Base64 form.
 */
#include "game/persistence/AESEncryption.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <stdexcept>

#include "engine/core/Log.h"
#include "game/persistence/Base64String.h"

#ifndef FAIRLUNE_DEFAULT_SAVE_KEY
#define FAIRLUNE_DEFAULT_SAVE_KEY ""
#endif

namespace game {

namespace {
// The key every shipped build has used; existing saves, cloud copies and remote payloads need it.
constexpr const char* kShippedSaveKey = "Fl7rLun3S4v3K3y!";
constexpr int kIvSize = 16;

ByteBuffer KeyFromText(const char* text) { return ByteBuffer(text, text + std::strlen(text)); }

std::string LengthMessage(const char* what, int length) {
    // "{0} must be length of {1}"
    return std::string(what) + " must be length of " + std::to_string(length);
}

// Frees the context on each way out, including the throws between set-up and the final call.
struct CtxDeleter {
    void operator()(EVP_CIPHER_CTX* c) const { EVP_CIPHER_CTX_free(c); }
};
using CtxPtr = std::unique_ptr<EVP_CIPHER_CTX, CtxDeleter>;

CtxPtr NewContext() {
    CtxPtr ctx(EVP_CIPHER_CTX_new());
    if (!ctx) throw std::runtime_error("cipher context could not be made");
    return ctx;
}
}  // namespace

// Tries the environment, then the build's key, then the shipped key, and takes the first of
// exactly AesKeySize bytes. A set but wrongly sized environment value is logged once per process
// and skipped, so a bad setting does not stop saves from being read.
ByteBuffer AESEncryption::BuiltInKey() {
    if (const char* env = std::getenv("FAIRLUNE_SAVE_KEY"); env && *env) {
        if (std::strlen(env) == AesKeySize) return KeyFromText(env);
        static bool warned = false;
        if (!warned) {
            warned = true;
            engine::Debug::LogError("Error: FAIRLUNE_SAVE_KEY must be 16 bytes; using the build's save key");
        }
    }
    const char* build = FAIRLUNE_DEFAULT_SAVE_KEY;
    if (std::strlen(build) == AesKeySize) return KeyFromText(build);
    return KeyFromText(kShippedSaveKey);
}

ByteBuffer AESEncryption::EncryptData(const ByteBuffer& data, const ByteBuffer& keyValue) {
    if (keyValue.size() != AesKeySize) throw std::invalid_argument(LengthMessage("keyValue", AesKeySize));
    // Room for the IV, the data and one extra block, because padding adds 1 to 16 bytes. For 20
    // bytes of data that is 52; Update writes 16, Final 16, and the buffer shrinks to 48.
    ByteBuffer out(kIvSize + data.size() + kIvSize);
    // The IV is written straight into the head of the output, where DecryptData expects it. A new
    // one each call makes equal data encrypt to different bytes, so outputs cannot be compared to
    // detect a change.
    if (RAND_bytes(out.data(), kIvSize) != 1) throw std::runtime_error("secure random source failed");
    auto ctx = NewContext();
    if (EVP_EncryptInit_ex(ctx.get(), EVP_aes_128_cbc(), nullptr, keyValue.data(), out.data()) != 1)
        throw std::runtime_error("cipher set-up failed");
    int n1 = 0, n2 = 0;
    if (EVP_EncryptUpdate(ctx.get(), out.data() + kIvSize, &n1, data.data(), static_cast<int>(data.size())) != 1 ||
        EVP_EncryptFinal_ex(ctx.get(), out.data() + kIvSize + n1, &n2) != 1)
        throw std::runtime_error("encryption failed");
    out.resize(kIvSize + n1 + n2);
    return out;
}

ByteBuffer AESEncryption::EncryptData(const ByteBuffer& data) { return EncryptData(data, BuiltInKey()); }

std::string AESEncryption::EncryptData(const std::string& data, const ByteBuffer& keyValue) {
    return Base64String::ToBase64(EncryptData(ByteBuffer(data.begin(), data.end()), keyValue));
}

std::string AESEncryption::EncryptDataString(const std::string& data) { return EncryptData(data, BuiltInKey()); }

ByteBuffer AESEncryption::EncryptDataS(const std::string& data) {
    return EncryptData(ByteBuffer(data.begin(), data.end()), BuiltInKey());
}

ByteBuffer AESEncryption::DecryptData(const ByteBuffer& data, const ByteBuffer& keyValue) {
    if (data.empty()) throw std::invalid_argument("data cannot be empty");
    if (keyValue.size() != AesKeySize) throw std::invalid_argument(LengthMessage("keyValue", AesKeySize));
    // The shortest valid input is 32 bytes, the IV and one block, since even empty data is padded
    // to a full block. What follows the IV must be whole blocks.
    if (data.size() < 2 * kIvSize || (data.size() - kIvSize) % 16 != 0)
        throw std::runtime_error("encrypted data has a bad length (" + std::to_string(data.size()) + " bytes)");
    auto ctx = NewContext();
    if (EVP_DecryptInit_ex(ctx.get(), EVP_aes_128_cbc(), nullptr, keyValue.data(), data.data()) != 1)
        throw std::runtime_error("cipher set-up failed");
    // DecryptUpdate may need room for its input plus one block, which is exactly data.size() once
    // the IV is taken off. For 48 bytes in, 32 are cipher text and a 20-byte message comes out
    // after the resize.
    ByteBuffer out(data.size());
    int n1 = 0, n2 = 0;
    int len = static_cast<int>(data.size() - kIvSize);
    if (EVP_DecryptUpdate(ctx.get(), out.data(), &n1, data.data() + kIvSize, len) != 1 ||
        EVP_DecryptFinal_ex(ctx.get(), out.data() + n1, &n2) != 1)
        throw std::runtime_error("decryption failed: padding is invalid (damaged data or another key)");
    out.resize(n1 + n2);
    return out;
}

std::string AESEncryption::DecryptData(const ByteBuffer& data) {
    ByteBuffer plain = DecryptData(data, BuiltInKey());
    return std::string(plain.begin(), plain.end());
}

std::string AESEncryption::DecryptData(const std::string& data, const ByteBuffer& keyValue) {
    auto bytes = Base64String::FromBase64(data);
    // Bad Base64 is an invalid_argument, while a wrong length or failed padding further down is a
    // runtime_error, so a caller can tell them apart.
    if (!bytes) throw std::invalid_argument("encrypted text is not valid Base64");
    ByteBuffer plain = DecryptData(*bytes, keyValue);
    return std::string(plain.begin(), plain.end());
}

std::string AESEncryption::DecryptData(const std::string& data) { return DecryptData(data, BuiltInKey()); }

}  // namespace game
