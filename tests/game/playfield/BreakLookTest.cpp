// What the field shows when things break, on the real scene: a shot block bursts into pieces of its colour with a
// crunch, and the shield wears one crack per absorbed hit, starting whole each time it goes up.

#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "game/audio/SoundManager.h"
#include "game/playfield/Enemy.h"
#include "game/playfield/Player.h"
#include "game/playfield/ShotEffects.h"
#include "game/powerups/Shield.h"
#include "game/powerups/ShieldMode.h"
#include "tests/game/playfield/FallingFixture.h"

namespace {
// Works on a quiet run with sound switched on, since the crunch is checked through its audio
// source. Blocks, bullets and shield pickups are placed by hand, and the looks are read one or two
// frames later.
class BreakLookTest : public FallingFixture {
protected:
    void SetUp() override {
        FallingFixture::SetUp();
        SoundManager::isSound = true;
        StartQuietRun();
    }
    // Counts by object name and only while active in the hierarchy, so a crack under a hidden
    // parent is left out. Entries in the engine's list can be empty, hence the first test.
    int CracksShown() const {
        int shown = 0;
        for (const auto& object : game.engine->Objects())
            if (object && object->name == "crack" && object->ActiveInHierarchy()) ++shown;
        return shown;
    }
    void HitShield() {
        Enemy& block = Place<Enemy>(BLOCK, BoxPosition());
        game.Step();
        // The block is taken away after one frame of contact so that it cannot hit the shield
        // again; the next frame lets the display settle.
        block.GetGameObject().SetActive(false);
        game.Step();
    }
};
} // namespace

TEST_F(BreakLookTest, AShotBlockBurstsInItsColourWithACrunch) {
    const Vector3 above{1.5f, 2, 0};
    Enemy& block = Place<Enemy>(BLOCK, above);
    // Copied before the shot, so later changes to the block's sprite cannot affect the comparison.
    const Color colour = block.enemySprite->color;
    // The bullet is put at the block's own position, so they meet in the next frame.
    TestBullet(above);
    game.Step();
    ASSERT_TRUE(ShotEffects::Instance);
    const ParticleSystem& pieces = *ShotEffects::Instance->burst;
    EXPECT_TRUE(pieces.IsPlaying());
    EXPECT_EQ(pieces.startColor.r, colour.r);
    EXPECT_EQ(pieces.startColor.g, colour.g);
    EXPECT_NEAR(pieces.GetTransform().Position().x, above.x, 0.2f);
    EXPECT_TRUE(SoundManager::Instance->blockBreak->IsPlaying());
}

TEST_F(BreakLookTest, TheShieldShowsOneCrackPerAbsorbedHitAndStartsWholeAgain) {
    // Owning both upgrades gives a shield that takes three hits: two leave a crack each and the
    // third ends it.
    OwnLevels({"ShieldPower1", "ShieldPower2"});
    Place<ShieldMode>(TemplateIndex("ShieldMode"), BoxPosition());
    game.Step();
    ASSERT_TRUE(Shield::isInShieldMode);
    game.Step();
    EXPECT_EQ(CracksShown(), 0);
    HitShield();
    EXPECT_EQ(CracksShown(), 1);
    HitShield();
    EXPECT_EQ(CracksShown(), 2);
    HitShield();
    ASSERT_FALSE(Shield::isInShieldMode) << "a level 2 shield takes three hits";

    // The second shield goes up after the first was used up with cracks showing, so any crack left
    // on display would be counted here.
    Place<ShieldMode>(TemplateIndex("ShieldMode"), BoxPosition());
    game.Step();
    game.Step();
    EXPECT_EQ(CracksShown(), 0);
}
