// The program's name, version and maker, as users and the web service see them.
#pragma once

namespace koralu {

inline constexpr char PROGRAM_NAME[] = "Tivane Koralu";
inline constexpr char PROGRAM_VERSION[] = "1.9.2";
inline constexpr char MAKER_ADDRESS[] = "www.tivane.example";

} // namespace koralu
