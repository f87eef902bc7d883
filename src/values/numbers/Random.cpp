/*
 * Connects Random objects to the generator held in the fields after their header. Each entry point
 * looks up that state first; for a nil object it raises, then does nothing or returns 0. The
 * constructor or the seed setter must fill the state before the first draw.
 */
#include "values/numbers/Random.h"

#include "core/exceptions/Raise.h"
#include "values/memoryblock/NativeFields.h"
#include "values/numbers/RuntimeNumericFoundation.h"

namespace {

// The generator of a Random object, or null after raising for a nil one.
RandomState* StateOf(RuntimeObject* random) {
  if (!random) RaiseNilObjectException();
  return random ? NativeFieldsOf<RandomState>(random) : nullptr;
}

}  // namespace

void RandomConstructor(RuntimeObject* random) {
  if (RandomState* state = StateOf(random)) state->Reseed(ClockSeed());
}

double RandomSeedGetter(RuntimeObject* random) {
  RandomState* state = StateOf(random);
  return state ? state->seed : 0;
}

void RandomSeedSetter(RuntimeObject* random, int32_t, double seed) {
  if (RandomState* state = StateOf(random)) state->Reseed(seed);
}

// Only the seed changes; the sequence goes on from the current state.
void RandomizeSeed(RuntimeObject* random) {
  if (RandomState* state = StateOf(random)) state->seed = ClockSeed();
}

double RandomNumber(RuntimeObject* random) {
  RandomState* state = StateOf(random);
  return state ? state->Next() : 0;
}

int32_t RandomNumberLessThan(RuntimeObject* random, int32_t n) {
  RandomState* state = StateOf(random);
  // Truncates toward zero: a draw of 0.73 with n 10 gives 7.
  return state ? static_cast<int32_t>(RoundedToDouble(state->Next() * n)) : 0;
}

int32_t RandomNumberInRangeMinMax(RuntimeObject* random, int32_t min, int32_t max) {
  RandomState* state = StateOf(random);
  if (!state) return 0;
  // Computed in double because the span can exceed 32 bits. From -3 to 3 it is 7, and a draw of
  // 0.5 gives 3 + -3 = 0.
  double span = static_cast<double>(max) - min + 1;
  return static_cast<int32_t>(static_cast<int64_t>(RoundedToDouble(state->Next() * span)) + min);
}

double RandomGaussian(RuntimeObject* random) {
  RandomState* state = StateOf(random);
  return state ? state->Gaussian() : 0;
}
