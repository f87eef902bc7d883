#pragma once
// The newer layer's formatters read ICU's text results through this header.
#include <cstdint>

#include <unicode/utypes.h>

#include "strings/text/TextValue.h"

// The whole text an ICU writer produces: `write` (units, capacity, status) ->
// length is called with `Reserved` units first and, when the text is longer,
// again with a buffer of the measured size. The empty text when ICU fails or
// writes nothing; `status` holds ICU's final status.
template <int32_t Reserved, typename Write>
Text IcuText(Write write, UErrorCode* status) {
  UChar reserved[Reserved];
  int32_t length = write(reserved, Reserved, status);
  if (*status == U_BUFFER_OVERFLOW_ERROR && length > 0) {
    uint16_t* units = NewZeroedUChars(static_cast<uint32_t>(length));
    if (!units) return Text();
    *status = U_ZERO_ERROR;
    int32_t written = write(reinterpret_cast<UChar*>(units), length + 1, status);
    if (U_FAILURE(*status) || written != length) {
      FreeUChars(units);
      return Text();
    }
    return Text::Adopt(TextAdoptUtf16(units, static_cast<uint32_t>(length), 0));
  }
  if (U_FAILURE(*status) || length <= 0) return Text();
  return Text::Adopt(
      TextFromUtf16(reinterpret_cast<const uint16_t*>(reserved), static_cast<uint32_t>(length)));
}
