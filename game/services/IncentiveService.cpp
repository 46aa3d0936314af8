/*
 * Decides from values kept in Prefs which reward offers are due, and switches the matching widgets
 * of the home and game-over panels. The free gift combines two records: an integer flag for the
 * first opening and a text timestamp. SaveCurrentTime writes that timestamp and GetTime parses it,
 * so a change of format must be made in both. It holds local time without a zone, so the measured
 * hours depend on the zone in force when it is read.
 */
#include "game/services/IncentiveService.h"

#include "engine/fx/ParticleSystem.h"
#include "engine/services/Application.h"

#include <charconv>
#include <ctime>
#include <string>

#include "engine/base/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/store/Prefs.h"
#include "game/economy/PurchaseManager.h"
#include "game/screens/UI.h"
#include "game/screens/UIGameOver.h"
#include "game/screens/UIHome.h"
#include "game/services/AdService.h"

namespace {
constexpr int TIME_FIELDS = 6;
constexpr double SECONDS_PER_HOUR = 3600.0;

bool IsLeapYear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

// The month must be 1 to 12, since it indexes the table; GetTime tests the month's range before
// its day test calls this.
int DaysInMonth(int year, int month) {
    constexpr int DAYS[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsLeapYear(year) ? 29 : DAYS[month - 1];
}

// Plain decimal digits only: no sign, no spaces, nothing after the number.
bool ReadField(std::string_view text, int& value) {
    if (text.empty()) return false;
    const char* end = text.data() + text.size();
    // Parsing stops at the first character that does not belong to the number, so "12x" leaves
    // stop short of end and is refused. A number too large for int sets error.
    auto [stop, error] = std::from_chars(text.data(), end, value);
    return error == std::errc() && stop == end && value >= 0;
}

void SetActive(const Ref<GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}
} // namespace

void IncentiveService::Awake() {
    if (!Instance) Instance = this;
}

void IncentiveService::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void IncentiveService::CheckOffer() {
    UIHome* home = UIHome::Instance.Get();
    if (!home || !home->watchVideo) return;
    // Hiding first covers both a missing ad service and a missing video; the next line only has to
    // handle the ready case.
    home->watchVideo->SetActive(false);
    if (AdService::Instance && AdService::Instance->IsVideoAvailable()) home->watchVideo->SetActive(true);
}

void IncentiveService::ShowCoinGetEffect() {
    UIHome* home = UIHome::Instance.Get();
    if (home && home->coinParticle) home->coinParticle->Play();
}

void IncentiveService::SaveCurrentTime(std::string_view key) {
    const std::time_t now = std::chrono::system_clock::to_time_t(AppServices::Current()->Now());
    std::tm local{};
    localtime_r(&now, &local);
    // tm_year counts from 1900 and tm_mon from 0, hence the offsets. 5 March 2024 at 09:07:03 is
    // stored as "2024_3_5_9_7_3".
    const std::string text = std::to_string(local.tm_year + 1900) + "_" + std::to_string(local.tm_mon + 1) + "_" +
                             std::to_string(local.tm_mday) + "_" + std::to_string(local.tm_hour) + "_" +
                             std::to_string(local.tm_min) + "_" + std::to_string(local.tm_sec);
    Prefs::SetString(key, text);
}

void IncentiveService::SetFlagToFirstTimeOffer() {
    Prefs::SetInt(FIRST_TIME_OFFER, 1);
}

void IncentiveService::SetFlagToFBLiked() {
    Prefs::SetInt(IS_LIKED, 1);
}

bool IncentiveService::IsToShowFirstTimeOffer() {
    return Prefs::GetInt(FIRST_TIME_OFFER) == 0;
}

bool IncentiveService::IsToShowDailyOffer() {
    const std::string stored = Prefs::GetString(DAILY_OFFER_TIME);
    if (stored.empty()) {
        // The first day starts now.
        SaveCurrentTime(DAILY_OFFER_TIME);
        return false;
    }
    const std::optional<TimePoint> last = GetTime(stored);
    if (!last) {
        // The cut to 40 characters keeps a long damaged text from flooding the log.
        Debug::Log("Incentive: the stored gift time \"" + stored.substr(0, 40) + "\" is damaged; the gift is due");
        return true;
    }
    const double hours =
        std::chrono::duration<double>(AppServices::Current()->Now() - *last).count() / SECONDS_PER_HOUR;
    // A stored time ahead of the clock means the clock was set back; waiting for it would block the gift for as
    // long as the clock was moved.
    if (hours < 0) return true;
    // Exactly 24 hours is enough: 86400 seconds give 24.0 and the gift is due, while 86399 give
    // just under 24 and it is not.
    return hours >= MAX_HOURS_TO_SHOW_DAILY_OFFER;
}

std::optional<IncentiveService::TimePoint> IncentiveService::GetTime(std::string_view timeString) {
    int fields[TIME_FIELDS] = {};
    int count = 0;
    std::size_t start = 0;
    while (true) {
        const std::size_t stop = timeString.find('_', start);
        const std::string_view part =
            timeString.substr(start, stop == std::string_view::npos ? std::string_view::npos : stop - start);
        // The count is tested first, so a seventh part is refused before it could be written past
        // the end of fields. An empty part, as in "2024__5" or after a trailing "_", fails in
        // ReadField.
        if (count == TIME_FIELDS || !ReadField(part, fields[count])) return std::nullopt;
        ++count;
        if (stop == std::string_view::npos) break;
        start = stop + 1;
    }
    // Too few parts end the loop normally and are refused here.
    if (count != TIME_FIELDS) return std::nullopt;
    const auto [year, month, day, hour, minute, second] = fields;
    // A leap second (60) is a real local time that the clock can report.
    if (year < 1970 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month) ||
        hour > 23 || minute > 59 || second > 60)
        return std::nullopt;

    std::tm local{};
    local.tm_year = year - 1900;
    local.tm_mon = month - 1;
    local.tm_mday = day;
    local.tm_hour = hour;
    local.tm_min = minute;
    local.tm_sec = second;
    // A negative value makes mktime work out whether daylight saving applied at that local time; 0
    // would claim that it did not and could shift the result by an hour.
    local.tm_isdst = -1;
    const std::time_t time = std::mktime(&local);
    // mktime reports a time it cannot represent as -1, which is treated like damaged text.
    if (time == static_cast<std::time_t>(-1)) return std::nullopt;
    return std::chrono::system_clock::from_time_t(time);
}

bool IncentiveService::IsFBLiked() {
    return Prefs::GetInt(IS_LIKED) == 1;
}

void IncentiveService::DisableOfferBoxes() {
    UIGameOver* panel = UIGameOver::Instance.Get();
    if (!panel) return;
    SetActive(panel->UICoinBox, false);
    SetActive(panel->UIGetCoinWithVideo, false);
    SetActive(panel->UICharacterGiftBox, false);
    SetActive(panel->UIFBLike, false);
}

bool IncentiveService::IsToShowFreeGiftOffer() {
    // The order matters: until the first gift is opened the left test answers true and
    // IsToShowDailyOffer is not called, so its side effect of storing the current time does not
    // happen from here.
    return IsToShowFirstTimeOffer() || IsToShowDailyOffer();
}

bool IncentiveService::IsToShowCharacterGiftOffer() {
    // Until the character gift has a panel of its own, there is nothing to offer.
    const bool hasGiftPanel = UI::Instance && UI::Instance->characterGiftTemplate.build;
    // IsCharacterAvailable is asked only once a gift panel can be built and a PurchaseManager
    // exists.
    return hasGiftPanel && PurchaseManager::Instance && PurchaseManager::Instance->IsCharacterAvailable();
}
