#pragma once
// The pooler's own singleton base: the same lazy lookup, cache and messages as every service's.
#include "core/Singleton.h"

namespace ObjectPoolerSingleton {

template <class T>
class PoolerSingleton : public Templates::Singleton<T> {};

}  // namespace ObjectPoolerSingleton
