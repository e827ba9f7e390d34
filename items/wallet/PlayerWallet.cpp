/*
 * Keeps balances by currency name, creating them on first access, and sends increases, decreases
 * and signed changes through Change(). That method refuses a decrease below zero, stores the new
 * balance and then raises OnCurrencyChanged. A name not seen before gets a balance with default 0
 * when it is first asked for, except Video, which raises.
 */
#include "items/wallet/PlayerWallet.h"

#include <algorithm>
#include <limits>

#include "engine/Errors.h"

namespace Templates {

void PlayerWallet::Awake() {
    // Gives listeners that have already joined a first chance to read the balances.
    if (!OnCurrencyChanged.Empty()) OnCurrencyChanged.Raise();
}

std::unordered_map<std::string, Currency>& PlayerWallet::Currencies() {
    if (!currencies_) InitializeCurrencies();
    return *currencies_;
}

void PlayerWallet::InitializeCurrencies() {
    // The map must exist before the calls below: AddNewCurrencyType goes through Currencies(),
    // which would otherwise start this method again without end.
    currencies_.emplace();
    AddNewCurrencyType("Coin", defaultCoins);
    AddNewCurrencyType("Gem", 0);
}

void PlayerWallet::AddNewCurrencyType(const std::string& type, int defaultAmount) {
    if (!Currencies().try_emplace(type, type, defaultAmount).second) throw engine::DuplicateKeyError(type);
}

void PlayerWallet::IncreaseCurrency(const std::string& type, int value) {
    Change(type, value);
}

void PlayerWallet::DecreaseCurrency(const std::string& type, int value) {
    // Widened before negating, since the negated smallest int does not fit an int.
    Change(type, -std::int64_t{value});
}

void PlayerWallet::ChangeCurrency(const std::string& type, int value) {
    Change(type, value);
}

void PlayerWallet::Change(const std::string& type, std::int64_t value) {
    const std::int64_t balance = GetCurrencyCurrentValue(type);
    // From a balance of 5, a change of -5 passes and leaves 0, while -6 raises before anything is
    // stored.
    if (value < 0 && balance + value < 0)
        throw engine::GameError("Player has no " + type +
                                " currency. Check currency with HasCurrency(type, amount).");
    PersistentProperty<int>& current = GetCurrency(type).Current;
    // Wide arithmetic: a huge reward saturates the balance instead of wrapping it negative.
    const std::int64_t sum = std::int64_t{current.Value()} + value;
    current.SetValue(static_cast<int>(
        std::clamp<std::int64_t>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max())));
    if (!OnCurrencyChanged.Empty()) OnCurrencyChanged.Raise();
}

bool PlayerWallet::HasCurrency(const std::string& type, int amount) {
    // Must come before the balance is read, because reading Video raises.
    if (IsVideoCurrencyRequested(type)) return true;
    return GetCurrencyCurrentValue(type) >= amount;
}

int PlayerWallet::GetCurrencyCurrentValue(const std::string& type) {
    return GetCurrency(type).Current.Value();
}

Currency& PlayerWallet::GetCurrency(const std::string& type) {
    // Tested before the registration below, so asking for Video does not create a balance for it.
    if (IsVideoCurrencyRequested(type)) ExOnVideoCurrencyRequested();
    if (IsNewCurrencyTypeRequested(type)) AddNewCurrencyType(type, 0);
    return Currencies().at(type);
}

bool PlayerWallet::IsNewCurrencyTypeRequested(const std::string& type) {
    return !Currencies().contains(type);
}

bool PlayerWallet::IsVideoCurrencyRequested(const std::string& type) {
    return type == "Video";
}

void PlayerWallet::ExOnVideoCurrencyRequested() {
    throw engine::GameError(
        "If the price of the product is a video, then the required number of videos for the purchase of the "
        "product "
        "should automatically decrease after each viewing of the video for this product. Implemented in "
        "Universal "
        "Shop Tab.");
}

}  // namespace Templates
