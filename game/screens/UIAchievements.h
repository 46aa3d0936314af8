#pragma once
// The game service's achievements view, drawn in the game: the seven survival achievements in key order,
// each with its name, its score and whether it is locked or unlocked (with the date). Its back button and
// the back key return to the panel it was opened over.

#include <vector>

#include "engine/base/ProcessWide.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "game/flow/BackHandler.h"

class Image;
class Text;

class UIAchievements : public Behaviour, public BackHandler {
public:
    struct Row {
        Ref<Text> status;
        // The badge, full colour when unlocked and faded while locked.
        Ref<Image> badge;
    };

    static inline ProcessWide<Ref<UIAchievements>> Instance;

    // One per achievement, in the game service's key order; made by the panel's content.
    std::vector<Row> rows;

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

    static void Open();
    // Reads the unlock states from the game service.
    void Refresh();
    void Back() override;
};
