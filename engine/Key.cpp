/*
 * Finds the Key for a browser key name by walking one constant table; the match is exact, so
 * "keyq" gives none.
 */
#include "engine/Key.h"

namespace engine {

namespace {
struct KeyName {
    Key key;
    std::string_view code;
};
// Each Key needs a row here: the compiler accepts one without, but KeyFromCode would never return
// it.
constexpr KeyName kKeyNames[] = {
    {Key::Space, "Space"},      {Key::Escape, "Escape"}, {Key::Enter, "Enter"},    {Key::Left, "ArrowLeft"},
    {Key::Right, "ArrowRight"}, {Key::Up, "ArrowUp"},    {Key::Down, "ArrowDown"}, {Key::A, "KeyA"},
    {Key::C, "KeyC"},           {Key::D, "KeyD"},        {Key::E, "KeyE"},         {Key::N, "KeyN"},
    {Key::P, "KeyP"},           {Key::Q, "KeyQ"},        {Key::R, "KeyR"},         {Key::S, "KeyS"},
    {Key::X, "KeyX"},           {Key::Z, "KeyZ"},
};
}  // namespace

std::optional<Key> KeyFromCode(std::string_view code) {
    for (const KeyName& name : kKeyNames)
        if (name.code == code) return name.key;
    return std::nullopt;
}

}  // namespace engine
