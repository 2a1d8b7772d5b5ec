// Tokens, sign-in codes and the hashes under which they are stored.
#pragma once

#include <string>
#include <string_view>

namespace Server {

/// Call once before the rest.
void InitializeSecrets();

/// 256 random bits, safe in an address.
std::string NewToken();
/// 96 random bits in hexadecimal: for things that are named but are no secret.
std::string NewId();
std::string NewSixDigitCode();

/// A fast hash is enough for secrets that are either too random to guess or dead within minutes.
std::string Hash(std::string_view secret);

}  // namespace Server
