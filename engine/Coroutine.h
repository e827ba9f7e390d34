#pragma once
// Coroutines under both toolchains: the standard header, or the experimental one of the web build.
#if __has_include(<coroutine>) && !defined(SWELL_EXPERIMENTAL_COROUTINES)
#include <coroutine>
namespace coro = std;
#else
#include <experimental/coroutine>
namespace coro = std::experimental;
#endif
