/*
 * Makes Sounds and fits them with players; ownership passes from the bytes' giver to the player,
 * and from there to the SoundImp.
 */
#include "media/sound/SoundPlayers.h"

#include <cstdlib>

#include "media/players/MciSoundPlayer.h"
#include "media/players/MemorySoundPlayer.h"
#include "media/sound/SoundImp.h"
#include "media/sound/SoundObject.h"

RuntimeObject* NewSoundObject() { return ClassRefNewObject(SoundClassRef()); }

void GiveMemorySoundPlayer(RuntimeObject* sound, const uint8_t* bytes, uint32_t count, bool isRiff,
                           bool ownsBytes) {
  SoundImp* imp = SoundImpOf(sound);
  if (!imp) {
    // No player will take the bytes, so owned ones are freed here.
    if (ownsBytes) std::free(const_cast<uint8_t*>(bytes));
    return;
  }
  // When no player comes back, owned bytes have been freed already.
  if (SoundPlayerImp* player = MemorySoundPlayerConstruct(bytes, count, isRiff, ownsBytes)) imp->AdoptPlayer(player);
}

void AttachMciPlayer(RuntimeObject* sound, const MORVstring& path) {
  SoundImp* imp = SoundImpOf(sound);
  // Tested first, since AdoptPlayer would report a second player as an assertion.
  if (!imp || imp->Player()) return;
  if (SoundPlayerImp* player = NewMciSoundPlayer(path)) imp->AdoptPlayer(player);
}
