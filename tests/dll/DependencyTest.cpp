#include <gtest/gtest.h>
#include <unicode/ucol.h>
#include <unicode/ustring.h>
#include <yajl/yajl_gen.h>

#include <string>

// The ICU DLLs load under Wine with their data, and yajl links and generates.
namespace {

TEST(Dependencies, IcuCollatesWithItsData) {
  UErrorCode status = U_ZERO_ERROR;
  UCollator* collator = ucol_open("de", &status);
  ASSERT_TRUE(U_SUCCESS(status)) << u_errorName(status);
  ucol_setStrength(collator, UCOL_PRIMARY);
  const UChar upper[] = {0x00C4, 'B', 0}, lower[] = {'a', 'b', 0};
  EXPECT_EQ(ucol_strcoll(collator, upper, -1, lower, -1), UCOL_EQUAL);
  ucol_close(collator);
}

TEST(Dependencies, IcuMapsCase) {
  UErrorCode status = U_ZERO_ERROR;
  const UChar source[] = {0x00DF, 0};  // sharp s upper-cases to "SS"
  UChar result[8];
  int32_t length = u_strToUpper(result, 8, source, -1, "", &status);
  ASSERT_TRUE(U_SUCCESS(status));
  EXPECT_EQ(length, 2);
  EXPECT_EQ(result[0], 'S');
}

TEST(Dependencies, YajlGeneratesCompactJson) {
  yajl_gen gen = yajl_gen_alloc(nullptr);
  yajl_gen_map_open(gen);
  yajl_gen_string(gen, reinterpret_cast<const unsigned char*>("a"), 1);
  yajl_gen_integer(gen, 1);
  yajl_gen_map_close(gen);
  const unsigned char* text = nullptr;
  size_t length = 0;
  ASSERT_EQ(yajl_gen_get_buf(gen, &text, &length), yajl_gen_status_ok);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(text), length), "{\"a\":1}");
  yajl_gen_free(gen);
}

}  // namespace
