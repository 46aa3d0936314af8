/*
 * Drives the sound manager through its toggles, its play and stop calls and its pitch glides, and
 * reads the outcome from play counts, pitches, menu icons and stored settings. Each setting exists
 * twice: as a class-wide flag, true for on, and as an integer in the store, where 1 means off. A
 * test therefore either toggles the live manager or writes the store and restarts the process so
 * that the flags are loaded anew. Glides advance with the harness frames, and one test mixes the
 * audio itself to measure the pitch it gives.
 */
#include "game/audio/SoundManager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "content/audio/SoundContent.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/Mixer.h"
#include "engine/store/Prefs.h"
#include "engine/store/SettingsStore.h"
#include "engine/ui/Image.h"
#include "game/flow/GameManager.h"
#include "game/screens/UIHome.h"
#include "tests/support/GameHarness.h"

namespace {
// The real scene 0 of a fresh process; the sound manager is the one the content builds.
class SoundManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The instance must exist as soon as the harness is built, before any frame has run; the
        // other helpers dereference it without a check.
        ASSERT_TRUE(SoundManager::Instance);
        harness.Step(); // the panel controller and the home screen load the settings when they start
    }
    // A new process on the same data folder: engine, store and class-wide flags all fresh.
    void RestartProcess() {
        harness.NewProcess();
        harness.Step();
    }
    // Unlike RestartProcess this stays in the same process: the scene's objects are rebuilt while
    // the class-wide flags live on. Two frames pass before a test reads the new home screen.
    void ReloadScene() {
        harness.engine->LoadScene(0);
        harness.Step(2);
    }
    // Looked up on every call because a reload or restart puts another manager in place; a
    // reference kept across either would be stale.
    static SoundManager& Manager() { return *SoundManager::Instance; }
    // The one-shot sources. bgSound is left out because it loops and has a setting of its own. The
    // handles belong to the present manager, so fetch them again after a restart.
    static std::vector<Ref<AudioSource>> Effects() {
        SoundManager& m = Manager();
        return {m.button, m.coin, m.gameOver, m.shieldOpen, m.shieldHit, m.shoot, m.celebrate, m.notEnoughVC, m.popUp};
    }
    // Takes a pointer to member so that one helper serves both icons. Without a home screen or an
    // image it gives NONE, so a comparison fails instead of the test crashing.
    static int IconOf(Ref<Image> UIHome::*icon) {
        return UIHome::Instance && UIHome::Instance.Get()->*icon ? (UIHome::Instance.Get()->*icon)->picture
                                                                 : Pictures::NONE;
    }
    int PictureNamed(std::string_view name) const { return harness.engine->GetPictures().Find(name); }

    GameHarness harness;
};

TEST_F(SoundManagerTest, FreshInstallHasSoundAndMusicOnWithTheOnIconsAndEveryClipInPlace) {
    // With neither key in the store both settings come out as on, the same as a stored 0.
    EXPECT_TRUE(SoundManager::isSound);
    EXPECT_TRUE(SoundManager::isMusic);
    EXPECT_FALSE(Prefs::HasKey(SoundManager::IS_SOUND)) << "loading must not write the store";
    EXPECT_FALSE(Prefs::HasKey(SoundManager::IS_MUSIC));
    // Checked first because the comparison on the next line would also hold if both sides were
    // NONE.
    EXPECT_NE(Manager().soundOnSprite, Pictures::NONE);
    EXPECT_EQ(Manager().soundOnSprite, PictureNamed(SoundContent::SOUND_ON_PICTURE));
    EXPECT_EQ(IconOf(&UIHome::UISound), Manager().soundOnSprite);
    EXPECT_EQ(IconOf(&UIHome::UIMusic), Manager().musicOnSprite);
    EXPECT_GT(harness.engine->GetPictures().Get(Manager().soundOffSprite).width, 1) << "the menus' art is drawn";

    ASSERT_TRUE(Manager().bgSound);
    EXPECT_TRUE(Manager().bgSound->Loop());
    EXPECT_EQ(Manager().bgSound->Clip()->name, "bgSound");
    for (const Ref<AudioSource>& effect : Effects()) {
        ASSERT_TRUE(effect);
        ASSERT_TRUE(effect->Clip());
        EXPECT_EQ(effect->Clip()->name, effect->GetGameObject().name) << "each source holds the clip of its name";
        EXPECT_FALSE(effect->Loop()) << effect->Clip()->name;
        EXPECT_EQ(effect->PlayCount(), 0) << effect->Clip()->name << " played while the scene loaded";
    }
}

TEST_F(SoundManagerTest, TheSettingsPanelsSoundSwitchClicksOnlyWhenSwitchingOnAndFlipsTheIcon) {
    ASSERT_TRUE(harness.Tap("settingsButton"));
    // The switch becomes active some frames after the tap, so wait for it, for at most 60 frames,
    // before tapping it.
    ASSERT_TRUE(harness.StepUntil([&] { return harness.IsActive("Sound"); }, 60));
    // Taken after the panel has opened, so that a click from opening it does not count in the
    // comparisons below.
    const int clicks = Manager().button->PlayCount();

    ASSERT_TRUE(harness.Tap("Sound"));
    EXPECT_FALSE(SoundManager::isSound);
    EXPECT_EQ(Prefs::GetInt(SoundManager::IS_SOUND), 1);
    EXPECT_EQ(IconOf(&UIHome::UISound), Manager().soundOffSprite);
    EXPECT_EQ(Manager().button->PlayCount(), clicks) << "switching off is silent";

    ASSERT_TRUE(harness.Tap("Sound"));
    EXPECT_TRUE(SoundManager::isSound);
    EXPECT_EQ(IconOf(&UIHome::UISound), Manager().soundOnSprite);
    EXPECT_EQ(Manager().button->PlayCount(), clicks + 1) << "switching on clicks";

    ASSERT_TRUE(harness.Tap("Music"));
    EXPECT_FALSE(SoundManager::isMusic);
    EXPECT_EQ(Prefs::GetInt(SoundManager::IS_MUSIC), 1);
    EXPECT_EQ(IconOf(&UIHome::UIMusic), Manager().musicOffSprite);
    EXPECT_EQ(Manager().button->PlayCount(), clicks + 1) << "the music switch never clicks";
}

// Ties one setting's key, flag, toggle, icon and off picture together so that a single test body
// covers sound and music. The pointers to members are applied to whichever manager and home screen
// are current, which keeps the table usable across reloads and restarts.
struct ToggleCase {
    std::string_view key;
    // Points into class-wide storage, not into a manager, so it stays valid when the manager is
    // replaced.
    bool* flag;
    void (SoundManager::*toggle)(const Callback&);
    Ref<Image> UIHome::*icon;
    int SoundManager::*offPicture;
};

TEST_F(SoundManagerTest, ToggleOffIsStoredAndSurvivesReloadAndRestartThenToggleOnRestoresIt) {
    const ToggleCase cases[] = {
        {SoundManager::IS_SOUND, &SoundManager::isSound.Get(), &SoundManager::ToggleSound, &UIHome::UISound,
         &SoundManager::soundOffSprite},
        {SoundManager::IS_MUSIC, &SoundManager::isMusic.Get(), &SoundManager::ToggleMusic, &UIHome::UIMusic,
         &SoundManager::musicOffSprite},
    };
    for (const ToggleCase& c : cases) {
        SCOPED_TRACE(c.key);
        // The data folder is kept, so the music case begins with sound still off from the last
        // toggle of the sound case. That does no harm, as each case looks only at its own key,
        // flag and icon.
        RestartProcess();
        std::vector<bool> reported;
        const Callback record = [&](bool isOn) { reported.push_back(isOn); };

        (Manager().*c.toggle)(record);
        EXPECT_FALSE(*c.flag);
        EXPECT_EQ(Prefs::GetInt(c.key), 1) << "the store keeps the mute flag, the inverse of the class-wide one";

        // A reload and then a restart, because they prove different things: after the reload the
        // flag could simply have stayed in memory, while after the restart it can only have come
        // from the file.
        ReloadScene();
        EXPECT_FALSE(*c.flag) << "after a scene reload";
        EXPECT_EQ(IconOf(c.icon), Manager().*c.offPicture) << "the new home screen shows the stored setting";

        RestartProcess();
        EXPECT_EQ(harness.engine->Settings().GetInt(c.key), 1) << "a fresh store on the same file";
        EXPECT_FALSE(*c.flag) << "after a restart";
        EXPECT_EQ(IconOf(c.icon), Manager().*c.offPicture);

        (Manager().*c.toggle)(record);
        EXPECT_TRUE(*c.flag);
        EXPECT_EQ(Prefs::GetInt(c.key), 0);
        // No frame has passed since the second toggle, so the callback runs before the toggle
        // returns.
        EXPECT_EQ(reported, (std::vector<bool>{false, true})) << "the callback gets the new state";

        (Manager().*c.toggle)(nullptr); // an absent callback is skipped
        EXPECT_FALSE(*c.flag);
    }
}

TEST_F(SoundManagerTest, WithoutAHomeScreenAToggleStillSwitchesAndStores) {
    ASSERT_TRUE(UIHome::Instance);
    // Deactivating the home screen clears its Instance, which leaves the toggle without an icon to
    // update.
    UIHome::Instance->GetGameObject().SetActive(false);
    ASSERT_FALSE(UIHome::Instance);
    Manager().ToggleSound(nullptr);
    EXPECT_FALSE(SoundManager::isSound);
    EXPECT_EQ(Prefs::GetInt(SoundManager::IS_SOUND), 1);
}

// The settings decide whether a sound may start; they do not cut off one that is running. Both
// sources start before the toggles, and the step shows that the next frame does not stop them
// either.
TEST_F(SoundManagerTest, ToggleLeavesPlayingSourcesAlone) {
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
        // The stored values are inverted, 0 for on and 1 for off, and the restart below loads them
        // into the flags.
        Prefs::SetInt(SoundManager::IS_SOUND, c.isSoundOn ? 0 : 1);
        Prefs::SetInt(SoundManager::IS_MUSIC, c.isMusicOn ? 0 : 1);
        RestartProcess();

        for (const Ref<AudioSource>& effect : Effects()) {
            // Compared as a difference, so the check does not depend on earlier plays of the same
            // source.
            const int before = effect->PlayCount();
            Manager().PlaySound(effect);
            EXPECT_EQ(effect->PlayCount() - before, c.isSoundOn ? 1 : 0) << effect->Clip()->name;
            EXPECT_EQ(effect->IsPlaying(), c.isSoundOn) << effect->Clip()->name;
        }
        Manager().PlayMusic(Manager().bgSound);
        EXPECT_EQ(Manager().bgSound->IsPlaying(), c.isMusicOn);
        Manager().PlaySound(Manager().bgSound); // the music through the effects' path obeys the sound setting
        // The source is new since the restart, so the count is absolute. With both settings on it
        // is 2, since a second request counts even while the music plays; with only sound on it is
        // 0 + 1 = 1.
        EXPECT_EQ(Manager().bgSound->PlayCount(), (c.isMusicOn ? 1 : 0) + (c.isSoundOn ? 1 : 0));
    }
}

// The game flow's calls on the real run controller: the run starts in silence, game over plays its clip when sound
// is on, and no glide touches the music.
TEST_F(SoundManagerTest, WithMusicOffARunIsSilentAndGameOverPlaysItsClipInsteadOfAGlide) {
    for (const bool isSoundOn : {true, false}) {
        SCOPED_TRACE(testing::Message() << "sound " << isSoundOn);
        Prefs::SetInt(SoundManager::IS_SOUND, isSoundOn ? 0 : 1);
        Prefs::SetInt(SoundManager::IS_MUSIC, 1);
        RestartProcess();
        // Taken inside the loop and after the restart, since the source of the previous pass went
        // away with its process.
        AudioSource& music = *Manager().bgSound;
        ASSERT_TRUE(harness.StartRun());
        harness.StopSpawning();
        EXPECT_FALSE(music.IsPlaying());
        EXPECT_EQ(music.PlayCount(), 0);

        ASSERT_TRUE(GameManager::Instance);
        GameManager::Instance->DoGameOver();
        EXPECT_EQ(Manager().gameOver->PlayCount(), isSoundOn ? 1 : 0);
        // Longer than the half second in which the test with music on sees its glide finish, so a
        // glide started by mistake would show in the pitch.
        harness.StepSeconds(0.6f);
        EXPECT_EQ(music.Pitch(), 1) << "no glide ran";
        EXPECT_FALSE(music.IsPlaying());
    }
}

TEST_F(SoundManagerTest, WithMusicOnARunPlaysTheMusicAndGameOverGlidesItToSilence) {
    AudioSource& music = *Manager().bgSound;
    ASSERT_TRUE(harness.StartRun());
    harness.StopSpawning();
    EXPECT_TRUE(music.IsPlaying());
    EXPECT_EQ(music.Pitch(), 1);

    GameManager::Instance->DoGameOver();
    // Sound is on here as well, yet the clip stays silent: it replaces the glide only when music
    // is off.
    EXPECT_EQ(Manager().gameOver->PlayCount(), 0);
    EXPECT_LT(music.Pitch(), 1) << "the glide's first step runs at once";
    EXPECT_TRUE(music.IsPlaying());
    harness.StepSeconds(0.5f);
    EXPECT_EQ(music.Pitch(), 0);
    EXPECT_FALSE(music.IsPlaying()) << "stopped when the glide ended";
}

TEST_F(SoundManagerTest, MusicOffLeavesTheMusicAloneAndNeverCallsTheGlidesCallback) {
    Manager().ToggleMusic(nullptr);
    AudioSource& music = *Manager().bgSound;
    // Started while music was on, then switched off mid-run: StopMusic leaves it playing too.
    music.Play();

    bool isDone = false;
    // The 60 frames below are a full second, over twice the length of this glide, so a callback
    // that was merely late would have arrived.
    Manager().ChangeMusicPitch(Manager().bgSound, 0, 0.4f, [&](bool) { isDone = true; });
    harness.Step(60);
    // StopMusic obeys the same setting as PlayMusic. With music off it returns without stopping
    // anything, which is why the source still plays below.
    Manager().StopMusic(Manager().bgSound);

    EXPECT_FALSE(isDone);
    EXPECT_FLOAT_EQ(music.Pitch(), 1);
    EXPECT_TRUE(music.IsPlaying());
}

TEST_F(SoundManagerTest, MissingSourcesAreIgnored) {
    Manager().PlaySound(nullptr);
    Manager().PlayMusic(nullptr);
    Manager().StopMusic(nullptr);
    bool isDone = false;
    // 0.1 s is 6 frames and the callback comes a frame after the last step, so 10 frames are
    // enough.
    Manager().ChangeMusicPitch(nullptr, 0, 0.1f, [&](bool) { isDone = true; });
    harness.Step(10);
    EXPECT_TRUE(isDone) << "a glide without a source still ends, so the game over's follow-up runs";
}

// Pitch after the call (the glide's first step runs at once) and after each of the following frames.
struct GlideRecord {
    std::vector<float> pitches;
    // Stays -1 until the callback runs; 0 would mean that it ran inside ChangeMusicPitch itself.
    int doneFrame = -1;
};

// Runs one glide on the music source and samples the pitch for 40 frames. The callback holds
// references to this function's locals, so a glide must end within those 40 frames; a longer one
// would write to them after the return. The 0.4 s used below take about 24.
GlideRecord RunGlide(GameHarness& harness, float from, float to, float duration) {
    SoundManager& manager = *SoundManager::Instance;
    manager.bgSound->SetPitch(from);
    GlideRecord record;
    int frame = 0;
    manager.ChangeMusicPitch(manager.bgSound, to, duration, [&](bool isDone) {
        EXPECT_TRUE(isDone);
        record.doneFrame = frame;
    });
    record.pitches.push_back(manager.bgSound->Pitch());
    // The outer frame variable is the loop counter, raised before each step, so the callback notes
    // the very frame in which it runs.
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

        const GlideRecord record = RunGlide(harness, c.from, c.to, 0.4f);

        int settingFrames = 0;
        int lastSetting = -1;
        float previous = c.from;
        for (int i = 0; i < static_cast<int>(record.pitches.size()); ++i) {
            // An unchanged pitch means that the glide did nothing in this frame, so only real
            // changes are counted.
            if (record.pitches[i] == previous) continue;
            // Every step moves the pitch towards the target, never past it.
            EXPECT_LT(std::fabs(record.pitches[i] - c.to), std::fabs(previous - c.to)) << "frame " << i;
            previous = record.pitches[i];
            ++settingFrames;
            lastSetting = i;
        }
        // 0.4 s at sixty frames per second is 24 frames; one more is allowed for a remainder left
        // by rounding the frame times.
        EXPECT_GE(settingFrames, 24);
        EXPECT_LE(settingFrames, 25);
        // Index 0 is the call itself, so 24 changes without a gap end at index 23. A skipped frame
        // would push the last index higher.
        EXPECT_EQ(lastSetting, settingFrames - 1) << "the first step sets the pitch at once, then once per frame";
        EXPECT_EQ(record.pitches.back(), c.to) << "the target is reached exactly";
        EXPECT_EQ(record.doneFrame, lastSetting + 1);
    }
}

TEST_F(SoundManagerTest, GlideStandsStillWhilePausedAndZeroDurationJumps) {
    AudioSource& music = *Manager().bgSound;
    bool isDone = false;
    Manager().ChangeMusicPitch(Manager().bgSound, 0, 0.4f, [&](bool) { isDone = true; });
    const float atPause = music.Pitch();
    // Frames go on at time scale 0, but the glide counts scaled time and gains nothing from these
    // 30. The 30 after the pause are worth 0.5 s, more than the rest of the 0.4 s.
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
    // Without a duration the target is set within the call, yet the callback still waits for the
    // next frame, as it does after a longer glide.
    EXPECT_EQ(music.Pitch(), 0.5f);
    harness.Step();
    EXPECT_TRUE(isDone);
}

// A steady tone on the music source, mixed frame by frame while a glide runs: the zero crossings per window fall
// with the pitch, and a glide to 0 ends in silence.
TEST_F(SoundManagerTest, MixerOutputFallsInFrequencyDuringAGlide) {
    constexpr int RATE = Mixer::SAMPLE_RATE;
    constexpr double TONE_HZ = 600;
    // One harness step's worth of audio, which keeps the mixer and the game clock at the same
    // pace.
    constexpr int FRAMES_PER_STEP = RATE / 60;
    constexpr int STEPS_PER_WINDOW = 6; // 0.1 s windows: four during the 0.4 s glide
    auto tone = std::make_shared<AudioClip>();
    tone->name = "tone";
    // One second holds exactly 600 whole cycles, so the looping source joins its end to its start
    // without a jump that would add a crossing. Each value goes in twice, once for the left and
    // once for the right channel.
    for (int i = 0; i < RATE; ++i) {
        const auto value = static_cast<float>(0.5 * std::sin(6.283185307179586 * TONE_HZ * i / RATE));
        tone->samples.insert(tone->samples.end(), 2, AudioClip::Quantize(value));
    }
    // We drive the mixer ourselves, as the audio device would.
    harness.engine->SetAudioDeviceOpen(true);
    AudioSource& music = *Manager().bgSound;
    music.SetClip(tone);
    Manager().PlayMusic(Manager().bgSound);

    std::vector<float> out(2 * FRAMES_PER_STEP);
    // Steps the game, mixes that frame and counts the upward zero crossings of the left channel,
    // one per cycle. The last sample is forgotten between windows, so a crossing right on the
    // border can be missed; the tolerances below leave room for that.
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
    // 600 cycles a second over 0.1 s give 60 crossings.
    EXPECT_NEAR(steady, TONE_HZ * 0.1, 2);
    Manager().ChangeMusicPitch(Manager().bgSound, 0, 0.4f, nullptr);
    std::vector<int> gliding(4);
    for (int& count : gliding)
        count = mixWindow();
    // The four windows of 6 frames have used up the 24 frames of the glide, so this fifth one is
    // mixed at pitch 0 throughout.
    const int after = mixWindow();

    int previous = steady;
    for (int count : gliding) {
        EXPECT_LT(count, previous);
        previous = count;
    }
    // The windows' mean pitches are about 7/8, 5/8, 3/8 and 1/8.
    EXPECT_NEAR(gliding[0], TONE_HZ * 0.1 * 7 / 8, 6);
    // The ideal count is 60 / 8 = 7.5, so anything from 2 to 13 passes; the strict fall from
    // window to window is checked above.
    EXPECT_NEAR(gliding[3], TONE_HZ * 0.1 * 1 / 8, 6);
    EXPECT_EQ(after, 0) << "pitch 0 holds the voice still and silent";
}
} // namespace

// The music is made after the first frame: a source asked to play before its clip arrives starts when it comes,
// unless it was stopped in between.
TEST_F(SoundManagerTest, MusicAskedToPlayBeforeItsClipStartsWhenTheClipArrives) {
    for (const bool isStoppedMeanwhile : {false, true}) {
        SCOPED_TRACE(isStoppedMeanwhile ? "stopped meanwhile" : "still wanted");
        AudioSource& music = *Manager().bgSound;
        const std::shared_ptr<const AudioClip> clip = MusicTrack::Get();
        // Taking the clip away recreates the state before the music has been made. It was fetched
        // first so that it can be handed back below.
        music.SetClip(nullptr);
        Manager().PlayMusic(Manager().bgSound);
        // Nothing can sound without a clip, but the source remembers the request, and StopMusic
        // withdraws it.
        EXPECT_FALSE(music.IsPlaying());
        if (isStoppedMeanwhile) Manager().StopMusic(Manager().bgSound);
        music.SetClip(clip);
        EXPECT_EQ(music.IsPlaying(), !isStoppedMeanwhile);
        // Both passes use the same source, so the first must not leave it playing for the second.
        music.Stop();
    }
}
