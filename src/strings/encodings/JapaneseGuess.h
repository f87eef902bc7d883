#pragma once
#include <cstddef>
#include <cstdint>

// Which Japanese encoding a run of bytes is written in, judged from its first
// telling bytes. Plain byte code, so it also builds natively for fuzzing.
enum class JapaneseGuess { kUndetermined, kEucOrShiftJis, kShiftJis, kEucJp, kNewJis, kOldJis, kNecJis };

JapaneseGuess GuessJapanese(const uint8_t* bytes, size_t length);
