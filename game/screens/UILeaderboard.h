#pragma once
// The game service's leaderboard view, drawn in the game: the ten best scores with their dates in clock
// form, the player's best highlighted. Its back button and the back key return to the panel it was
// opened over.

#include <vector>

#include "engine/base/ProcessWide.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "game/flow/BackHandler.h"

class GameObject;
class Image;
class Text;

class UILeaderboard : public Behaviour, public BackHandler {
public:
    static constexpr int ROWS = 10;

    struct Row {
        Ref<GameObject> row;
        Ref<Text> score;
        Ref<Text> date;
        Ref<Image> highlight;
    };

    static inline ProcessWide<Ref<UILeaderboard>> Instance;

    // Made by the panel's content, best first.
    std::vector<Row> rows;
    // Shown while no score has been recorded.
    Ref<GameObject> empty;

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

    // Opens the view over the current panel (the game service asks for it once signed in).
    static void Open();
    // Fills the rows from the game service.
    void Refresh();
    void Back() override;
};
