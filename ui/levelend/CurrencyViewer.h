#pragma once
// The coin counter: shows the coin balance and follows every change of any balance. Its coin icon is
// where flying coins land.
#include "core/Singleton.h"
#include "engine/Object.h"
#include "engine/Transform.h"
#include "engine/serialize/FieldMark.h"
#include "engine/ui/Text.h"

namespace Templates::UI {

class CurrencyViewer : public Singleton<CurrencyViewer> {
  public:
    engine::Ref<engine::ui::Text> _coinsText;
    engine::Ref<engine::Transform> _coinImage;

    template <class V>
    void Fields(V& v) {
        v("_coinsText", _coinsText, engine::kRequired);
        v("_coinImage", _coinImage, engine::kRequired);
    }

    engine::Transform* CoinImage() const { return _coinImage.Get(); }
    void UpdateCoinsTextInstantly();

    void Start() override;
};

}  // namespace Templates::UI
