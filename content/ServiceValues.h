#pragma once
// Configuration of the outside services, set on the scene's service objects.

#include <string_view>

#include "engine/services/AdNetwork.h"

namespace ServiceValues {
// The ad network's app key for Android. The placeholder until the network account's key is set
// here; a start with it logs a warning and runs the desktop stand-in all the same.
constexpr std::string_view AD_APP_KEY = AdNetwork::PLACEHOLDER_APP_KEY;
} // namespace ServiceValues
