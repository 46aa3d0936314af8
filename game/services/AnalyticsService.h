#pragma once
// Named player actions for the analytics service, and the screen-view hook (which sends nothing).

#include <string_view>

class AnalyticsService {
public:
    static constexpr std::string_view MENU_SCENE = "SKELMO - Menu";
    static constexpr std::string_view PURCHASE_SCENE = "SKELMO - Purchase Scene";
    static constexpr std::string_view UA_COIN_VIDEO_TAKEN = "COIN_VIDEO_TAKEN";
    static constexpr std::string_view UA_FREE_GIFT_TAKEN = "FREE_GIFT_TAKEN";
    static constexpr std::string_view UA_CHARACTER_UNLOCK_OFFER_TAKEN = "CHARACTER_UNLOCK_OFFER_TAKEN";
    static constexpr std::string_view UA_FB_BUTTON_CLICKED = "SHARE_BUTTON_CLICKED";

    // Sends one custom event by name, without parameters; returns at once.
    static void ReprotToUA(std::string_view eventName);
    // The screen-view hook: accepts the name and sends nothing.
    static void Report(std::string_view sceneName);
};
