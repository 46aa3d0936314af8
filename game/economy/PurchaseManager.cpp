/*
 * Tracks the current item and hands out characters, on top of two sources of truth: the settings,
 * which hold the current id under a key, and StoreManager, which holds the catalogue, the balances
 * and ownership. An id appended to a path names the item's template or texture in the resources.
 * The random unlocks draw an unowned character, pass the sale to StoreManager and return the
 * prototype's marker; making that item current is a separate call to Select. Purchase
 * notifications are passed on as balance changes, and a newly stored current id is announced to
 * the wearers.
 */
#include "game/economy/PurchaseManager.h"

#include "engine/base/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/services/Random.h"
#include "engine/store/Prefs.h"
#include "game/economy/Notification.h"
#include "game/economy/StoreManager.h"

namespace {
// No separator is put between the parts, so a path has to bring its own trailing slash: "a/" and
// "b" give "a/b", while "a" and "b" give "ab".
std::string Join(std::string_view a, std::string_view b) {
    std::string joined(a);
    joined.append(b);
    return joined;
}

void LogItemId(std::string_view id) {
    Debug::Log(Join("ITEM ID ", id));
}
} // namespace

void PurchaseManager::Awake() {
    if (!Instance) Instance = this;
}

void PurchaseManager::OnEnable() {
    // Listens from its first activation until it is destroyed, not just while active.
    if (subscription != 0) return;
    // The handler holds a Ref instead of a bare this, so a call that finds the manager gone does
    // nothing.
    subscription = StoreManager::OnPurchaseComplete.Subscribe(
        [self = Ref<PurchaseManager>(this)](std::string_view id, bool success) {
            if (self) self->OnPurchaseComplete(id, success);
        });
}

void PurchaseManager::Start() {
    // The ownership test keeps later starts from granting the default item again.
    if (!StoreManager::IsPurchased(DEFAULT_ITEM)) StoreManager::GiveProduct(DEFAULT_ITEM, 1);
}

void PurchaseManager::OnDestroy() {
    if (subscription != 0) StoreManager::OnPurchaseComplete.Unsubscribe(subscription);
    subscription = 0;
}

// Both arguments are ignored, so an unsuccessful purchase raises the signal too; listeners have to
// read the balance themselves.
void PurchaseManager::OnPurchaseComplete(std::string_view, bool) {
    OnCurrencyBalanceChanged.Raise();
}

std::string PurchaseManager::GetCurrentItemId(std::string_view key, std::string_view defaultItem) {
    std::string id = Prefs::GetString(key);
    LogItemId(id);
    if (!id.empty()) return id;
    // Written straight to the settings, so filling in the default does not raise
    // OnCurrentItemChanged as SetCurrentItemId would.
    Prefs::SetString(key, defaultItem);
    return std::string(defaultItem);
}

Resources::Asset PurchaseManager::GetCurrentItemInfo(std::string_view path, std::string_view key,
                                                     std::string_view defaultItem) {
    std::string id = Prefs::GetString(key);
    LogItemId(id);
    if (id.empty()) id = defaultItem;
    // Logged again because the default may have replaced an empty id; a stored id simply appears
    // twice.
    LogItemId(id);
    return Resources::Load(Join(path, id));
}

std::string PurchaseManager::GetLastSelectedItem(std::string_view key, std::string_view defaultItem) {
    std::string id = Prefs::GetString(key);
    return id.empty() ? std::string(defaultItem) : id;
}

const Template* PurchaseManager::GetItemInfo(std::string_view path, std::string_view itemId, std::string_view) {
    return Resources::LoadTemplate(Join(path, itemId));
}

const Template* PurchaseManager::GetObjectFromResource(std::string_view path, std::string_view key,
                                                       std::string_view itemId) {
    return GetItemInfo(path, itemId, key);
}

int PurchaseManager::GetTextureFromResource(std::string_view path, std::string_view, std::string_view itemId) {
    return Resources::LoadTexture(Join(path, itemId));
}

// Exact match against characterIds; while that list is empty, nothing counts as available and the
// draws come back empty.
bool PurchaseManager::IsCharacter(std::string_view id) const {
    for (const std::string& character : characterIds)
        if (character == id) return true;
    return false;
}

bool PurchaseManager::IsCharacterAvailable() {
    if (!StoreManager::instance) return false;
    for (const auto& product : StoreManager::instance->nonConsumableProducts) {
        if (!IsCharacter(product.id)) continue;
        // Always the coin balance, whatever the entry's own currency id.
        const int balance = StoreManager::GetBalance(StoreManager::DEFAULT_VIRTUAL_CURENCY);
        // A price equal to the balance is affordable: with 100 coins, a price of 100 passes and
        // 101 does not.
        if (product.price <= balance && !StoreManager::IsPurchased(product.id)) return true;
    }
    return false;
}

std::string PurchaseManager::DrawNotPurchased() {
    notPurchasedItemList.clear();
    if (StoreManager::instance)
        for (const auto& product : StoreManager::instance->nonConsumableProducts)
            if (IsCharacter(product.id) && !StoreManager::IsPurchased(product.id))
                notPurchasedItemList.push_back(product.id);
    // Everything owned: there is nothing to draw from.
    if (notPurchasedItemList.empty()) return {};
    // The result indexes the list unchecked, so this relies on Range leaving out its upper bound:
    // three ids must give 0, 1 or 2.
    const int index = Random::Range(0, static_cast<int>(notPurchasedItemList.size()));
    return notPurchasedItemList[static_cast<std::size_t>(index)];
}

ItemInfo* PurchaseManager::UnlockRandomCharacter(std::string_view path, std::string_view) {
    const std::string id = DrawNotPurchased();
    if (id.empty()) return nullptr;
    StoreManager::Buy(id);
    Debug::Log(id);
    GameObject* prototype = Resources::LoadPrototype(Join(path, id));
    return prototype ? prototype->GetComponent<ItemInfo>() : nullptr;
}

ItemInfo* PurchaseManager::UnlockRandomCharacter(std::string_view path, std::string_view, int32_t price) {
    const std::string id = DrawNotPurchased();
    if (id.empty()) return nullptr;
    // Short of the price: nothing changes (the caller shows the not-enough-coins feedback).
    if (StoreManager::GetBalance(StoreManager::DEFAULT_VIRTUAL_CURENCY) < price) return nullptr;
    // Ownership and the coins in one transaction, as a sale writes them.
    {
        // The inner braces end the group before the prototype is loaded, so only the two wallet
        // writes belong to it.
        Prefs::Group sale;
        StoreManager::GiveProduct(id, 1);
        StoreManager::TakeBalance(price, StoreManager::DEFAULT_VIRTUAL_CURENCY);
    }
    Debug::Log(id);
    GameObject* prototype = Resources::LoadPrototype(Join(path, id));
    return prototype ? prototype->GetComponent<ItemInfo>() : nullptr;
}

void PurchaseManager::Select(ItemInfo* itemInfo, bool ignoreBuying) {
    if (!itemInfo) return;
    // The object's name is what gets stored, and CharacterSkin later appends it to its path, so it
    // must match the catalogue id exactly.
    const std::string& id = itemInfo->GetGameObject().name;
    if (!ignoreBuying && !StoreManager::IsPurchased(id)) return;
    SetCurrentItemId(CHARACTER_KEY, id);
}

std::string PurchaseManager::CurrentCharacter() {
    std::string id = Prefs::GetString(CHARACTER_KEY);
    return id.empty() ? std::string(DEFAULT_ITEM) : id;
}

// The id is stored before the raise because CharacterSkin's handler reads it back through
// CurrentCharacter; the other way round it would redraw the old character. Storing the same id
// again still raises.
void PurchaseManager::SetCurrentItemId(std::string_view key, std::string_view id) {
    Prefs::SetString(key, id);
    OnCurrentItemChanged.Raise();
}

void PurchaseManager::SetLastSelectedItem(ItemInfo*) {
}

void PurchaseManager::CheckLockUnlock(const std::vector<ItemInfo*>&) {
}
