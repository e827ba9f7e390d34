#pragma once
// Counts the heap allocations of a test program, so a test can tell that a piece of code makes none.
// A program that uses it compiles tests/support/AllocationCount.cpp, which replaces operator new.
#include <cstddef>

namespace test_support {

// Allocations through operator new on this thread since the program started.
std::size_t AllocationCount();

}  // namespace test_support
