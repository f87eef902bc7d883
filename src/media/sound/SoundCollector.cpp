/*
 * Holds handed-over players in one list, made on demand, and sweeps out the silent ones at each
 * Fire.
 */
#include "media/sound/SoundCollector.h"

#include <new>

#include "media/players/SoundPlayerImp.h"

namespace {
SoundCollector* gCollector = nullptr;
}  // namespace

SoundCollector::~SoundCollector() {
  for (uint32_t i = 0; i < players_.Count(); ++i) delete players_[i];
  // The next hand-over then makes a new collector.
  if (gCollector == this) gCollector = nullptr;
}

void SoundCollector::Fire() {
  // Going from the end keeps a removal from shifting entries still to be visited.
  for (uint32_t i = players_.Count(); i-- > 0;) {
    if (players_[i]->IsPlaying()) continue;
    delete players_[i];
    players_.RemoveAt(i);
  }
}

bool CollectWhenSilent(SoundPlayerImp* player) {
  if (!gCollector) gCollector = new (std::nothrow) SoundCollector;
  return gCollector && gCollector->Add(player);
}

SoundCollector* TheSoundCollector() { return gCollector; }
