#pragma once
// The game's component and data-asset types, by the names files use.
//
// Each subsystem lists its types in its own file, game/register/<Subsystem>.cpp, one line per type:
//
//   #include "game/register/Register.h"
//   #include "items/wallet/PlayerWallet.h"
//
//   namespace game {
//   void RegisterItems(engine::TypeRegistry& types) {
//       types.AddComponent<Templates::PlayerWallet>();     // "type": "PlayerWallet" in a scene
//       types.AddAsset<Templates::ShopItemData>();         // "type": "ShopItemData" in assets/data
//   }
//   }  // namespace game
//
// A type is written in files by its C++ name without scopes; pass a name to choose another
// (AddComponent<X>("OtherName")). Field lists and enum tables: engine/serialize/FieldKinds.h and
// engine/serialize/EnumNames.h. The file format: docs/scene-format.md.
#include "engine/serialize/TypeRegistry.h"

namespace game {

void RegisterEngine(engine::TypeRegistry& types);
void RegisterCore(engine::TypeRegistry& types);
void RegisterGameplay(engine::TypeRegistry& types);
void RegisterPooling(engine::TypeRegistry& types);
void RegisterItems(engine::TypeRegistry& types);
void RegisterAds(engine::TypeRegistry& types);
void RegisterUi(engine::TypeRegistry& types);

// Registers every subsystem's types in engine::Types() the first time; returns the registry.
engine::TypeRegistry& RegisterGameTypes();

}  // namespace game
