// Plugin method and event declarations: the scanner's tokens over any text,
// then the parser, whose record is destroyed whether or not it succeeded.
#include "FuzzInput.h"
#include "core/declarations/DeclarationParser.h"
#include "core/declarations/DeclarationScanner.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  MORVstring text = MORVstring::FromBytes(data, static_cast<uint32_t>(size), kEncodingUTF8);
  DeclarationScanner& scanner = TheDeclarationScanner();
  scanner.Start(text);
  // Every token takes at least one byte, and the end repeats.
  for (size_t tokens = 0; tokens <= size + 1; ++tokens) {
    if (scanner.NextToken() == DeclarationToken::kEnd) break;
    FUZZ_EXPECT(tokens < size);
  }
  PluginMethodDeclaration declaration;
  if (!ParsePluginMethodDeclaration(&declaration, text.Detach())) LastDeclarationParseFailure();
  return 0;
}
