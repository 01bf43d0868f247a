#pragma once
// Base64 for save paths (URL-safe, no padding) and for the text form of encrypted data (standard).
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

class Base64String {
public:
    /// The UTF-8 bytes of `text` in Base64 with "=" removed, "+" as "-" and "/" as "_".
    static std::string Encrypt(std::string_view text);
    /// Back from the URL-safe form; none when the text is not valid Base64.
    static std::optional<std::string> Decrypt(std::string_view text);

    /// Standard Base64 with "+", "/" and "=" padding.
    static std::string ToBase64(const std::vector<uint8_t>& bytes);
    /// Strict decode of standard Base64; none when malformed.
    static std::optional<std::vector<uint8_t>> FromBase64(std::string_view text);
};

}  // namespace game
