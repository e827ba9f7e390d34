#pragma once
// One block of the global level bar: a number for an ordinary level, a picture for a boss or a bonus.
#include "engine/Object.h"
#include "engine/serialize/EnumNames.h"
#include "engine/serialize/FieldMark.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

enum class BlockDisplayType { DisplayLevel = 0, DisplayBoss = 1, DisplayBonus = 2 };

template <>
struct engine::EnumNames<BlockDisplayType> {
    static constexpr engine::EnumName<BlockDisplayType> kNames[] = {
        {BlockDisplayType::DisplayLevel, "DisplayLevel"},
        {BlockDisplayType::DisplayBoss, "DisplayBoss"},
        {BlockDisplayType::DisplayBonus, "DisplayBonus"},
    };
};

struct GlobalLevelProgressBarBlock {
    engine::Ref<engine::ui::Text> levelText;
    engine::Ref<engine::ui::Image> bossImage;
    engine::Ref<engine::ui::Image> bonusImage;

    template <class V>
    void Fields(V& v) {
        v("levelText", levelText, engine::kRequired);
        v("bossImage", bossImage, engine::kRequired);
        v("bonusImage", bonusImage, engine::kRequired);
    }

    // Shows exactly the one of the three that fits the type.
    void SwitchDisplayType(BlockDisplayType displayType) const;
};
