#pragma once
// A Sound dropped while it plays hands its player over through this header.
#include "core/containers/SimpleVector.h"
#include "core/timers/PeriodicTask.h"

class SoundPlayerImp;

// Owns players that still play after their Sound is gone, and deletes each at
// the first tick (every 5 s) that finds it silent. A looping player stays
// until something stops it.
class SoundCollector : public PeriodicTask {
 public:
  SoundCollector() : PeriodicTask(kPeriod) {}
  ~SoundCollector() override;
  void Fire() override;
  bool Add(SoundPlayerImp* player) { return players_.Append(player); }
  uint32_t Count() const { return players_.Count(); }

  static constexpr int32_t kPeriod = 5000;

 private:
  SimpleVector<SoundPlayerImp*> players_;
};

// Gives the player to the process's collector, made on first need; false
// when no memory could be had (the caller keeps the player).
bool CollectWhenSilent(SoundPlayerImp* player);
// The collector, or nil before the first player was handed over.
SoundCollector* TheSoundCollector();
