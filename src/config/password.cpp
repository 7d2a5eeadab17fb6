/*
 * Hashes and checks passwords with libsodium; the salt and the limits are part of the hash text,
 * so checking needs nothing else.
 */
#include "config/password.h"

#include <sodium.h>

namespace koralu {
namespace {

constexpr auto PASSES = crypto_pwhash_OPSLIMIT_INTERACTIVE;
constexpr auto MEMORY = crypto_pwhash_MEMLIMIT_INTERACTIVE;

} // namespace

std::optional<std::string> hash_password(const std::string& password) {
    char hash[crypto_pwhash_STRBYTES];
    if (sodium_init() < 0 || crypto_pwhash_str(hash, password.data(), password.size(), PASSES, MEMORY) != 0)
        return std::nullopt;
    // The buffer holds a null-terminated string, which is copied into the result.
    return hash;
}

bool is_password_hash(const std::string& text) {
    // Only -1 means no valid hash; 1 is a valid hash made with other limits.
    return crypto_pwhash_str_needs_rehash(text.c_str(), PASSES, MEMORY) >= 0;
}

bool verify_password(const std::string& hash, const std::string& password) {
    return sodium_init() >= 0 && crypto_pwhash_str_verify(hash.c_str(), password.data(), password.size()) == 0;
}

} // namespace koralu
