/*
 * Fills the engine's shared type registry with the subsystems' lists on the first call and returns
 * that registry on each call.
 */
#include "game/register/Register.h"

namespace game {

engine::TypeRegistry& RegisterGameTypes() {
    // A static local is initialised once, even when first calls come from several threads. If a
    // registration throws, it stays uninitialised and the next call runs the whole list again.
    static const bool kRegistered = [] {
        engine::TypeRegistry& types = engine::Types();
        RegisterEngine(types);
        RegisterCore(types);
        RegisterGameplay(types);
        RegisterPooling(types);
        RegisterItems(types);
        RegisterAds(types);
        RegisterUi(types);
        return true;
    }();
    (void)kRegistered;
    return engine::Types();
}

}  // namespace game
