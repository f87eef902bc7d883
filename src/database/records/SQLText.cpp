/*
 * Builds SQL text from values, names and parameters. The common mechanism is doubling the closing
 * quote, which QuoteSQLValue, BracketedSQLName and ParameterIn do through Doubled.
 * PlaceSQLParameter walks the query once: Advance tracks whether the current byte lies in code, a
 * quoted run or a comment, and ParameterIn picks the escaping that fits this context. Nothing is
 * kept between calls.
 */
#include "database/records/SQLText.h"

namespace {

std::string Doubled(const std::string& text, char quote) {
  std::string out;
  out.reserve(text.size() + 2);
  for (char c : text) {
    out += c;
    if (c == quote) out += c;
  }
  return out;
}

bool IsDecimalNumber(const std::string& text) {
  size_t i = text.size() > 0 && text[0] == '-' ? 1 : 0;
  size_t digits = 0, point = 0;
  for (; i < text.size(); ++i) {
    if (text[i] >= '0' && text[i] <= '9') {
      ++digits;
    } else if (text[i] == '.' && point == 0 && digits > 0) {
      // The index doubles as the "point seen" flag. A digit has to come first, so a real point is
      // never at 0: "1.5" gives point 1, while ".5" returns false.
      point = i;
    } else {
      return false;
    }
  }
  // A trailing point fails: for "5." point + 1 equals the size, 2. Empty text and "-" fail for
  // lack of digits.
  return digits > 0 && (point == 0 || point + 1 < text.size());
}

std::string Without(const std::string& text, const char* remove) {
  std::string out;
  for (char c : text) {
    bool drop = false;
    for (const char* r = remove; *r; ++r) drop = drop || c == *r;
    if (!drop) out += c;
  }
  return out;
}

enum class Context { kCode, kLiteral, kQuotedName, kBracketName, kLineComment, kBlockComment };

std::string ParameterIn(Context context, const std::string& parameter) {
  switch (context) {
    case Context::kCode:
      return IsDecimalNumber(parameter) ? parameter : QuoteSQLValue(parameter);
    case Context::kLiteral: return Doubled(parameter, '\'');
    case Context::kQuotedName: return Doubled(parameter, '"');
    case Context::kBracketName: return Doubled(parameter, ']');
    case Context::kLineComment: return Without(parameter, "\r\n");
    case Context::kBlockComment: return Without(parameter, "*/");
  }
  return std::string();
}

// The context after the byte at i (and the bytes it consumed) in the query.
Context Advance(Context context, const std::string& query, size_t* i) {
  char c = query[*i];
  char next = *i + 1 < query.size() ? query[*i + 1] : 0;
  switch (context) {
    case Context::kCode:
      if (c == '\'') return Context::kLiteral;
      if (c == '"') return Context::kQuotedName;
      if (c == '[') return Context::kBracketName;
      if (c == '-' && next == '-') return ++*i, Context::kLineComment;
      if (c == '/' && next == '*') return ++*i, Context::kBlockComment;
      return context;
    case Context::kLiteral:
    case Context::kQuotedName:
    case Context::kBracketName: {
      char close = context == Context::kLiteral ? '\'' : context == Context::kQuotedName ? '"' : ']';
      if (c != close) return context;
      if (next == close) return ++*i, context;  // a doubled quote stays inside
      return Context::kCode;
    }
    case Context::kLineComment: return c == '\n' ? Context::kCode : context;
    case Context::kBlockComment:
      if (c == '*' && next == '/') return ++*i, Context::kCode;
      return context;
  }
  return context;
}

}  // namespace

std::string QuoteSQLValue(const std::string& value) { return "'" + Doubled(value, '\'') + "'"; }

bool IsPlainSQLName(const std::string& name) {
  if (name.empty()) return false;
  for (unsigned char c : name) {
    bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                 c == '_' || c == '.' || c >= 0x80;
    if (!plain) return false;
  }
  return true;
}

std::string InsertSQLName(const std::string& name) {
  return IsPlainSQLName(name) ? name : BracketedSQLName(name);
}

std::string BracketedSQLName(const std::string& name) { return "[" + Doubled(name, ']') + "]"; }

std::string PlaceSQLParameter(const std::string& query, const std::string& parameter) {
  std::string out;
  Context context = Context::kCode;
  for (size_t i = 0; i < query.size(); ++i) {
    if (query[i] == '%' && i + 1 < query.size() && query[i + 1] == '1') {
      // The inserted text is not scanned: the context stays as it was, and a "%1" inside the
      // parameter is not replaced again.
      out += ParameterIn(context, parameter);
      ++i;
      continue;
    }
    size_t start = i;
    context = Advance(context, query, &i);
    // Advance may have moved i over a second byte, as for a doubled quote; copying from start
    // keeps both.
    out.append(query, start, i - start + 1);
  }
  return out;
}
