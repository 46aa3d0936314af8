#pragma once
// The reward offers around a finished run: whether the home screen offers coins for a video, the
// coin burst played when coins are granted, and the stored records of the offers (when the free
// gift was last opened, whether it ever was, whether the social-page offer was taken) with the
// tests that decide which offers are due.

#include <optional>
#include <string_view>

#include "engine/base/Clock.h"
#include "engine/base/ProcessWide.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

class IncentiveService : public Behaviour {
public:
    using TimePoint = std::chrono::system_clock::time_point;

    static constexpr std::string_view DAILY_OFFER_TIME = "DAILY_OFFER_TIME";
    static constexpr std::string_view FIRST_TIME_OFFER = "FIRST_TIME_OFFER";
    static constexpr std::string_view IS_LIKED = "incentive_is_liked";
    static constexpr int MAX_HOURS_TO_SHOW_DAILY_OFFER = 24;

    static inline ProcessWide<Ref<IncentiveService>> Instance;

    void Awake() override;
    void OnDestroy() override;

    // Shows the home screen's video offer exactly when a rewarded video is ready; nothing without a home screen.
    void CheckOffer();
    // Plays the home screen's coin burst; nothing without a home screen.
    void ShowCoinGetEffect();

    // Stores the local date and time under key as "year_month_day_hour_minute_second", no leading zeros.
    static void SaveCurrentTime(std::string_view key);
    // Marks the free gift as opened at least once.
    static void SetFlagToFirstTimeOffer();
    // Marks the social-page offer as taken.
    static void SetFlagToFBLiked();

    // The free gift has never been opened.
    static bool IsToShowFirstTimeOffer();
    // A day has passed since the last free-gift opening. With no opening stored it stores now and
    // answers false; a damaged stored time, or one in the future (the clock was set back), makes
    // the offer due rather than blocking it.
    static bool IsToShowDailyOffer();
    // The local date and time of a stored text; nothing when the text is damaged (not six numbers
    // joined by "_", or not a real date and time).
    static std::optional<TimePoint> GetTime(std::string_view timeString);
    // The social-page offer was taken.
    static bool IsFBLiked();
    // Hides the four offer boxes of the registered game-over panel; nothing without one.
    static void DisableOfferBoxes();

    // The free-gift offer is due: never opened, or a day since the last opening.
    static bool IsToShowFreeGiftOffer();
    // The character-gift offer can be made: the gift panel exists and some character is affordable.
    static bool IsToShowCharacterGiftOffer();
};
