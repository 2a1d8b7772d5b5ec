/*
 * Draws tokens, ids and codes from libsodium's random source and hashes secrets with its generic
 * hash. Hex turns all but the six-digit code into lowercase text.
 */
#include "server/common/Secrets.h"

#include <fmt/format.h>
#include <sodium.h>

#include <array>
#include <span>
#include <stdexcept>

namespace Server {
namespace {

std::string Hex(std::span<const unsigned char> bytes) {
    return fmt::format("{:02x}", fmt::join(bytes, ""));
}

template <std::size_t Size>
std::string RandomHex() {
    std::array<unsigned char, Size> bytes{};
    randombytes_buf(bytes.data(), bytes.size());
    return Hex(bytes);
}

}  // namespace

void InitializeSecrets() {
    if (sodium_init() < 0) throw std::runtime_error("the system's random source is not available");
}

std::string NewToken() {
    return RandomHex<32>();
}

std::string NewId() {
    return RandomHex<12>();
}

std::string NewSixDigitCode() {
    // An even draw from 0 to 999,999, padded so that 42 becomes "000042".
    return fmt::format("{:06}", randombytes_uniform(1'000'000));
}

std::string Hash(std::string_view secret) {
    std::array<unsigned char, crypto_generichash_BYTES> hash{};
    // Without a key, equal secrets give equal hashes, so a stored one can be compared.
    crypto_generichash(hash.data(), hash.size(), reinterpret_cast<const unsigned char*>(secret.data()), secret.size(),
                       nullptr, 0);
    return Hex(hash);
}

}  // namespace Server
