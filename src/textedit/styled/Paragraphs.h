#pragma once
// Paragraphs of a styled text: plain C++, so that it also builds natively.
#include <cstdint>

#include "strings/classic/StringRecord.h"

// Positions are characters of the text with every line end (CR LF, LF or
// CR) counted as one CR. A paragraph runs from the first character after a
// run of line ends to the character before the next run; an empty line makes
// no paragraph of its own.
struct ParagraphSpan {
  int32_t start;
  int32_t end;
};

// The number of runs of line ends, plus one when the text does not end in
// one; 0 for an empty text.
int32_t CountParagraphs(const MORVstring& text);
// Paragraph `index` (0-based; past the last, the last); false for an empty
// text. A text that begins with a line end has that line end as paragraph 0.
bool FindParagraph(const MORVstring& text, int32_t index, ParagraphSpan* paragraph);
