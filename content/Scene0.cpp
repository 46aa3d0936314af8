/*
 * Assembles the scene in one pass between BeginConstruction and EndConstruction. The four builders
 * run first, then WireScore looks up objects by name and hands the score its clock text, record
 * object and particle burst. The counters are zeroed last, still inside the construction.
 */
#include "content/Scene0.h"

#include "content/FallingContent.h"
#include "content/PlayfieldContent.h"
#include "content/audio/SoundContent.h"
#include "content/ui/CanvasContent.h"
#include "engine/core/GameObject.h"
#include "engine/runtime/Engine.h"
#include "engine/services/Application.h"
#include "engine/ui/Text.h"
#include "game/scoring/ScoreManager.h"

namespace {
// The report's counters, entered at zero when the scene is built so that the first event of a kind
// during play does not allocate its entry.
constexpr std::string_view COUNTERS[] = {"runs",
                                         "deaths",
                                         "coinsCollected",
                                         "blocksReleased",
                                         "coinsReleased",
                                         "pickupsReleased",
                                         "bulletsFired",
                                         "shieldHitsAbsorbed",
                                         "shieldPickupsReleased",
                                         "slowMotionPickupsReleased",
                                         "bulletPickupsReleased"};

// The score's widgets live on the gameplay panel of the canvas.
void WireScore(Engine& engine) {
    GameObject* managerObject = engine.Find("ScoreManager", false);
    ScoreManager* scores = managerObject ? managerObject->GetComponent<ScoreManager>() : nullptr;
    GameObject* gamePlay = engine.Find("UIGamePlay", false);
    // Without the score component or the gameplay panel nothing is wired, and the build carries on
    // without a message.
    if (!scores || !gamePlay) return;
    if (GameObject* clock = gamePlay->FindInChildren("UIGamePlayScore"))
        scores->UIGamePlayScore = clock->GetComponent<Text>();
    // Stored as the object itself, while the clock and the burst are stored as components of the
    // objects found.
    scores->newRecord = gamePlay->FindInChildren("newRecord");
    if (GameObject* burst = gamePlay->FindInChildren("bestScoreParticle"))
        scores->bestScoreParticle = burst->GetComponent<ParticleSystem>();
}
} // namespace

void BuildScene0(Engine& engine) {
    engine.BeginConstruction();
    BuildPlayfield(engine);
    BuildFalling(engine);
    BuildCanvas(engine);
    BuildSoundManager(engine);
    // Has to follow BuildPlayfield, which makes the score object, and BuildCanvas, which makes the
    // panel. Run earlier, its lookups would miss and the score would silently stay unwired.
    WireScore(engine);
    for (std::string_view counter : COUNTERS)
        CountEvent(counter, 0);
    engine.EndConstruction();
}
