/*
 * Checks the two steps from a command line to its arguments: ArgumentTextOffset finds where the
 * text after the program path begins, and SplitArguments reports each argument through a callback.
 * Both work on bytes with an explicit length, and the helpers turn their offsets back into
 * strings.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/startup/CommandLine.h"

namespace {

const uint8_t* Bytes(const std::string& text) { return reinterpret_cast<const uint8_t*>(text.data()); }

std::string ArgumentText(const std::string& line) {
  uint32_t offset = ArgumentTextOffset(Bytes(line), static_cast<uint32_t>(line.size()));
  // The offset may equal the length: "app.exe" gives 7 and an empty text. Anything larger would
  // make substr throw.
  return line.substr(offset);
}

// A span holds only an offset and a length, so user carries the source text along with the list
// being filled.
void Collect(ByteSpan argument, void* user) {
  auto* out = static_cast<std::pair<const std::string*, std::vector<std::string>>*>(user);
  out->second.push_back(out->first->substr(argument.offset, argument.length));
}

std::vector<std::string> Arguments(const std::string& text) {
  std::pair<const std::string*, std::vector<std::string>> out{&text, {}};
  SplitArguments(Bytes(text), static_cast<uint32_t>(text.size()), Collect, &out);
  return out.second;
}

TEST(CommandLine, ArgumentTextFollowsTheProgramPath) {
  struct Case {
    const char* line;
    const char* arguments;
  } cases[] = {
      {"\"C:\\my apps\\app.exe\" x.txt", "x.txt"},
      {"app.exe x.txt", "x.txt"},
      {"app.exe", ""},
      {"\"app.exe\"", ""},
      {"\"unclosed path", ""},
      {"\"app.exe\"x.txt", ".txt"},  // the character after the closing quote is skipped
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(ArgumentText(c.line), c.arguments) << c.line;
}

// A quote groups words only at the start of an argument: x"y z" splits at its space and keeps both
// quotes. An empty pair of quotes still counts as an argument.
TEST(CommandLine, ArgumentsSplitAtSpacesAndQuotes) {
  using List = std::vector<std::string>;
  struct Case {
    const char* text;
    List arguments;
  } cases[] = {
      {"a \"b c\" d", {"a", "b c", "d"}},
      {"   ", {}},
      {"  one   two  ", {"one", "two"}},
      {"\"runs to the end", {"runs to the end"}},
      {"x\"y z\"", {"x\"y", "z\""}},
      {"\"\" next", {"", "next"}},
      {"caf\xC3\xA9 \"\xE2\x80\x9C q\"", {"caf\xC3\xA9", "\xE2\x80\x9C q"}},
  };
  for (const Case& c : cases) EXPECT_EQ(Arguments(c.text), c.arguments) << c.text;
}

}  // namespace
