#pragma once
// The third argument of a field in a Fields list: none, or engine::kRequired for a reference that every
// file must set (`v("animator", animator, engine::kRequired);`, engine/serialize/RequiredFields.h).
// Every visitor takes it: `template <class F, class Mark = Optional> void operator()(std::string_view,
// F&, Mark = {})`.

namespace engine {

struct Optional {};
struct Required {};
inline constexpr Required kRequired{};

}  // namespace engine
