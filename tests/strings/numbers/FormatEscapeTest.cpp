// An escaped lead byte whose character is cut short takes the picture bytes
// after it as its literal; those bytes must then not count as placeholders,
// or the digits are read past the end of the number's text.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "strings/numbers/FormatEngine.h"

namespace {

struct EscapeCase {
  const char* spec;
  double value;
  const char* text;
};

TEST(FormatEscapeTest, ALiteralSwallowingPictureBytesLeavesThemOutOfTheLayout) {
  const EscapeCase cases[] = {
      {"\\\xC3.##", 5, "\xC3.5"},
      {"\\\xC3.####################", 5, "\xC3.5"},
      {"\\\xE2#.00", 1.5, "\xE2#.02"},
      {"\\\xC3\xA9#.#", 2.5, "\xC3\xA9" "2.5"},
  };
  for (const EscapeCase& c : cases) {
    GrowableBytes out;
    FormatNumber(out, DefaultFormatSeparators(),
                 {reinterpret_cast<const uint8_t*>(c.spec), strlen(c.spec)}, c.value);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(out.Data()), out.Length()), c.text)
        << c.spec;
  }
}

}  // namespace
