#pragma once
// One currency: its name and its balance, kept in stored settings under name + "Amount".
#include <string>

#include "core/PersistentProperty.h"

namespace Templates {

class Currency {
  public:
    Currency(std::string type, int defaultAmount)
        : Type(std::move(type)), Current(Type + "Amount", defaultAmount) {}

    std::string Type;
    PersistentProperty<int> Current;
};

}  // namespace Templates
