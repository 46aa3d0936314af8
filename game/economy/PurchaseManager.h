#pragma once
// Sits beside the wallet: grants the default item on first start, turns every wallet notification
// into a currency-changed signal for the screens, and looks items up in the catalogue and in the
// game's resources (current item id, templates and textures by id, whether something is
// affordable, a random unlock).

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/ProcessWide.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Template.h"
#include "game/economy/ItemInfo.h"
#include "game/economy/Notification.h"
#include "game/economy/Resources.h"

class PurchaseManager : public Behaviour {
public:
    static constexpr std::string_view DEFAULT_ITEM = "Weapon1";
    // The settings key of the character the box wears.
    static constexpr std::string_view CHARACTER_KEY = "CURRENT_CHARACTER";

    // The first created catalogue manager; a later one does not replace it.
    static inline ProcessWide<Ref<PurchaseManager>> Instance;
    // Raised once for every wallet notification; holds a no-op handler so raising never lacks one.
    static inline ProcessWide<Notification<>> OnCurrencyBalanceChanged{[] {}};

    // Raised when the current item under some key changes (the box's wearers redraw).
    static inline ProcessWide<Notification<>> OnCurrentItemChanged;

    // Ids the last random unlock could choose from.
    std::vector<std::string> notPurchasedItemList;
    // The catalogue ids that are characters, in shop order. The wallet's catalogue also sells the
    // power levels; the character look-ups walk only these, so a level is never handed out.
    std::vector<std::string> characterIds;

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDestroy() override;

    // The text under key (logged); when empty, stores defaultItem under key and returns it.
    std::string GetCurrentItemId(std::string_view key, std::string_view defaultItem);
    // The resource at path + the id under key (defaultItem when empty, not stored).
    Resources::Asset GetCurrentItemInfo(std::string_view path, std::string_view key, std::string_view defaultItem);
    // The text under key, or defaultItem when it is empty.
    std::string GetLastSelectedItem(std::string_view key, std::string_view defaultItem);
    // The object template at path + itemId, or nullptr; key is not consulted.
    const Template* GetItemInfo(std::string_view path, std::string_view itemId, std::string_view key);
    // Same as GetItemInfo.
    const Template* GetObjectFromResource(std::string_view path, std::string_view key, std::string_view itemId);
    // The picture id of the texture at path + itemId, or Pictures::NONE.
    int GetTextureFromResource(std::string_view path, std::string_view key, std::string_view itemId);
    // True when some character costs no more than the coin balance and is not owned.
    bool IsCharacterAvailable();
    // Buys a random character the player does not own and returns its template's ItemInfo (from the
    // prototype), whether or not the sale went through; nullptr when nothing is left to choose.
    ItemInfo* UnlockRandomCharacter(std::string_view path, std::string_view key);
    // The same draw sold at a price of the caller's (a gift's) instead of the catalogue's; nullptr,
    // and nothing changed, when the balance is short or nothing is left to choose.
    ItemInfo* UnlockRandomCharacter(std::string_view path, std::string_view key, int32_t price);
    // Makes the item (named like its id) the current character; unless ignoreBuying, only an owned one.
    void Select(ItemInfo* itemInfo, bool ignoreBuying);

    bool IsCharacter(std::string_view id) const;
    // The character id stored as current, or the default item; stores nothing.
    static std::string CurrentCharacter();
    // Stores id as current under key and tells the wearers.
    static void SetCurrentItemId(std::string_view key, std::string_view id);
    void SetLastSelectedItem(ItemInfo* info);
    void CheckLockUnlock(const std::vector<ItemInfo*>& infos);

private:
    void OnPurchaseComplete(std::string_view id, bool success);
    // Refills notPurchasedItemList and draws one of them; empty when every character is owned.
    std::string DrawNotPurchased();
    int subscription = 0;
};
