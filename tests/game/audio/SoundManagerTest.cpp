#include "game/audio/SoundManager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "content/audio/SoundContent.h"
#include "engine/SettingsStore.h"
#include "engine/audio/Mixer.h"
#include "game/flow/ProcessState.h"
#include "tests/support/EngineHarness.h"

namespace {
// The sound manager's object alone, built by the content as scene 0 of a fresh process.
class SoundManagerTest : public ::testing::Test {
protected:
    SoundManagerTest() { StartProcess(); }

    void StartProcess() {
        ResetProcessState();
        harness.engine->RegisterScene(0, BuildSoundManager);
        harness.engine->LoadSceneNow(0);
    }
    // A new process on the same data folder: engine, store and class-wide flags all fresh.
    void RestartProcess() {
        harness.Restart();
        StartProcess();
    }
    void ReloadScene() {
        harness.engine->LoadScene(0);
        harness.Step();
    }
    // What the panel controller and the home screen do when they start.
    static void LoadSettings() {
        SoundManager::Instance->CheckSound();
        SoundManager::Instance->CheckMusic();
    }
    static SoundManager& Manager() { return *SoundManager::Instance; }
    std::vector<Ref<AudioSource>> Effects() const {
        SoundManager& m = Manager();
        return {m.button, m.coin, m.gameOver, m.shieldOpen, m.shieldHit, m.shoot, m.celebrate, m.notEnoughVC, m.popUp};
    }

    EngineHarness harness;
};

TEST_F(SoundManagerTest, FreshInstallHasSoundAndMusicOnAndEveryClipInPlace) {
    ASSERT_TRUE(SoundManager::Instance);
    EXPECT_FALSE(SoundManager::isSound) << "flags stay off until loaded from the store";
    EXPECT_FALSE(SoundManager::isMusic);

    LoadSettings();

    EXPECT_TRUE(SoundManager::isSound);
    EXPECT_TRUE(SoundManager::isMusic);
    EXPECT_FALSE(Prefs::HasKey(SoundManager::IS_SOUND)) << "loading must not write the store";
    EXPECT_FALSE(Prefs::HasKey(SoundManager::IS_MUSIC));
    ASSERT_TRUE(Manager().bgSound);
    EXPECT_TRUE(Manager().bgSound->Loop());
    EXPECT_EQ(Manager().bgSound->Clip()->name, "bgSound");
    for (const Ref<AudioSource>& effect : Effects()) {
        ASSERT_TRUE(effect);
        ASSERT_TRUE(effect->Clip());
        EXPECT_EQ(effect->Clip()->name, effect->GetGameObject().name) << "each source holds the clip of its name";
        EXPECT_FALSE(effect->Loop()) << effect->Clip()->name;
    }
}

struct ToggleCase {
    std::string_view key;
    bool* flag;
    void (SoundManager::*toggle)(Callback);
    void (SoundManager::*check)();
};

TEST_F(SoundManagerTest, ToggleOffIsStoredAndSurvivesReloadAndRestartThenToggleOnRestoresIt) {
    const ToggleCase cases[] = {
        {SoundManager::IS_SOUND, &SoundManager::isSound, &SoundManager::ToggleSound, &SoundManager::CheckSound},
        {SoundManager::IS_MUSIC, &SoundManager::isMusic, &SoundManager::ToggleMusic, &SoundManager::CheckMusic},
    };
    for (const ToggleCase& c : cases) {
        SCOPED_TRACE(c.key);
        RestartProcess();
        LoadSettings();
        std::vector<bool> reported;
        const Callback record = [&](bool isOn) { reported.push_back(isOn); };

        (Manager().*c.toggle)(record);
        EXPECT_FALSE(*c.flag);
        EXPECT_EQ(Prefs::GetInt(c.key), 1) << "the store keeps the mute flag, the inverse of the class-wide one";

        ReloadScene();
        (Manager().*c.check)();
        EXPECT_FALSE(*c.flag) << "after a scene reload";

        RestartProcess();
        EXPECT_EQ(harness.engine->Settings().GetInt(c.key), 1) << "a fresh store on the same file";
        (Manager().*c.check)();
        EXPECT_FALSE(*c.flag) << "after a restart";

        (Manager().*c.toggle)(record);
        EXPECT_TRUE(*c.flag);
        EXPECT_EQ(Prefs::GetInt(c.key), 0);
        EXPECT_EQ(reported, (std::vector<bool>{false, true})) << "the callback gets the new state";

        (Manager().*c.toggle)(nullptr); // an absent callback is skipped
        EXPECT_FALSE(*c.flag);
    }
}

TEST_F(SoundManagerTest, ToggleLeavesPlayingSourcesAlone) {
    LoadSettings();
    Manager().PlayMusic(Manager().bgSound);
    Manager().PlaySound(Manager().celebrate);
    Manager().ToggleMusic(nullptr);
    Manager().ToggleSound(nullptr);
    harness.Step();
    EXPECT_TRUE(Manager().bgSound->IsPlaying());
    EXPECT_TRUE(Manager().celebrate->IsPlaying());
}

TEST_F(SoundManagerTest, EffectsFollowTheSoundSettingAndMusicItsOwn) {
    struct Case {
        bool isSoundOn;
        bool isMusicOn;
    };
    for (const Case c : {Case{true, true}, Case{false, true}, Case{true, false}, Case{false, false}}) {
        SCOPED_TRACE(testing::Message() << "sound " << c.isSoundOn << ", music " << c.isMusicOn);
        RestartProcess();
        Prefs::SetInt(SoundManager::IS_SOUND, c.isSoundOn ? 0 : 1);
        Prefs::SetInt(SoundManager::IS_MUSIC, c.isMusicOn ? 0 : 1);
        LoadSettings();

        for (const Ref<AudioSource>& effect : Effects()) {
            Manager().PlaySound(effect);
            EXPECT_EQ(effect->PlayCount(), c.isSoundOn ? 1 : 0) << effect->Clip()->name;
            EXPECT_EQ(effect->IsPlaying(), c.isSoundOn) << effect->Clip()->name;
        }
        Manager().PlayMusic(Manager().bgSound);
        EXPECT_EQ(Manager().bgSound->IsPlaying(), c.isMusicOn);
        Manager().PlaySound(Manager().bgSound); // the music through the effects' path obeys the sound setting
        EXPECT_EQ(Manager().bgSound->PlayCount(), (c.isMusicOn ? 1 : 0) + (c.isSoundOn ? 1 : 0));
    }
}

TEST_F(SoundManagerTest, MusicOffLeavesTheMusicAloneAndNeverCallsTheGlidesCallback) {
    Prefs::SetInt(SoundManager::IS_MUSIC, 1);
    LoadSettings();
    AudioSource& music = *Manager().bgSound;
    // Started before the setting was read, as when music is switched off mid-run: StopMusic does not stop it either.
    music.Play();

    bool isDone = false;
    Manager().ChangeMusicPitch(Manager().bgSound, 0, 0.4f, [&](bool) { isDone = true; });
    harness.Step(60);
    Manager().StopMusic(Manager().bgSound);

    EXPECT_FALSE(isDone);
    EXPECT_FLOAT_EQ(music.Pitch(), 1);
    EXPECT_TRUE(music.IsPlaying());
}

TEST_F(SoundManagerTest, MissingSourcesAreIgnored) {
    LoadSettings();
    Manager().PlaySound(nullptr);
    Manager().PlayMusic(nullptr);
    Manager().StopMusic(nullptr);
    bool isDone = false;
    Manager().ChangeMusicPitch(nullptr, 0, 0.1f, [&](bool) { isDone = true; });
    harness.Step(10);
    EXPECT_TRUE(isDone) << "a glide without a source still ends, so the game over's follow-up runs";
}

// Pitch after the call (the glide's first step runs at once) and after each of the following frames.
struct GlideRecord {
    std::vector<float> pitches;
    int doneFrame = -1;
};

GlideRecord RunGlide(EngineHarness& harness, float from, float to, float duration) {
    SoundManager& manager = *SoundManager::Instance;
    manager.bgSound->SetPitch(from);
    GlideRecord record;
    int frame = 0;
    manager.ChangeMusicPitch(manager.bgSound, to, duration, [&](bool isDone) {
        EXPECT_TRUE(isDone);
        record.doneFrame = frame;
    });
    record.pitches.push_back(manager.bgSound->Pitch());
    for (frame = 1; frame <= 40; ++frame) {
        harness.Step();
        record.pitches.push_back(manager.bgSound->Pitch());
    }
    return record;
}

TEST_F(SoundManagerTest, GlideAtSixtyFramesPerSecondStepsOncePerFrameEndsExactlyAndCallsDoneAFrameLater) {
    struct Case {
        float from;
        float to;
    };
    // Game over, slow motion on, slow motion off.
    for (const Case c : {Case{1, 0}, Case{1, 0.5f}, Case{0.5f, 1}}) {
        SCOPED_TRACE(testing::Message() << c.from << " -> " << c.to);
        RestartProcess();
        LoadSettings();
        harness.Step(); // the glide's first step reads this frame's delta

        const GlideRecord record = RunGlide(harness, c.from, c.to, 0.4f);

        int settingFrames = 0;
        int lastSetting = -1;
        float previous = c.from;
        for (int i = 0; i < static_cast<int>(record.pitches.size()); ++i) {
            if (record.pitches[i] == previous) continue;
            // Every step moves the pitch towards the target, never past it.
            EXPECT_LT(std::fabs(record.pitches[i] - c.to), std::fabs(previous - c.to)) << "frame " << i;
            previous = record.pitches[i];
            ++settingFrames;
            lastSetting = i;
        }
        EXPECT_GE(settingFrames, 24);
        EXPECT_LE(settingFrames, 25);
        EXPECT_EQ(lastSetting, settingFrames - 1) << "the first step sets the pitch at once, then once per frame";
        EXPECT_EQ(record.pitches.back(), c.to) << "the target is reached exactly";
        EXPECT_EQ(record.doneFrame, lastSetting + 1);
    }
}

TEST_F(SoundManagerTest, GlideStandsStillWhilePausedAndZeroDurationJumps) {
    LoadSettings();
    AudioSource& music = *Manager().bgSound;
    harness.Step();
    bool isDone = false;
    Manager().ChangeMusicPitch(Manager().bgSound, 0, 0.4f, [&](bool) { isDone = true; });
    const float atPause = music.Pitch();
    Time::timeScale = 0;
    harness.Step(30);
    EXPECT_EQ(music.Pitch(), atPause);
    EXPECT_FALSE(isDone);
    Time::timeScale = 1;
    harness.Step(30);
    EXPECT_TRUE(isDone);

    isDone = false;
    music.SetPitch(1);
    Manager().ChangeMusicPitch(Manager().bgSound, 0.5f, 0, [&](bool) { isDone = true; });
    EXPECT_EQ(music.Pitch(), 0.5f);
    harness.Step();
    EXPECT_TRUE(isDone);
}

// A steady tone on the music source, mixed frame by frame while a glide runs: the zero crossings per window fall
// with the pitch, and a glide to 0 ends in silence.
TEST_F(SoundManagerTest, MixerOutputFallsInFrequencyDuringAGlide) {
    constexpr int RATE = Mixer::SAMPLE_RATE;
    constexpr double TONE_HZ = 600;
    constexpr int FRAMES_PER_STEP = RATE / 60;
    constexpr int STEPS_PER_WINDOW = 6; // 0.1 s windows: four during the 0.4 s glide
    auto tone = std::make_shared<AudioClip>();
    tone->name = "tone";
    for (int i = 0; i < RATE; ++i) {
        const auto value = static_cast<float>(0.5 * std::sin(6.283185307179586 * TONE_HZ * i / RATE));
        tone->samples.insert(tone->samples.end(), {value, value});
    }
    // We drive the mixer ourselves, as the audio device would.
    harness.engine->SetAudioDeviceOpen(true);
    LoadSettings();
    AudioSource& music = *Manager().bgSound;
    music.SetClip(tone);
    Manager().PlayMusic(Manager().bgSound);

    std::vector<float> out(2 * FRAMES_PER_STEP);
    auto mixWindow = [&] {
        int crossings = 0;
        float last = 0;
        for (int step = 0; step < STEPS_PER_WINDOW; ++step) {
            harness.Step();
            harness.engine->GetMixer().Mix(out.data(), FRAMES_PER_STEP);
            for (int i = 0; i < FRAMES_PER_STEP; ++i) {
                if (last < 0 && out[2 * i] >= 0) ++crossings;
                last = out[2 * i];
            }
        }
        return crossings;
    };

    const int steady = mixWindow();
    EXPECT_NEAR(steady, TONE_HZ * 0.1, 2);
    Manager().ChangeMusicPitch(Manager().bgSound, 0, 0.4f, nullptr);
    std::vector<int> gliding;
    for (int window = 0; window < 4; ++window)
        gliding.push_back(mixWindow());
    const int after = mixWindow();

    int previous = steady;
    for (int count : gliding) {
        EXPECT_LT(count, previous);
        previous = count;
    }
    // The windows' mean pitches are about 7/8, 5/8, 3/8 and 1/8.
    EXPECT_NEAR(gliding[0], TONE_HZ * 0.1 * 7 / 8, 6);
    EXPECT_NEAR(gliding[3], TONE_HZ * 0.1 * 1 / 8, 6);
    EXPECT_EQ(after, 0) << "pitch 0 holds the voice still and silent";
}
} // namespace
