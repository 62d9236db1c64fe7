// The player in a build without SDL2: there is no window to show anything in.
#ifndef ZEFX_HAVE_SDL2
#include "tools/cli/error.h"
#include "tools/cli/play_player.h"

namespace zefx::cli {

int RunPlayer(const PlaySettings &) {
    throw Error("this zefx was built without a display (no SDL2), so play cannot show anything; "
                "zefx render writes the same frames to a file");
}

}  // namespace zefx::cli
#endif
