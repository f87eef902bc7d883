/*
 * Splits the text of one declaration into tokens for the parser. Start sets the text, and each
 * NextToken skips blanks, clears the token text and lets ScanToken choose a scan method by the
 * first character. These methods read one character too far to find where a token ends and push it
 * back through a small queue. The token number is returned while its text stays in a shared
 * buffer, valid only until the next token. Words are looked up in a keyword map built on first
 * use.
 */
#include "core/declarations/DeclarationScanner.h"

#include <cstring>
#include <new>

#include "core/AsciiCase.h"
#include "core/containers/StringMap.h"

namespace {

using namespace DeclarationToken;

// Slot n is token 257 + n; slot 49 is empty.
const char* const kKeywords[] = {
    "If", "Sub", "Function", "Until", "As", "Integer", "End", "Mod", "Dim", "Then", "Else",
    "While", "Wend", "String", "Raise", "For", "Exception", "Array", "Of", "Not", "Single",
    "Double", "GoTo", "And", "Or", "Nil", "Rem", "Next", "ElseIf", "To", "True", "False",
    "ByRef", "Boolean", "New", "Select", "Case", "Return", "Self", "Do", "Loop", "Exit", "Redim",
    "downto", "step", "color", "isa", "me", "#pragma", "", "ByVal", "Optional", "Const", "#if",
    "#else", "#endif", "Declare", "Private", "Protected", "Class", "Interface", "Implements",
    "Inherits", "Public", "Shared", "Namespace", "Module", "Static", "Event", "Handles", "Each",
    "In", "Catch", "Try", "Finally", "Super", "Lib", "Extends", "Assigns", "Call", "Is",
    "AddressOf", "Delegate", "ParamArray", "#ElseIf", "Object", "Soft", "Continue"};
// Token numbers come from the slot, so a word inserted or moved would shift those after it away
// from the DeclarationToken constants. "Rem" in slot 26 gives 257 + 26 = 283, which is kComment,
// so the word starts a comment with no special case.
static_assert(sizeof(kKeywords) / sizeof(kKeywords[0]) == 88);

struct Directive {
  const char* text;
  int32_t token;
};
// ScanDirective matches against this list, since a word scan never starts at '#'. The tokens equal
// those of the same texts in the keyword table.
const Directive kDirectives[] = {
    {"#pragma", kPragma}, {"#if", kIf}, {"#elseif", kElseIf}, {"#else", kElse}, {"#endif", kEndIf}};

StringMap* gKeywords = nullptr;

// Made by the first word scanned and kept for the life of the process.
const StringMap* DeclarationKeywords() {
  if (!gKeywords) {
    gKeywords = new (std::nothrow) StringMap();
    if (!gKeywords) return nullptr;
    for (uint32_t slot = 0; slot < 88; ++slot)
      if (*kKeywords[slot])
        gKeywords->Set(MORVstring(kKeywords[slot], kEncodingASCII), kKeywordBase + slot);
  }
  return gKeywords;
}

bool IsLetter(uint8_t c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool IsDigit(uint8_t c) { return c >= '0' && c <= '9'; }
bool IsHexDigit(uint8_t c) {
  return IsDigit(c) || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
}
bool IsOctalDigit(uint8_t c) { return c >= '0' && c <= '7'; }
bool IsBinaryDigit(uint8_t c) { return c == '0' || c == '1'; }
bool StartsWord(uint8_t c) { return IsLetter(c) || c == '_' || c >= 0x80; }
// A dot continues a word, so a qualified name such as "Foo.Bar" comes back as one identifier.
bool InWord(uint8_t c) { return StartsWord(c) || IsDigit(c) || c == '.'; }
bool InDirective(uint8_t c) { return IsLetter(c) || IsDigit(c) || c == '_'; }

// Room for the text of a string literal, and for any other token (each with its NUL).
constexpr uint32_t kLiteralRoom = 2046;
constexpr uint32_t kTokenRoom = DeclarationScanner::kTokenTextSize - 1;

}  // namespace

int32_t DeclarationKeywordToken(const MORVstring& word) {
  const StringMap* keywords = DeclarationKeywords();
  uint32_t token = 0;
  // Zero is free to mean "no keyword", as keyword numbers begin at 257. It is also the answer when
  // the map could not be allocated, and every word then scans as an identifier.
  if (keywords && keywords->Lookup(word, &token)) return static_cast<int32_t>(token);
  return 0;
}

// Byte order equals numeric order only between texts of the same length: "2147483648" is above the
// limit, but so would be "9". Callers check for ten digits first.
bool ExceedsInt32Digits(const char* digits) { return std::strcmp(digits, "2147483647") > 0; }

DeclarationScanner& TheDeclarationScanner() {
  static DeclarationScanner scanner;
  return scanner;
}

void DeclarationScanner::Start(const MORVstring& text) {
  // Held in the member so that bytes_ keeps pointing at live text during the scan.
  input_ = text;
  bytes_ = input_.DataPtr();
  // The text stops at its first NUL, so a 0 from ReadChar can only mean the end.
  length_ = static_cast<uint32_t>(strnlen(reinterpret_cast<const char*>(bytes_), input_.ByteLength()));
  position_ = 0;
  queued_ = 0;
  ClearText();
}

uint8_t DeclarationScanner::ReadChar() {
  // Characters pushed back come out before the text goes on, in the order they were pushed.
  if (queued_) {
    uint8_t c = queue_[0];
    queue_[0] = queue_[1];
    --queued_;
    return c;
  }
  if (position_ >= length_) return 0;
  return bytes_[position_++];
}

void DeclarationScanner::UnreadChar(uint8_t c) {
  // The end mark is not queued, so a scan method may push back whatever it read without testing
  // for the end. The methods here have at most one character waiting at a time.
  if (c != 0 && queued_ < 2) queue_[queued_++] = c;
}

void DeclarationScanner::ClearText() {
  textLength_ = 0;
  tokenText_[0] = 0;
}

void DeclarationScanner::Append(uint8_t c) {
  if (textLength_ >= kTokenRoom) return;
  tokenText_[textLength_++] = static_cast<char>(c);
  tokenText_[textLength_] = 0;
}

void DeclarationScanner::AppendWhile(bool (*accepts)(uint8_t)) {
  uint8_t c = ReadChar();
  for (; c && accepts(c); c = ReadChar()) Append(c);
  UnreadChar(c);
}

void DeclarationScanner::SkipToEnd() {
  // With the position at the end and the queue empty, every later token of this text is kEnd.
  position_ = length_;
  queued_ = 0;
}

int32_t DeclarationScanner::NextToken() {
  uint8_t c = ReadChar();
  while (c == ' ' || c == '\t') c = ReadChar();
  // Cleared before scanning, so punctuation such as '(' leaves an empty text rather than that of
  // the token before.
  ClearText();
  int32_t token = ScanToken(c);
  ApplyOldTypeNames();
  return token;
}

int32_t DeclarationScanner::NextSignificantToken() {
  int32_t token = NextToken();
  if (token != kComment) return token;
  SkipToEnd();
  return kEnd;
}

// Runs after the token number is chosen and changes the text alone. The whole text must match, so
// "DatabaseCursorField" is not caught by the shorter name.
void DeclarationScanner::ApplyOldTypeNames() {
  const char* replacement = nullptr;
  if (AsciiEqualIgnoringCase(tokenText_, "DatabaseCursor")) replacement = "RecordSet";
  else if (AsciiEqualIgnoringCase(tokenText_, "DatabaseCursorField")) replacement = "DatabaseField";
  if (!replacement) return;
  textLength_ = static_cast<uint32_t>(std::strlen(replacement));
  std::memcpy(tokenText_, replacement, textLength_ + 1);
}

int32_t DeclarationScanner::ScanToken(uint8_t c) {
  if (c == 0) return kEnd;
  if (StartsWord(c)) return ScanWord(c);
  if (IsDigit(c)) return ScanNumber(c);
  switch (c) {
    case '/': {
      uint8_t next = ReadChar();
      if (next == '/') return kComment;
      UnreadChar(next);
      return '/';
    }
    case '"': return ScanStringLiteral();
    case ':': case '>': case '<': return ScanPair(c);
    case '.': return ScanDots();
    case '#': return ScanDirective();
    case '&': return ScanAmpersand();
    case '\'': return kComment;
    // Any other character is its own token, below the keyword numbers. A line end lands here too,
    // as only blanks and tabs are skipped.
    default: return c;
  }
}

int32_t DeclarationScanner::ScanWord(uint8_t c) {
  Append(c);
  AppendWhile(InWord);
  // The lookup takes the whole word: "Integer" is a keyword, while "Integer.X" is an identifier.
  int32_t keyword = DeclarationKeywordToken(MORVstring(tokenText_, kEncodingASCII));
  if (keyword == 0) return kIdentifier;
  // Const is folded into ByVal, so the parser needs no case for it.
  return keyword == kConst ? kByVal : keyword;
}

int32_t DeclarationScanner::ScanNumber(uint8_t c) {
  bool floating = false;
  Append(c);
  AppendWhile(IsDigit);
  uint8_t next = ReadChar();
  if (next == '.') {
    floating = true;
    Append(next);
    AppendWhile(IsDigit);
    next = ReadChar();
  }
  if (next == 'e' || next == 'E') {
    floating = true;
    Append(next);
    next = ReadChar();
    if (next == '-' || next == '+') Append(next);
    else UnreadChar(next);
    AppendWhile(IsDigit);
  } else {
    UnreadChar(next);
  }
  // A whole number that does not fit Int32 becomes a float: eleven digits or more by length alone,
  // ten by comparison. So 2147483647 stays an integer and 2147483648 does not.
  if (floating || textLength_ > 10) return kFloat;
  if (textLength_ == 10 && ExceedsInt32Digits(tokenText_)) return kFloat;
  return kInteger_;
}

int32_t DeclarationScanner::ScanStringLiteral() {
  for (;;) {
    uint8_t c = ReadChar();
    if (c == 0) return kOpenString;
    if (c == '"') {
      // A doubled quote stands for one quote in the text: the second is consumed here and c,
      // itself a quote, is appended below.
      uint8_t next = ReadChar();
      if (next != '"') {
        UnreadChar(next);
        return kStringLiteral;
      }
    }
    // Characters past the room are dropped but still read, so the closing quote is found however
    // long the literal is.
    if (textLength_ < kLiteralRoom) Append(c);
  }
}

int32_t DeclarationScanner::ScanPair(uint8_t c) {
  uint8_t next = ReadChar();
  if (next == '=') return c == ':' ? kAssign : c == '>' ? kGreaterEqual : kLessEqual;
  if (c == '<' && next == '>') return kNotEqual;
  UnreadChar(next);
  return c;
}

int32_t DeclarationScanner::ScanDots() {
  uint8_t next = ReadChar();
  if (next == '.') {
    uint8_t third = ReadChar();
    if (third == '.') return kEllipsis;
    UnreadChar(third);
    return kRange;
  }
  // A number may start with its point: ".5" is a float with the text ".5".
  if (IsDigit(next)) {
    Append('.');
    Append(next);
    AppendWhile(IsDigit);
    return kFloat;
  }
  UnreadChar(next);
  return '.';
}

int32_t DeclarationScanner::ScanDirective() {
  Append('#');
  AppendWhile(InDirective);
  for (const Directive& directive : kDirectives)
    if (AsciiEqualIgnoringCase(tokenText_, directive.text)) return directive.token;
  return '#';
}

int32_t DeclarationScanner::ScanAmpersand() {
  uint8_t form = ReadChar();
  uint8_t upper = form >= 'a' && form <= 'z' ? form - ('a' - 'A') : form;
  bool (*digits)(uint8_t) = upper == 'H' || upper == 'C' ? IsHexDigit
                            : upper == 'O'               ? IsOctalDigit
                            : upper == 'B'               ? IsBinaryDigit
                                                         : nullptr;
  if (!digits) {
    UnreadChar(form);
    return '&';
  }
  Append('&');
  // The form letter is stored as a capital, so "&hFF" has the text "&HFF".
  Append(upper);
  AppendWhile(digits);
  if (upper != 'C') return kInteger_;
  // Eight characters are '&', 'C' and up to six digits: "&cFF0000" is a kColorLiteral, one digit
  // more a kLongColor.
  return textLength_ <= 8 ? kColorLiteral : kLongColor;
}
