/*
 * Holds the dialog and share texts as compile-time constants, which are implicitly inline and so
 * can be included from several source files without a separate definition.
 */
#pragma once
// The fixed texts of the dialogs and of the share sheet.

class Messages {
public:
    static constexpr const char* accept = "ACCEPT";
    static constexpr const char* are_you_sure_you_want_to_exit = "ARE YOU SURE YOU WANT TO EXIT??";
    static constexpr const char* game_hash_tag = "#QuilloSkelmo";
    static constexpr const char* need_write_permission = "TO SHARE SCREENSHOT WE NEED READ AND WRITE PERMISSION!";
    static constexpr const char* no = "NO";
    static constexpr const char* ok = "OK";
    static constexpr const char* resume_game = "RESUME GAME??";
    static constexpr const char* resume = "RESUME";
    static constexpr const char* share = "SHARE";
    static constexpr const char* share_anyway = "SHARE ANYWAY";
    // The hash tag is written out again here, not taken from game_hash_tag, so a new tag must be
    // changed in both.
    static constexpr const char* share_message = "Hey!! Download this awesome game now!! #QuilloSkelmo";
    static constexpr const char* there_was_a_problem_connecting_to_network =
        "THERE WAS A PROBLEM CONNECTING TO NETWORK!";
    static constexpr const char* yes = "YES";
};
