/*
 * Fills buffers with random bytes from the system and writes such bytes as hex text. Hex draws its
 * bytes through Fill, which returns only when the whole span is written or the fallback device
 * throws.
 */
#include "engine/util/SystemRandom.h"

#include <sys/random.h>

#include <cerrno>
#include <random>
#include <vector>

namespace engine {

void SystemRandom::Fill(std::span<std::uint8_t> bytes) {
    std::size_t filled = 0;
    while (filled < bytes.size()) {
        // One call may deliver fewer bytes than asked, so each round continues after those already
        // filled.
        ssize_t read = ::getrandom(bytes.data() + filled, bytes.size() - filled, 0);
        if (read > 0) {
            // An interrupted call is simply tried again; any other error leaves the rest to the
            // fallback below.
            filled += static_cast<std::size_t>(read);
        } else if (read < 0 && errno != EINTR) {
            break;
        }
    }
    // A kernel without getrandom still has the standard library's device, which reads the
    // same source through another door.
    if (filled < bytes.size()) {
        std::random_device device;
        for (; filled < bytes.size(); ++filled) {
            bytes[filled] = static_cast<std::uint8_t>(device() & 0xFF);
        }
    }
}

std::string SystemRandom::Hex(std::size_t byteCount) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::vector<std::uint8_t> bytes(byteCount);
    Fill(bytes);
    std::string text;
    text.reserve(byteCount * 2);
    for (std::uint8_t byte : bytes) {
        // High half first, so 0x3f is written as "3f".
        text.push_back(kDigits[byte >> 4]);
        text.push_back(kDigits[byte & 0x0F]);
    }
    return text;
}

}  // namespace engine
