/*
 * Joins the win event at start and adds the current level's gems to the wallet when a level is
 * won. The boss test comes before the bonus test, so a level that is both pays only the boss
 * amount. An amount of zero or less leaves the wallet untouched.
 */
#include "items/wallet/SpecialLevelGems.h"

#include <string>

#include "core/LevelManager.h"
#include "core/Observer.h"
#include "engine/Log.h"
#include "items/wallet/CurrencyType.h"
#include "items/wallet/PlayerWallet.h"

namespace Templates {

void SpecialLevelGems::Start() {
    Observer::Instance().OnWinLevel.Join(this, &SpecialLevelGems::OnWinLevel);
}

int SpecialLevelGems::GemsForCurrentLevel() const {
    const LevelManager& levels = LevelManager::Instance();
    const int index = levels.CurrentLevelIndex();
    if (levels.IsBossLevel(index)) return bossLevelGems;
    if (levels.IsBonusLevel(index)) return bonusLevelGems;
    return 0;
}

void SpecialLevelGems::OnWinLevel() {
    const int gems = GemsForCurrentLevel();
    if (gems <= 0) return;
    PlayerWallet::Instance().IncreaseCurrency(CurrencyName(CurrencyType::Gem), gems);
    engine::Log::Info("Level won: " + std::to_string(gems) + " gems");
}

}  // namespace Templates
