#pragma once

namespace velarine {

// From the call on, what Qt's sound backend would print on stderr (no sound
// server, the server gone, a stream refused) goes under velarine.sound
// instead: for the program a missing sound only means silence. Everything
// else goes on as before. Once is enough; later calls change nothing.
void rerouteSoundBackendMessages();

} // namespace velarine
