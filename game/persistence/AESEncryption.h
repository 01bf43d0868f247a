#pragma once
// AES-128-CBC with PKCS#7 padding. Encrypted bytes are a fresh random 16-byte IV followed by the
// cipher text; the text form is those bytes in standard Base64. Argument and decryption failures
// throw (std::invalid_argument, std::runtime_error): a caller that cannot read a record must know.
#include <cstdint>
#include <string>
#include <vector>

namespace game {

using ByteBuffer = std::vector<uint8_t>;

class AESEncryption {
public:
    static constexpr int AesKeySize = 16;

    /// The save key: FAIRLUNE_SAVE_KEY from the environment when it holds 16 bytes, else the
    /// build's key. Never log or show it.
    static ByteBuffer BuiltInKey();

    static ByteBuffer EncryptData(const ByteBuffer& data, const ByteBuffer& keyValue);
    static ByteBuffer EncryptData(const ByteBuffer& data);
    /// Base64 of the encryption of the text's bytes.
    static std::string EncryptData(const std::string& data, const ByteBuffer& keyValue);
    /// The text form under the save key.
    static std::string EncryptDataString(const std::string& data);
    /// The file form under the save key.
    static ByteBuffer EncryptDataS(const std::string& data);

    static ByteBuffer DecryptData(const ByteBuffer& data, const ByteBuffer& keyValue);
    /// The file form under the save key, read as UTF-8 text.
    static std::string DecryptData(const ByteBuffer& data);
    /// Base64-decode, decrypt, read as UTF-8 text.
    static std::string DecryptData(const std::string& data, const ByteBuffer& keyValue);
    /// The text form under the save key.
    static std::string DecryptData(const std::string& data);
};

}  // namespace game
