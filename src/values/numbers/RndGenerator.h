#pragma once
#include <cstdint>

// The process-wide pseudo-random state shared by the language's Rnd and by
// array shuffling: a minimal-standard multiplicative generator. State 0 means
// "not seeded"; the next draw then seeds from the millisecond clock.
int32_t RndGeneratorState();
void RndGeneratorSetState(int32_t state);

// One step of the generator from a non-zero state, without a 64-bit product.
int32_t RndGeneratorNextState(int32_t state);

// Advances the state and returns a fraction in [0, 1 - 2^-20] with 20 bits
// of resolution.
double RndGeneratorDraw();
