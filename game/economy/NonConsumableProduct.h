#pragma once
// One coin-priced item of the catalogue: its id (also the settings key of its ownership count and
// the resource name of its template and texture), how it is paid, its price and the settings key
// of the balance that pays for it.

#include <cstdint>
#include <string>

enum class CurrencyType : int32_t { REAL = 0, VIRTUAL = 1 };

struct NonConsumableProduct {
    std::string id;
    CurrencyType currencyType = CurrencyType::VIRTUAL;
    int32_t price = 0;
    // Empty means the default coin balance; the wallet fills it in when it starts.
    std::string virtualCurrencyID;
};
