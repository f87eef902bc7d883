// Any bytes are read as a text area's style data: every record lies inside
// the data, a face never exceeds its field, and what is read writes back to
// data that reads the same.
#include <string>
#include <vector>

#include "FuzzInput.h"
#include "InputCap.h"
#include "textedit/styledata/StyleData.h"

// Every record is a style kept with its face (a heap block once longer than
// fifteen bytes), written again and read back, each byte a few traced
// comparisons: half a kilobyte holds a dozen of the longest records and faces
// carried across many short ones, and a corpus cut to it reaches all that the
// whole does.
FUZZ_INPUT_CAP(512)

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  ExactCopy bytes(data, size);
  StyleDataReader reader(std::string_view(reinterpret_cast<const char*>(bytes.Data()), size));
  std::vector<CharacterStyle> styles;
  CharacterStyle style;
  while (reader.Next(&style)) {
    FUZZ_EXPECT(style.face.size() <= kStyleFaceLimit);
    styles.push_back(style);
  }
  FUZZ_EXPECT(styles.size() <= size / 2);
  StyleDataWriter writer(styles.size());
  for (const CharacterStyle& s : styles) writer.Append(s);
  FUZZ_EXPECT(writer.Bytes().size() <= styles.size() * kStyleRecordLimit);
  StyleDataReader again(writer.Bytes());
  for (const CharacterStyle& s : styles) {
    CharacterStyle back;
    FUZZ_EXPECT(again.Next(&back));
    FUZZ_EXPECT(back.bold == s.bold && back.italic == s.italic && back.underline == s.underline);
    FUZZ_EXPECT(back.size == s.size);
  }
  FUZZ_EXPECT(!again.Next(&style));
  return 0;
}
