// Without a sound card ALSA's library, which SDL loads for its audio, writes
// eight lines of its configuration's failures to standard error; the
// speaker then simply stays silent, so they only alarm.
#pragma once

namespace pelmora {

// Sends ALSA's messages nowhere, if its library is installed. Called before
// SDL's audio starts; ALSA keeps one handler for the whole process.
void QuietenAlsa();

}  // namespace pelmora
