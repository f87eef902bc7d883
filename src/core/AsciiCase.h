#pragma once

inline char AsciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + ('a' - 'A')) : c; }

// Equality of zero-terminated 8-bit texts without regard to ASCII letter case
// (other bytes compare exactly), as names of resources and libraries compare.
inline bool AsciiEqualIgnoringCase(const char* a, const char* b) {
  auto lower = [](unsigned char c) { return c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c; };
  for (;; ++a, ++b) {
    if (lower(static_cast<unsigned char>(*a)) != lower(static_cast<unsigned char>(*b)))
      return false;
    if (*a == 0) return true;
  }
}
