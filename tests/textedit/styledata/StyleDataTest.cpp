/*
 * Checks the byte format that StyleDataWriter produces and StyleDataReader takes apart, one record
 * for each character. A record is a flags byte, then an optional face with its length, an optional
 * colour, and the size. A record without a face takes the face of the record before it, so records
 * can only be read in order from the start.
 */
#include "textedit/styledata/StyleData.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

CharacterStyle Plain(const char* face, uint8_t size) {
  CharacterStyle style;
  style.face = face;
  style.size = size;
  return style;
}

std::vector<CharacterStyle> ReadAll(const std::string& data) {
  StyleDataReader reader(data);
  std::vector<CharacterStyle> styles;
  CharacterStyle style;
  while (reader.Next(&style)) styles.push_back(style);
  return styles;
}

TEST(StyleData, TwoCharactersOfOneFaceNameItOnce) {
  StyleDataWriter writer(2);
  writer.Append(Plain("Arial", 12));
  writer.Append(Plain("arial", 12));
  // Flags 8 announce a face of five bytes, then size 12; the second record is flags 0 and size 12,
  // as face names are compared without case. The literal is broken after \x05 because "A" would be
  // read as another hex digit, and the length is given because of the zero byte.
  EXPECT_EQ(writer.Bytes(), std::string("\x08\x05" "Arial\x0C" "\x00\x0C", 10));
}

TEST(StyleData, FlagsColourAndFaceComeBackAsWritten) {
  CharacterStyle bold = Plain("Times New Roman", 24);
  bold.bold = bold.underline = true;
  CharacterStyle red = Plain("Times New Roman", 9);
  red.italic = red.hasColor = true;
  red.red = 0xCC, red.blue = 0x11;
  CharacterStyle black = Plain(kStyleDataFirstFace, 10);
  black.hasColor = true;  // black writes no colour
  StyleDataWriter writer(3);
  for (const CharacterStyle& s : {bold, red, black}) writer.Append(s);
  std::vector<CharacterStyle> read = ReadAll(writer.Bytes());
  ASSERT_EQ(read.size(), 3u);
  EXPECT_TRUE(read[0].bold && read[0].underline && !read[0].italic);
  EXPECT_EQ(read[0].face, "Times New Roman");
  EXPECT_EQ(read[0].size, 24);
  EXPECT_TRUE(read[1].italic && read[1].hasColor);
  EXPECT_EQ(read[1].red, 0xCC);
  EXPECT_EQ(read[1].blue, 0x11);
  EXPECT_EQ(read[1].face, "Times New Roman") << "no face: the one before";
  EXPECT_FALSE(read[2].hasColor);
  EXPECT_EQ(read[2].face, kStyleDataFirstFace);
}

TEST(StyleData, ARecordWithoutAFaceFirstHasTheFirstFace) {
  std::vector<CharacterStyle> read = ReadAll(std::string("\x01\x0A", 2));
  ASSERT_EQ(read.size(), 1u);
  EXPECT_EQ(read[0].face, kStyleDataFirstFace);
  EXPECT_TRUE(read[0].bold);
}

TEST(StyleData, AFaceLongerThanTheFieldIsCutAndACutRecordEndsTheData) {
  std::string longFace(40, 'F');
  // The reader must step over all 40 name bytes although it keeps fewer, or it would take an "F"
  // for the size.
  std::string data = std::string("\x08", 1) + static_cast<char>(40) + longFace + "\x0C";
  data += std::string("\x10\x01\x02", 3);  // a colour record without its last colour byte and size
  std::vector<CharacterStyle> read = ReadAll(data);
  ASSERT_EQ(read.size(), 1u);
  EXPECT_EQ(read[0].face, std::string(kStyleFaceLimit, 'F'));
  EXPECT_EQ(read[0].size, 12);
  // The length byte claims 32 bytes and only five follow.
  EXPECT_TRUE(ReadAll(std::string("\x08\x20" "short", 7)).empty()) << "a name running past the end";
  EXPECT_TRUE(ReadAll(std::string("\x00", 1)).empty()) << "a flags byte without its size";
}

TEST(StyleData, AWrittenFaceIsCutToTheField) {
  StyleDataWriter writer(1);
  writer.Append(Plain(std::string(40, 'x').c_str(), 1));
  // Flags, length, the cut name and the size.
  EXPECT_EQ(writer.Bytes().size(), 1 + 1 + kStyleFaceLimit + 1);
  EXPECT_EQ(ReadAll(writer.Bytes())[0].face, std::string(kStyleFaceLimit, 'x'));
}

TEST(StyleData, ManyRecordsAtOnceAreThoseAppendedOneByOne) {
  CharacterStyle red = Plain("Courier New", 11);
  red.bold = red.hasColor = true;
  red.red = 0x80;
  for (size_t count : {0u, 1u, 2u, 3u, 4u, 5u, 9u, 1000u}) {
    // One more than the count, for the Arial record in front.
    StyleDataWriter many(count + 1), single(count + 1);
    many.Append(Plain("Arial", 8));
    single.Append(Plain("Arial", 8));
    // Only the first of these records names the face, since Arial came before it, so the rest are
    // shorter and the block is not one record repeated. A count of 0 must add nothing.
    many.Append(red, count);
    for (size_t i = 0; i < count; ++i) single.Append(red);
    EXPECT_EQ(many.Bytes(), single.Bytes()) << count << " records";
  }
}

}  // namespace
