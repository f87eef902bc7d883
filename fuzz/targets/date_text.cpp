// Date texts as users, files and databases give them: the SQL forms, the
// tokens of a free date text, and the locale's date pictures.
#include <cstring>
#include <vector>

#include "FuzzInput.h"
#include "values/date/ClassicDateText.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  uint32_t length = static_cast<uint32_t>(size);
  SqlDateFields fields;
  ParseSqlDate(data, length, &fields);
  ParseSqlDateTime(data, length, &fields);

  DateTokens tokens = TokenizeDateText(data, length);
  FUZZ_EXPECT(tokens.count >= 0 && tokens.count <= 3);
  FUZZ_EXPECT(tokens.monthNameToken >= -1 && tokens.monthNameToken < 3);
  if (tokens.monthNameToken >= 0) FUZZ_EXPECT(strlen(tokens.monthName) == 3);

  // Pictures are zero-terminated; the abbreviated one never grows.
  std::vector<char> picture(data, data + size);
  picture.push_back(0);
  size_t pictureLength = strlen(picture.data());
  std::vector<char> out(pictureLength + 1);
  AbbreviatedDatePicture(picture.data(), out.data(), static_cast<uint32_t>(out.size()));
  FUZZ_EXPECT(strlen(out.data()) <= pictureLength);
  DateOrder order = DateOrderFromPicture(picture.data());
  FUZZ_EXPECT(order.month != order.day && order.day != order.year && order.month != order.year);
  return 0;
}
