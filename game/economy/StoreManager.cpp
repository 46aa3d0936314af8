#include "game/economy/StoreManager.h"

#include <string>

#include "engine/store/Prefs.h"
#include "game/economy/Notification.h"

ProcessWide<PurchaseComplete> StoreManager::OnPurchaseComplete;

namespace {
constexpr std::string_view UNLOCKED_PREFIX = "unlocked";

// "unlocked" + id; not on a per-frame path.
std::string UnlockedKey(std::string_view id) {
    std::string key(UNLOCKED_PREFIX);
    key.append(id);
    return key;
}
} // namespace

void StoreManager::Awake() {
    instance = this;
}

void StoreManager::Start() {
    // The balance gets its entry now (an absent one reads 0 all the same), so the first coin of
    // a fresh install is a plain update instead of a new entry in the middle of play.
    if (!Prefs::HasKey(DEFAULT_VIRTUAL_CURENCY)) Prefs::SetInt(DEFAULT_VIRTUAL_CURENCY, 0);
    for (auto& product : nonConsumableProducts)
        if (product.virtualCurrencyID.empty()) product.virtualCurrencyID = DEFAULT_VIRTUAL_CURENCY;
}

void StoreManager::Notify(std::string_view id, bool success) {
    if (OnPurchaseComplete.HasSubscribers()) OnPurchaseComplete.Raise(id, success);
}

// Changes of a count are adds in the store, never a write of a total remembered here.
void StoreManager::GiveProduct(std::string_view id, int amount) {
    Prefs::AddInt(id, amount);
    Notify(id, true);
}

void StoreManager::TakeProduct(std::string_view id, int amount) {
    Prefs::AddInt(id, -amount);
    Notify(id, true);
}

void StoreManager::TakeBalance(int balance, std::string_view virtualCurrencyID) {
    Prefs::AddInt(virtualCurrencyID, -balance);
    Notify(virtualCurrencyID, true);
}

int StoreManager::GetBalance(std::string_view id) {
    return Prefs::GetInt(id);
}

bool StoreManager::IsPurchased(std::string_view id) {
    return Prefs::GetInt(id) > 0;
}

bool StoreManager::IsUnlocked(std::string_view id) {
    return Prefs::GetInt(UnlockedKey(id)) > 0;
}

void StoreManager::UnlockItem(std::string_view id) {
    Prefs::SetInt(UnlockedKey(id), 1);
}

void StoreManager::Buy(std::string_view id) {
    if (!instance) return;
    for (const auto& product : instance->nonConsumableProducts) {
        if (product.id != id || product.currencyType != CurrencyType::VIRTUAL) continue;
        // Entries made after the wallet started may still have an empty currency id.
        std::string_view currency =
            product.virtualCurrencyID.empty() ? DEFAULT_VIRTUAL_CURENCY : std::string_view(product.virtualCurrencyID);
        const int balance = Prefs::GetInt(currency);
        if (balance < product.price) {
            Notify(product.id, false);
            return;
        }
        // The item and its price in one transaction: a kill between them can neither give the item for free
        // nor take the coins for nothing.
        {
            Prefs::Group purchase;
            Prefs::SetInt(product.id, 1);
            Prefs::AddInt(currency, -product.price);
        }
        Notify(product.id, true);
        return;
    }
}
