#pragma once
// The coin wallet. Coins and owned items are integers in the settings store under their ids (the
// balance under "VIRTUAL_CURRENCY", an item's ownership count under the item's id); every operation
// reads and writes the store directly, nothing is cached. It also sells the coin-priced items of the
// catalogue set up on the most recently created wallet. Each change is announced through
// OnPurchaseComplete, as is each refused sale.

#include <string_view>
#include <vector>

#include "engine/base/ProcessWide.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "game/economy/NonConsumableProduct.h"

template <typename... Args> class Notification;

// Item or currency id, and whether the change (or sale) went through (game/economy/Notification.h).
using PurchaseComplete = Notification<std::string_view, bool>;

class StoreManager : public Behaviour {
public:
    static constexpr std::string_view DEFAULT_VIRTUAL_CURENCY = "VIRTUAL_CURRENCY";

    // The most recently created wallet; its catalogue is the one every sale walks.
    static inline ProcessWide<Ref<StoreManager>> instance;
    // Raised after each wallet change and each refused sale (only when someone listens).
    static ProcessWide<PurchaseComplete> OnPurchaseComplete;

    std::vector<NonConsumableProduct> nonConsumableProducts;

    void Awake() override;
    void Start() override;

    // Adds amount to the integer under id, then notifies (id, true).
    static void GiveProduct(std::string_view id, int amount);
    // Takes amount from the integer under id (it may go below zero), then notifies (id, true).
    static void TakeProduct(std::string_view id, int amount);
    // Takes balance from the integer under virtualCurrencyID (it may go below zero), then notifies.
    static void TakeBalance(int balance, std::string_view virtualCurrencyID);
    // The integer under id, 0 when absent.
    static int GetBalance(std::string_view id);
    // Whether the integer under id is above 0.
    static bool IsPurchased(std::string_view id);
    // Whether the item was unlocked by UnlockItem.
    static bool IsUnlocked(std::string_view id);
    // Marks the item unlocked; notifies nothing.
    static void UnlockItem(std::string_view id);
    // Sells the first coin-priced catalogue entry with this id, when the balance covers its price;
    // a refused sale notifies (id, false), an id that is not for sale changes and notifies nothing.
    static void Buy(std::string_view id);

private:
    static void Notify(std::string_view id, bool success);
};
