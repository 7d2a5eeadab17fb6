// The salted, slow hash in which the lock password is kept.
#pragma once

#include <optional>
#include <string>

namespace koralu {

// Nothing when the memory that hashing needs is not to be had.
std::optional<std::string> hash_password(const std::string& password);
bool is_password_hash(const std::string& text);
bool verify_password(const std::string& hash, const std::string& password);

} // namespace koralu
