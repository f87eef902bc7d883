// The program's threads and their call stacks.
#include "debugger/protocol/DebuggerCommands.h"

namespace {

constexpr uint32_t kMostFrames = 64;

void ListThreads(const DebuggerRequest& r, int32_t) {
  uint32_t count = r.target.ThreadCount();
  for (uint32_t i = 0; i < count; ++i) {
    ThreadEntry thread;
    if (!r.target.ThreadAt(i, &thread)) break;
    DebuggerMessage entry("TIE");
    entry.AddHex32(thread.record);
    entry.AddHex32(thread.state);
    entry.AddHex32(thread.object);
    if (thread.object && thread.name.nil) {
      GrowableBytes className;
      ReadObjectClassName(r.target, thread.object, &className);
      SetStringBytes(&thread.name, kEncodingASCII, className);
    }
    if (thread.object) entry.AddString(thread.name);
    r.Send(entry);
  }
  DebuggerMessage end("LTI");
  end.AddHex32(r.target.CurrentThread());
  r.Send(end);
}

// Up to 64 frames from the thread's saved frame towards its stack's top; a
// frame whose return address has no symbol counts but sends nothing.
void CrawlStack(const DebuggerRequest& r, int32_t) {
  uint32_t record = r.Hex32(0);
  if (!record) record = r.target.CurrentThread();
  uint32_t start = 0, limit = 0;
  if (r.target.ThreadStack(record, &start, &limit)) {
    uint32_t frame = start;
    for (uint32_t n = 0; n < kMostFrames && frame && frame <= limit && frame >= start; ++n) {
      uint32_t caller = ReadWord(r.target, frame);
      if (!caller) break;
      DebuggerString name;
      uint32_t offset = 0;
      if (r.target.FrameSymbol(frame, &name, &offset)) {
        DebuggerMessage line("SFR");
        line.AddHex32(caller);
        line.AddString(name);
        line.AddHex32(offset);
        r.Send(line);
      }
      frame = caller;
    }
  }
  DebuggerMessage end("SC");
  end.AddHex32(record);
  r.Send(end);
}

}  // namespace

const DebuggerKeyword kThreadCommands[] = {
    {"SC", CrawlStack, 0},
    {"LTI", ListThreads, 0},
};
const uint32_t kThreadCommandCount = sizeof kThreadCommands / sizeof kThreadCommands[0];
