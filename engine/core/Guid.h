#pragma once
// Random identifiers (version 4), drawn from the system's secure random source.
#include <array>
#include <cstdint>
#include <string>

namespace engine {

class Guid {
public:
    /// The all-zero identifier.
    Guid() = default;
    /// A fresh random identifier.
    static Guid NewGuid();
    /// 36 characters, lower-case hex in groups 8-4-4-4-12 with "-" between.
    std::string ToString() const;
    const std::array<uint8_t, 16>& bytes() const { return bytes_; }
    bool operator==(const Guid&) const = default;

private:
    std::array<uint8_t, 16> bytes_{};
};

}  // namespace engine
