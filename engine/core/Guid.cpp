/*
 * Fills 16 bytes with random data and formats them as text. NewGuid overwrites six of the 128 bits
 * with fixed version and variant marks, which leaves 122 random.
 */
#include "engine/core/Guid.h"

#include <sys/random.h>

#include <cerrno>
#include <cstdio>
#include <random>

namespace engine {

namespace {
// Falls back to the standard device only if the kernel call is unavailable.
void SecureBytes(uint8_t* out, size_t n) {
    // Counts the bytes filled so far, since getrandom may deliver fewer than asked or be
    // interrupted by a signal.
    size_t got = 0;
    while (got < n) {
        ssize_t r = getrandom(out + got, n - got, 0);
        if (r < 0) {
            if (errno == EINTR) continue;
            break;
        }
        got += static_cast<size_t>(r);
    }
    if (got < n) {
        std::random_device rd;
        for (; got < n; ++got) out[got] = static_cast<uint8_t>(rd());
    }
}
}  // namespace

Guid Guid::NewGuid() {
    Guid g;
    SecureBytes(g.bytes_.data(), g.bytes_.size());
    // Only the high four bits change: 0xAB becomes 0x4B.
    g.bytes_[6] = static_cast<uint8_t>((g.bytes_[6] & 0x0F) | 0x40);  // version 4
    g.bytes_[8] = static_cast<uint8_t>((g.bytes_[8] & 0x3F) | 0x80);  // RFC 4122 variant
    return g;
}

std::string Guid::ToString() const {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    out.reserve(36);
    for (size_t i = 0; i < bytes_.size(); ++i) {
        // 32 digits plus these four dashes make the 36 characters reserved.
        if (i == 4 || i == 6 || i == 8 || i == 10) out += '-';
        out += kHex[bytes_[i] >> 4];
        out += kHex[bytes_[i] & 0xF];
    }
    return out;
}

}  // namespace engine
