#pragma once
// The edit controls filter typed changes through this header; plain C++, so it also builds for fuzzing.
#include <cstdint>
#include <string>
#include <string_view>

// The user locale's four separators as UTF-8; an empty one matches nothing.
struct MaskSeparators {
  std::string thousands;
  std::string decimal;
  std::string date;
  std::string time;
};

// One character's UTF-8 bytes in upper (or lower) case; the caller's text
// rules decide, the matcher only calls it.
using MaskCaseMap = std::string (*)(std::string_view character, bool upper);

enum class MaskMatch {
  kAccepted,
  kRefused,
  // The mask holds a "~", which is reserved.
  kReservedTilde,
};

struct MaskResult {
  MaskMatch match = MaskMatch::kAccepted;
  // The text as the mask takes it (case changed); after a refusal the part
  // that matched.
  std::string accepted;
  // What the mask inserts by itself after an accepted text: its literals and
  // separators up to the next placeholder.
  std::string literals;
};

// Matches UTF-8 text against a mask: "#" digit, "9" optional digit, "A"/"a"
// letter or digit, "?" letter, "&"/"C" optional printable, ">"/"<" case,
// "." "," "/" ":" the locale's separators, "\" a literal next, "~" reserved;
// anything else is itself. Malformed UTF-8 bytes are characters of their own.
MaskResult MatchEditMask(std::string_view text, std::string_view mask, const MaskSeparators& separators,
                         MaskCaseMap caseMap);

// The message of the exception a "~" raises.
constexpr char kReservedTildeMessage[] = "Invalid Mask.  The tilde character (~) is reserved for future use.";
