#include "ui/levelend/CoinAnimator.h"

#include "engine/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "pooling/ObjectPooler.h"

namespace Templates::UI {

namespace {

// Puts the coin where `place` is and flies it to where `target` is now. A coin on the canvas moves
// between the two widgets' pivots; a coin in the world between the two world positions.
engine::tween::Tween Fly(engine::Transform& coin, const engine::Transform& place,
                         const engine::Transform& target, float duration) {
    auto* rect = coin.GetComponent<engine::ui::RectTransform>();
    auto* from = place.GetComponent<engine::ui::RectTransform>();
    auto* to = target.GetComponent<engine::ui::RectTransform>();
    if (rect && from && to) {
        coin.SetLocalPosition(rect->LocalPositionFor(from->CanvasPivot()));
        return engine::tween::LocalMove(coin, rect->LocalPositionFor(to->CanvasPivot()), duration);
    }
    coin.SetPosition(place.position());
    return engine::tween::Move(coin, target.position(), duration);
}

}  // namespace

void CoinAnimator::SpawnMovingCoins(engine::Transform& moveFrom, engine::Transform& moveTo) {
    StartCoroutine(
        SpawnCoins(engine::Ref<engine::Transform>(&moveFrom), engine::Ref<engine::Transform>(&moveTo)));
}

engine::Routine CoinAnimator::SpawnCoins(engine::Ref<engine::Transform> moveFrom,
                                         engine::Ref<engine::Transform> moveTo) {
    for (int i = 0; i < _coinsCount; ++i) {
        // Either end gone (its screen closed) ends the stream; coins in flight land by themselves.
        if (!moveFrom || !moveTo) co_return;
        ObjectPooler& pooler = ObjectPooler::Instance();
        engine::GameObject* coin = pooler.SpawnObject(PoolCoinUI);
        coin->transform()->SetParent(transform(), true);
        engine::Ref<CoinAnimator> me(this);
        Fly(*coin->transform(), *moveFrom, *moveTo, _lifeTime).OnComplete([me] {
            if (me) me->onCoinLanded.Raise();
        });
        pooler.DelayedReturnObject(coin, coin->name(), _lifeTime);
        co_await engine::WaitForSeconds{_spawnPeriod};
    }
}

}  // namespace Templates::UI
