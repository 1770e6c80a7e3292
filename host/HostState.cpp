/*
 * Gives the host one shared store of states, made on first use, and a reset that renews the
 * drawing, the store and the global objects.
 */
#include "host/HostState.h"

#include "host/drawing/WorkingDrawing.h"
#include "host/services/Vy_Global.h"
#include "host/services/Wb_ConfigurationManager.h"

namespace RizuriDA {

StateStore& hostState() {
    static StateStore store;
    return store;
}

void resetHost() {
    newDrawing();
    hostState().clear();
    *_VyGlobal = {};
    *_WbConfigurationManager = {};
}

} // namespace RizuriDA
