// The JSON asset loader: any bytes as a data asset file give an asset or one LoadError, never a crash.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "FuzzAssets.h"
#include "engine/serialize/AssetDatabase.h"
#include "game/register/Register.h"

using test_support::Assets;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    Assets().Write("data/Fuzz.json", bytes);
    engine::AssetDatabase database(Assets().root(), game::RegisterGameTypes());
    try {
        database.LoadAsset("Fuzz");
    } catch (const engine::LoadError&) {
    }
    return 0;
}
