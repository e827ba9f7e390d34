#pragma once
// Coroutines under both toolchains: the standard header, or the experimental one of the web build.
#if __has_include(<coroutine>) && !defined(SWELL_EXPERIMENTAL_COROUTINES)
#include <coroutine>
namespace engine {
namespace coro = std;
}  // namespace engine
#else
#include <experimental/coroutine>
namespace engine {
namespace coro = std::experimental;
}  // namespace engine
#endif
