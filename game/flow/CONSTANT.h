#pragma once
// Constants shared by several parts of the game: settings keys and configuration addresses.

class CONSTANT {
public:
    static constexpr const char* BEST_SCORE_KEY = "best_score_key";
    static constexpr const char* LAST_SCORE_KEY = "last_score_key";
    static constexpr const char* LEADERBOARD_ID = "CgkI_skelmo_best_time";
    static constexpr const char* RATE_URL = "https://play.google.com/store/apps/details?id=com.tavirune.skelmo";
    static constexpr const char* FB_PAGE = "https://www.facebook.com/tavirune";
    static constexpr const char* TWITTER_PAGE = "https://twitter.com/tavirune";
};
