/*
 * Finds the type in which two Variants of different types can meet, by looking up their codes in a
 * symmetric table stored as one triangle.
 */
#include "core/exceptions/Assert.h"
#include "values/variant/VariantOperators.h"

namespace {

// The codes a Variant can have, in table order; the table's lower triangle
// gives the common type of two of them (-1: none).
const int8_t kCodes[] = {2, 3, 4, 5, 6, 7, 8, 9, 11, 16, 18, 19, 20, 21, 22, 23, 26, 36};
constexpr int32_t kRows = sizeof kCodes;
constexpr int8_t N = -1;
// Entries right of the diagonal are zero, not N, so a lookup must use the larger index as the row.
const int8_t kCommon[kRows][kRows] = {
    {2},
    {3, 3},
    {5, 5, 4},
    {5, 5, 5, 5},
    {6, 6, 6, 5, 6},
    {3, 3, 5, 5, N, 7},
    {8, 8, 8, 8, 8, 8, 8},
    {N, N, N, N, N, 9, N, 9},
    {2, 3, 4, 5, N, N, 8, N, 11},
    {2, 3, 4, 5, N, N, 8, N, 16, 16},
    {8, 8, 8, 8, 8, 8, 8, N, 8, 8, 18},
    {8, 8, 8, 8, 8, 8, 8, N, 8, 8, 8, 19},
    {8, 8, 8, 8, 8, 8, 8, N, 8, 8, 8, 8, 20},
    {8, 8, 8, 8, 8, 8, 8, N, 8, 8, 8, 8, 8, 21},
    {N, N, N, N, N, N, 8, N, N, N, N, N, N, N, 22},
    {2, 3, N, N, N, N, 8, N, N, N, N, N, N, N, N, 23},
    {26, 3, N, N, N, N, 8, N, N, N, 26, 26, 26, 26, N, N, 26},
    {N, N, N, N, N, N, 8, N, N, N, N, N, N, N, N, N, N, 36},
};

// Nil (0) and Text (37) have no row and give -1.
int32_t RowOf(int32_t code) {
  for (int32_t row = 0; row < kRows; ++row)
    if (kCodes[row] == code) return row;
  return -1;
}

}  // namespace

int32_t VariantCommonType(int32_t a, int32_t b) {
  // Taken before the checks, so two Texts or two arrays of one element type keep their code.
  if (a == b) return a;
  // From here on -1 means no common type, while 0 means a code failed the checks.
  if ((a | b) & kVarArrayFlag) return -1;
  if (!QV_CHECK(a >= 0 && a <= 36) || !QV_CHECK(b >= 0 && b <= 36)) return 0;
  int32_t aindex = RowOf(a), bindex = RowOf(b);
  if (!QV_CHECK(aindex >= 0 && aindex <= 19) || !QV_CHECK(bindex >= 0 && bindex <= 19)) return 0;
  // Int32 is row 0 and Double row 3, so either order reads kCommon[3][0], which is 5, Double.
  return aindex > bindex ? kCommon[aindex][bindex] : kCommon[bindex][aindex];
}
