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

// The step from a state inside the modulus (1 to 2^31 - 2): 16807 state mod
// (2^31 - 1), the 64-bit product folded at once.
inline int32_t RndGeneratorStepInside(int32_t state) {
  constexpr uint32_t kModulus = 2147483647u;
  uint64_t product = uint64_t{16807} * uint32_t(state);
  uint32_t folded = uint32_t(product & kModulus) + uint32_t(product >> 31);
  return int32_t(folded >= kModulus ? folded - kModulus : folded);
}

// Advances the state and returns a fraction in [0, 1 - 2^-20] with 20 bits
// of resolution.
double RndGeneratorDraw();
// The state, seeded from the clock first when it is not seeded.
int32_t RndGeneratorSeededState();

// A run of draws from 0 to k, each what int32_t(RndGeneratorDraw() * (k + 1))
// gives for k >= 0, in integer arithmetic (the fraction is (state & 0xFFFFF)
// / 2^20 exactly, and its product with k + 1 is exact in a double), on a copy
// of the state that goes back when the run ends; nothing else draws meanwhile.
class RndIndexDraws {
 public:
  RndIndexDraws() : state_(RndGeneratorSeededState()) {}
  ~RndIndexDraws() { RndGeneratorSetState(state_); }
  RndIndexDraws(const RndIndexDraws&) = delete;
  RndIndexDraws& operator=(const RndIndexDraws&) = delete;

  int32_t UpTo(int32_t k) {
    state_ = state_ > 0 && state_ < 2147483647 ? RndGeneratorStepInside(state_)
                                               : RndGeneratorNextState(state_);
    // k + 1 fits in 32 bits, so this is one 32 by 32-bit product.
    uint64_t scaled = uint64_t(uint32_t(state_) & 0xFFFFF) * uint32_t(uint32_t(k) + 1u);
    return static_cast<int32_t>(scaled >> 20);
  }

 private:
  int32_t state_;
};
