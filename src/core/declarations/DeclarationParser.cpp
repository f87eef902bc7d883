/*
 * Turns the text of a declaration into a PluginMethodDeclaration by recursive descent over the
 * tokens of the process-wide scanner. ParsePluginMethodDeclaration restarts that scanner, then
 * Parser reads an optional Sub or Function, the name, the parameters and the result, filling the
 * record as it goes. The scanner and the failure reason are shared state, so one parse must end
 * before the next begins, and each parse replaces the reason of the one before.
 */
#include "core/declarations/DeclarationParser.h"

#include "core/declarations/DeclarationScanner.h"

namespace {

using namespace DeclarationToken;

const char* gFailure = "";

// Returns false whatever the reason, so a parse step can record and leave in one statement.
bool Fail(const char* reason) {
  gFailure = reason;
  return false;
}

// Must run before the next token is scanned, which overwrites the scanner's text buffer. The
// caller owns the reference returned.
StringRecord* TokenString(const DeclarationScanner& scanner) {
  return MORVstring(scanner.TokenText(), kEncodingASCII).Detach();
}

// The type name of a type token, with the class an identifier names; false
// for a token that names no type.
bool ReadTypeName(const DeclarationScanner& scanner, int32_t token, StringRecord** type,
                  RuntimeClass** typeClass) {
  // A keyword type gets this fixed spelling however the text wrote it: "INTEGER" yields "Integer".
  // Its typeClass is left as it was.
  const char* keywordName = token == kInteger   ? "Integer"
                            : token == kBoolean ? "Boolean"
                            : token == kColor   ? "Color"
                            : token == kString  ? "String"
                            : token == kDouble  ? "Double"
                            : token == kSingle  ? "Single"
                            : token == kObject  ? "Object"
                                                : nullptr;
  if (keywordName) {
    *type = MORVstring(keywordName, kEncodingASCII).Detach();
    return true;
  }
  if (token != kIdentifier) return false;
  *type = TokenString(scanner);
  *typeClass = PluginFindClassByName(StringRetain(*type));
  return true;
}

// token_ is the one token of lookahead: each step starts on its own first token and, except for
// the return type, leaves token_ on the last token it read.
class Parser {
 public:
  explicit Parser(PluginMethodDeclaration* declaration)
      : scanner_(TheDeclarationScanner()), declaration_(declaration) {}

  bool Parse();

 private:
  // A comment anywhere ends the text.
  int32_t Next() { return scanner_.NextSignificantToken(); }
  bool ParseParameters();
  bool ParseParameter(PluginMethodParameter* parameter);
  bool ParseReturnType();

  DeclarationScanner& scanner_;
  PluginMethodDeclaration* declaration_;
  int32_t token_ = kEnd;
};

bool Parser::Parse() {
  token_ = Next();
  if (token_ == kSub || token_ == kFunction) token_ = Next();
  if (token_ == kSuper) {
    if (Next() != '.') return Fail("Specified a super, but the next token was not a '.'");
    declaration_->isSuper = 1;
    token_ = Next();
  }
  if (token_ != kIdentifier) return Fail("Expected a method/event name");
  declaration_->name = TokenString(scanner_);
  token_ = Next();
  if (token_ == '(') {
    if (!ParseParameters()) return false;
    token_ = Next();
  }
  // A token other than As ends the declaration without a result, and returnType stays null.
  if (token_ != kAs) return true;
  return ParseReturnType();
}

bool Parser::ParseParameters() {
  token_ = Next();
  while (token_ != ')') {
    // Zeroed, so that destroying a parameter that failed half-way meets null for the strings not
    // yet read.
    PluginMethodParameter parameter = {};
    bool parsed = ParseParameter(&parameter);
    if (parsed && token_ != ',' && token_ != ')') parsed = Fail("Expected ',' or ')'");
    // A successful Append passes the two strings to the declaration; on any failure they are still
    // this loop's to release.
    if (!parsed || !declaration_->parameters.Append(parameter)) {
      PluginMethodParameterDestroy(&parameter);
      // When the parse itself failed, the && stops here and keeps the more precise reason already
      // recorded.
      return parsed && Fail("Out of memory");
    }
    if (token_ == ',') token_ = Next();
  }
  return true;
}

bool Parser::ParseParameter(PluginMethodParameter* parameter) {
  // At most one modifier is taken: in "ByRef Extends x" the second is no identifier and the parse
  // fails. ByVal, which is also what the scanner gives for Const, leaves no flag.
  switch (token_) {
    case kByVal: token_ = Next(); break;
    case kByRef: parameter->byRef = 1; token_ = Next(); break;
    case kExtends: parameter->extends = 1; token_ = Next(); break;
    case kAssigns: parameter->assigns = 1; token_ = Next(); break;
    default: break;
  }
  if (token_ != kIdentifier) return Fail("Invalid plugin method format");
  parameter->name = TokenString(scanner_);
  token_ = Next();
  if (token_ == '(') {
    if (Next() != ')') return Fail("Arrays must be one dimension");
    parameter->isArray = 1;
    token_ = Next();
  }
  if (token_ != kAs) return Fail("Expected 'As'");
  if (!ReadTypeName(scanner_, Next(), &parameter->type, &parameter->typeClass))
    return Fail("Expected type name");
  token_ = Next();
  if (token_ == '=') {
    parameter->hasDefault = 1;
    // Only the presence of a default is kept. For "= -1," this reads '-', then 1, and token_
    // becomes the comma; for "= 5," the first Next has already read the value.
    if (Next() == '-') Next();
    token_ = Next();
  }
  return true;
}

bool Parser::ParseReturnType() {
  if (!ReadTypeName(scanner_, Next(), &declaration_->returnType, &declaration_->returnClass))
    return false;
  if (Next() == '(') declaration_->returnIsArray = 1;
  return true;
}

}  // namespace

void PluginMethodParameterDestroy(PluginMethodParameter* parameter) {
  StringRelease(parameter->type);
  StringRelease(parameter->name);
  parameter->type = parameter->name = nullptr;
}

PluginMethodDeclaration::~PluginMethodDeclaration() {
  StringRelease(name);
  StringRelease(returnType);
  // The parameters are plain structs with no destructor, so their strings have to be released one
  // by one.
  for (uint32_t i = 0; i < parameters.Count(); ++i) PluginMethodParameterDestroy(&parameters[i]);
}

bool ParsePluginMethodDeclaration(PluginMethodDeclaration* declaration, StringRecord* text) {
  // Adopted at once, so the caller's reference is given up on every path, failures included.
  MORVstring owned = MORVstring::Adopt(text);
  gFailure = "";
  TheDeclarationScanner().Start(owned);
  return Parser(declaration).Parse();
}

const char* LastDeclarationParseFailure() { return gFailure; }
