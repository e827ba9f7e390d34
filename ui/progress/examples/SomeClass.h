#pragma once
// Values set on a scene object and nothing else: how a list of records with references and an
// enumeration is laid out in a scene file.
#include <vector>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/serialize/EnumNames.h"

enum class SomeType { First = 0, Second = 1 };

template <>
struct engine::EnumNames<SomeType> {
    static constexpr engine::EnumName<SomeType> kNames[] = {
        {SomeType::First, "First"},
        {SomeType::Second, "Second"},
    };
};

struct SomeData {
    int someInt = 0;
    engine::Ref<engine::GameObject> someObject;
    SomeType someType = SomeType::First;

    template <class V>
    void Fields(V& v) {
        v("someInt", someInt);
        v("someObject", someObject);
        v("someType", someType);
    }
};

class SomeClass : public engine::Behaviour {
  public:
    std::vector<SomeData> someDataList;
    std::vector<engine::Ref<engine::GameObject>> someObjects;

    template <class V>
    void Fields(V& v) {
        v("someDataList", someDataList);
        v("someObjects", someObjects);
    }
};
