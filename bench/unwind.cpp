/*
 * Measures what it costs to raise an exception deep in a chain of hand-written assembly frames and
 * catch it at the outermost one. RaiseThroughFrames registers the frame records, then calls
 * BenchCatch, which descends through BenchChain until the innermost frame calls RaiseInLibrary.
 * The raise has to find BenchCatch's landing pad, and the exception object comes back as
 * BenchCatch's return value. Registrations are process-wide state shared by both benchmarks, so
 * each run takes back what it registered.
 */
#include <benchmark/benchmark.h>

#include "core/unwind/ExceptionDispatcher.h"
#include "core/exceptions/Raise.h"
#include "core/unwind/RegisteredFrameTables.h"
#include "core/objects/RuntimeObject.h"

// One raise through 50 compiled frames to a DWARF landing pad, with 100 FDEs
// of other functions registered before it against the walk without them.
// BenchCatch(depth, body) calls BenchChain, which recurses `depth` ebp
// frames deep and calls body(); the landing pad returns TakeCurrentException().
asm(R"(
        .text
_BenchChain:
        pushl %ebp
        movl %esp, %ebp
        movl 8(%ebp), %eax
        testl %eax, %eax
        jz 1f
        decl %eax
        pushl 12(%ebp)
        pushl %eax
        call _BenchChain
        movl %ebp, %esp
        popl %ebp
        ret
1:      call *12(%ebp)
        popl %ebp
        ret
_BenchChain_end:

        .globl _BenchCatch
_BenchCatch:
        pushl %ebp
        movl %esp, %ebp
        pushl 12(%ebp)
        pushl 8(%ebp)
.LbenchCall:
        call _BenchChain
.LbenchReturn:
        xorl %eax, %eax
        movl %ebp, %esp
        popl %ebp
        ret
.LbenchPad:
        call _TakeCurrentException
        movl %ebp, %esp
        popl %ebp
        ret
_BenchCatch_end:

_BenchElsewhere:
        ret
_BenchElsewhere_end:

.LbenchCie:                          # "zLR", LSDA pointers pc-relative sdata4
        .long 1f - 0f
0:      .long 0
        .byte 1
        .asciz "zLR"
        .uleb128 1
        .sleb128 -4
        .byte 8
        .uleb128 2
        .byte 0x1b, 0x1b
1:
.LbenchPlainCie:                     # "zR": functions without an LSDA
        .long 1f - 0f
0:      .long 0
        .byte 1
        .asciz "zR"
        .uleb128 1
        .sleb128 -4
        .byte 8
        .uleb128 1
        .byte 0x1b
1:
.LbenchLsda:
        .byte 0xff, 0xff, 0x01
        .uleb128 1f - 0f
0:      .uleb128 .LbenchCall - _BenchCatch
        .uleb128 .LbenchReturn - .LbenchCall
        .uleb128 .LbenchPad - _BenchCatch
        .uleb128 0
1:
        .balign 4
        .globl _BenchCatchFde
_BenchCatchFde:
        .long 1f - 0f
0:      .long 0b - .LbenchCie
        .long _BenchCatch - .
        .long _BenchCatch_end - _BenchCatch
        .uleb128 4
        .long .LbenchLsda - .
1:
        .balign 4
        .globl _BenchChainFde
_BenchChainFde:                      # no LSDA: the walk passes these frames by
        .long 1f - 0f
0:      .long 0b - .LbenchPlainCie
        .long _BenchChain - .
        .long _BenchChain_end - _BenchChain
        .uleb128 0
1:
        .globl _BenchElsewhereFdes
_BenchElsewhereFdes:
        .rept 100
        .balign 4
        .long 1f - 0f
0:      .long 0b - .LbenchPlainCie
        .long _BenchElsewhere - .
        .long _BenchElsewhere_end - _BenchElsewhere
        .uleb128 0
1:
        .endr
)");

extern "C" {
// C linkage keeps the names unmangled, so that with the target's leading underscore they match the
// assembly labels. The result is null when body returns normally, because that path clears eax.
RuntimeObject* BenchCatch(int32_t depth, void (*body)());
extern const uint8_t BenchCatchFde[], BenchChainFde[], BenchElsewhereFdes[];
}

namespace {

// The depth counts down from 50 to 0, which makes 51 activations of BenchChain, the last of which
// calls the body.
constexpr int32_t kFrames = 50;
// Must not exceed the .rept count in the assembly, which emits the records.
constexpr int kOtherFdes = 100;
// The 17 bytes are four 4-byte fields (length, CIE offset, start, size) and one byte of
// augmentation length; alignment rounds them up to 20.
constexpr int kFdeStride = 20;  // each FDE of the run: 17 bytes, aligned to 4

__attribute__((noinline)) void RaiseInLibrary() { RaiseNilObjectException(); }

void RaiseThroughFrames(benchmark::State& state, int otherFdes) {
  for (int i = 0; i < otherFdes; ++i) RegisterFDE(BenchElsewhereFdes + i * kFdeStride);
  RegisterFDE(BenchChainFde);
  RegisterFDE(BenchCatchFde);
  for (auto _ : state) {
    // The landing pad hands the exception object over to the caller, so each iteration has its own
    // to release.
    RuntimeObject* caught = BenchCatch(kFrames, RaiseInLibrary);
    if (!caught) state.SkipWithError("the landing pad was not reached");
    RuntimeUnlockObject(caught);
  }
  // Records left registered here would still be there for the next benchmark and distort its
  // timing.
  UnregisterFDE(BenchCatchFde);
  UnregisterFDE(BenchChainFde);
  for (int i = 0; i < otherFdes; ++i) UnregisterFDE(BenchElsewhereFdes + i * kFdeStride);
}

void BM_RaiseThrough50FramesBaseline(benchmark::State& state) { RaiseThroughFrames(state, 0); }
BENCHMARK(BM_RaiseThrough50FramesBaseline);

void BM_RaiseThrough50FramesWith100Fdes(benchmark::State& state) {
  RaiseThroughFrames(state, kOtherFdes);
}
BENCHMARK(BM_RaiseThrough50FramesWith100Fdes);

}  // namespace
