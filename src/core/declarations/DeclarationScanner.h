#pragma once
#include <cstdint>

#include "strings/classic/StringRecord.h"

// Token numbers of the declaration scanner: single characters are their own
// codes, keywords are 257 + their slot in the keyword table.
namespace DeclarationToken {
constexpr int32_t kEnd = -1;
constexpr int32_t kKeywordBase = 257;
constexpr int32_t kSub = 258, kFunction = 259, kAs = 261, kInteger = 262, kString = 270;
constexpr int32_t kSingle = 277, kDouble = 278, kComment = 283, kByRef = 289, kBoolean = 290;
constexpr int32_t kColor = 302, kPragma = 305, kByVal = 307, kConst = 309, kIf = 310;
constexpr int32_t kElse = 311, kEndIf = 312, kSuper = 332, kExtends = 334, kAssigns = 335;
constexpr int32_t kElseIf = 341, kObject = 342;
constexpr int32_t kIdentifier = 400, kInteger_ = 401, kStringLiteral = 402;
constexpr int32_t kAssign = 403, kGreaterEqual = 404, kLessEqual = 405, kNotEqual = 406;
constexpr int32_t kEllipsis = 407, kRange = 408, kFloat = 409, kColorLiteral = 410;
constexpr int32_t kOpenString = 601, kLongColor = 602;
}  // namespace DeclarationToken

// The hand-written scanner over the bytes of one declaration text. There is
// one process-wide instance; each parse restarts it.
class DeclarationScanner {
 public:
  static constexpr uint32_t kTokenTextSize = 2048;

  // Starts a new scan of the text (kept alive by the scanner until the next Start).
  void Start(const MORVstring& text);

  uint8_t ReadChar();
  void UnreadChar(uint8_t c);
  // Skips blanks and tabs, scans one token and maps old type names.
  int32_t NextToken();
  // As NextToken; a comment ends the text.
  int32_t NextSignificantToken();
  const char* TokenText() const { return tokenText_; }

 private:
  int32_t ScanToken(uint8_t c);
  int32_t ScanWord(uint8_t c);
  int32_t ScanNumber(uint8_t c);
  int32_t ScanStringLiteral();
  int32_t ScanDots();
  int32_t ScanDirective();
  int32_t ScanAmpersand();
  int32_t ScanPair(uint8_t c);
  void ApplyOldTypeNames();
  void ClearText();
  // Appends to the token text; bytes past its room are dropped.
  void Append(uint8_t c);
  void AppendWhile(bool (*accepts)(uint8_t));
  void SkipToEnd();

  MORVstring input_;
  const uint8_t* bytes_ = nullptr;
  uint32_t length_ = 0;
  uint32_t position_ = 0;
  uint8_t queue_[2] = {};
  uint32_t queued_ = 0;
  uint32_t textLength_ = 0;
  char tokenText_[kTokenTextSize] = {};
};

DeclarationScanner& TheDeclarationScanner();
// The token number of a keyword (ignoring case), or 0 when the word is none.
int32_t DeclarationKeywordToken(const MORVstring& word);
// Whether a ten-digit literal is above the Int32 range (plain byte order).
bool ExceedsInt32Digits(const char* digits);
