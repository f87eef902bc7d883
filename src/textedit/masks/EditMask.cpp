/*
 * Matches text against an input mask by walking both at once. MatchEditMask takes one text
 * character per pass, applies the case in force and hands it to MatchMaskCharacter, which moves
 * the mask on and says through the shared Walk whether the character is used up. An optional
 * placeholder that does not fit is passed over while the text stays put. Once the text has run
 * out, LiteralsFrom collects what the mask adds by itself.
 */
#include "textedit/masks/EditMask.h"

#include "strings/encodings/Utf8.h"

namespace {

// A character: its lead byte and the continuation bytes it announces that are
// present, so that a stray byte is a character of its own.
size_t CharLength(std::string_view text, size_t at) {
  // Reads text[at], so at must lie inside the text.
  size_t announced = Utf8SequenceLength(static_cast<uint8_t>(text[at]));
  if (IsUtf8Continuation(static_cast<uint8_t>(text[at]))) return 1;
  // Starting from 1 keeps the walks moving even on a malformed lead byte.
  size_t length = 1;
  while (length < announced && at + length < text.size() &&
         IsUtf8Continuation(static_cast<uint8_t>(text[at + length])))
    ++length;
  return length;
}

std::string_view CharAt(std::string_view text, size_t at) { return text.substr(at, CharLength(text, at)); }

std::string_view FirstChar(std::string_view text) { return text.empty() ? text : CharAt(text, 0); }

bool IsDigit(uint8_t byte) { return byte >= '0' && byte <= '9'; }
bool IsLetter(uint8_t byte) { return (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z'); }
bool IsPrintable(uint8_t byte) { return byte >= 0x20 && byte <= 0x7E; }

// Returns a reference because MatchMaskCharacter keeps a view of the string's first character; a
// copy would be gone before the comparison.
const std::string& SeparatorFor(char placeholder, const MaskSeparators& s) {
  switch (placeholder) {
    case '.': return s.decimal;
    case ',': return s.thousands;
    case '/': return s.date;
    default: return s.time;
  }
}

bool IsSeparator(char byte) { return byte == '.' || byte == ',' || byte == '/' || byte == ':'; }

bool IsPlaceholder(char byte) {
  switch (byte) {
    case '#': case '&': case '9': case '<': case '>': case '?': case 'A': case 'C': case 'a': case '~':
      return true;
    default: return false;
  }
}

// The literals the mask inserts from m on by itself.
std::string LiteralsFrom(std::string_view mask, size_t m, const MaskSeparators& separators) {
  // With mask "(###) ###" and m at 4, just after the third digit, this gives ") " and stops at the
  // next "#".
  std::string literals;
  while (m < mask.size()) {
    char byte = mask[m];
    if (IsPlaceholder(byte)) break;
    if (IsSeparator(byte)) {
      literals += SeparatorFor(byte, separators);
      ++m;
      continue;
    }
    // Steps over the backslash, so that "\#" yields "#" instead of ending the run as a
    // placeholder.
    if (byte == '\\' && ++m >= mask.size()) break;
    std::string_view literal = CharAt(mask, m);
    literals += literal;
    m += literal.size();
  }
  return literals;
}

// The state of one walk over text and mask.
struct Walk {
  std::string_view text, mask;
  const MaskSeparators& separators;
  size_t t = 0, m = 0;
  // These defaults stand when the text is empty: it is accepted, and the mask's leading literals
  // are offered.
  bool ok = true, take = true, upper = false, lower = false;
  std::string ch;
};

enum class Step { kGoOn, kFail, kTilde };

// One mask character against the text's character at t; moves m past it.
Step MatchMaskCharacter(Walk& w) {
  std::string_view raw = CharAt(w.text, w.t);
  // Only the first byte is tested against the ASCII classes, so "é" is neither letter nor
  // printable here.
  uint8_t first = static_cast<uint8_t>(w.ch[0]);
  char byte = w.mask[w.m];
  size_t maskLength = 1;
  switch (byte) {
    case '#':
      w.ok = IsDigit(first);
      if (!w.ok) return Step::kFail;
      break;
    // With mask "99/", a date separator "/" and text "5/", the second "9" leaves "/" untaken, and
    // the next pass matches it to the separator.
    case '9': w.ok = true, w.take = IsDigit(first); break;
    case '&':
    case 'C': w.ok = true, w.take = IsPrintable(first); break;
    case 'A':
      if (IsLetter(first) || IsDigit(first)) w.ok = true;
      else if (!w.ok) return Step::kFail;
      break;
    case 'a': w.ok = true, w.take = IsLetter(first) || IsDigit(first); break;
    case '?':
      w.ok = IsLetter(first);
      if (!w.ok) return Step::kFail;
      break;
    // A case marker uses up no text and holds until the opposite marker; the same character comes
    // round again, now mapped.
    case '>': w.ok = true, w.upper = true, w.lower = false, w.take = false; break;
    case '<': w.ok = true, w.lower = true, w.upper = false, w.take = false; break;
    case '~': return Step::kTilde;
    default: {
      std::string_view expected;
      if (IsSeparator(byte)) {
        expected = FirstChar(SeparatorFor(byte, w.separators));
      } else {
        size_t at = w.m;
        if (byte == '\\' && ++at >= w.mask.size()) return Step::kFail;
        expected = CharAt(w.mask, at);
        // Counts the backslash too: "\#" moves the mask by 2.
        maskLength = at - w.m + expected.size();
      }
      // Compares the character as typed, and puts it back that way, so a literal escapes the case
      // mapping.
      if (!expected.empty() && raw == expected) {
        w.ch.assign(raw);
        w.take = w.ok = true;
      } else if (!w.ok) {
        return Step::kFail;
      }
    }
  }
  w.m += maskLength;
  return Step::kGoOn;
}

}  // namespace

MaskResult MatchEditMask(std::string_view text, std::string_view mask, const MaskSeparators& separators,
                         MaskCaseMap caseMap) {
  MaskResult result;
  Walk w{text, mask, separators};
  while (w.t < text.size()) {
    w.ok = w.upper || w.lower;
    w.take = true;
    std::string_view raw = CharAt(text, w.t);
    w.ch = (w.upper || w.lower) && caseMap ? caseMap(raw, w.upper) : std::string(raw);
    // Keeps ch from being empty, since its first byte is read next.
    if (w.ch.empty()) w.ch.assign(raw);
    if (w.m >= mask.size()) {
      if (!w.ok) {
        result.match = MaskMatch::kRefused;
        return result;
      }
    } else {
      Step step = MatchMaskCharacter(w);
      if (step != Step::kGoOn) {
        result.match = step == Step::kTilde ? MaskMatch::kReservedTilde : MaskMatch::kRefused;
        return result;
      }
    }
    // A pass that takes nothing has moved the mask on instead, so the loop ends.
    if (w.take) {
      result.accepted += w.ch;
      w.t += raw.size();
    }
  }
  if (w.ok && w.take) result.literals = LiteralsFrom(mask, w.m, separators);
  result.match = w.ok ? MaskMatch::kAccepted : MaskMatch::kRefused;
  return result;
}
