#pragma once
// Files keep their keys in the order they were written, so a saved scene reads like the original.
#include <nlohmann/json.hpp>

namespace engine {
using Json = nlohmann::ordered_json;
}
