#pragma once
// The player's balances. "Video" is never a balance: an item priced in videos is paid by watching,
// so the wallet refuses to read or change it and calls any amount of it affordable.
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>

#include "core/Singleton.h"
#include "engine/Event.h"
#include "items/wallet/Currency.h"

namespace Templates {

class PlayerWallet : public Singleton<PlayerWallet> {
  public:
    // The coin balance of a fresh install; set on the scene object.
    int defaultCoins = 0;
    // Raised after every change of any balance.
    engine::Event<> OnCurrencyChanged;

    template <class V>
    void Fields(V& v) {
        v("defaultCoins", defaultCoins);
    }

    void Awake() override;

    std::unordered_map<std::string, Currency>& Currencies();
    void InitializeCurrencies();
    void AddNewCurrencyType(const std::string& type, int defaultAmount);

    void IncreaseCurrency(const std::string& type, int value);
    void DecreaseCurrency(const std::string& type, int value);
    void ChangeCurrency(const std::string& type, int value);

    bool HasCurrency(const std::string& type, int amount);
    int GetCurrencyCurrentValue(const std::string& type);
    Currency& GetCurrency(const std::string& type);

    bool IsNewCurrencyTypeRequested(const std::string& type);
    static bool IsVideoCurrencyRequested(const std::string& type);
    [[noreturn]] static void ExOnVideoCurrencyRequested();

  private:
    // Signed change in a wider type, so that decreasing by the smallest int cannot overflow.
    void Change(const std::string& type, std::int64_t value);

    std::optional<std::unordered_map<std::string, Currency>> currencies_;
};

}  // namespace Templates
