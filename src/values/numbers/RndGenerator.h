#pragma once
#include <cstdint>

// The process-wide pseudo-random state shared by the language's Rnd and by
// array shuffling: a minimal-standard multiplicative generator. State 0 means
// "not seeded"; the next draw then seeds from the millisecond clock.
int32_t RndGeneratorState();
void RndGeneratorSetState(int32_t state);

// One step of the generator from a non-zero state: Schrage's steps, which a
// state inside the modulus takes as one 64-bit product.
int32_t RndGeneratorNextState(int32_t state);

// Advances the state and returns a fraction in [0, 1 - 2^-20] with 20 bits
// of resolution.
double RndGeneratorDraw();
// What int32_t(RndGeneratorDraw() * (k + 1)) gives for k >= 0, in integer
// arithmetic: a draw from 0 to k.
int32_t RndGeneratorDrawIndex(int32_t k);
