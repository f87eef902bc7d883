#include "media/sound/SoundPlayers.h"

// Sounds carry no native record yet, so there is no player to give.
void GiveSoundFilePlayer(RuntimeObject*, const MORVstring&) {}
