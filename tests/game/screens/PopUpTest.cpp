// The pop-up dialog: when it counts as open, which callback runs when, and the single-button form.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/audio/SoundManager.h"
#include "game/screens/Messages.h"
#include "game/screens/PopUp.h"
#include "tests/support/GameHarness.h"

namespace {
// Opens the dialog with callbacks that write their names into a list, then steps time and checks
// the list, the open state and the box's scale. What matters is order: an opening has a short
// stretch where the canvas is visible but the dialog does not yet count as open, and a closing one
// counts as open until its animation ends. The list shows both which callback ran and how often,
// so it is cleared before a second opening in the same test.
class PopUpTest : public ::testing::Test {
protected:
    void SetUp() override {
        game.Step();
        // A fatal failure in SetUp keeps the test body from running, so the pointer stored next is
        // never null in a test.
        ASSERT_TRUE(PopUp::Instance);
        popUp = PopUp::Instance.Get();
    }
    void OpenRecorded(bool withoutAnimation = false) {
        popUp->Open(
            "QUESTION", popUp->warningImage, "YES", "NO", withoutAnimation, [this](bool) { calls.push_back("submit"); },
            [this](bool) { calls.push_back("cancel"); });
    }
    float Scale() const { return popUp->popUpBox->transform.LocalScale().x; }

    GameHarness game;
    PopUp* popUp = nullptr;
    std::vector<std::string> calls;
};
} // namespace

TEST_F(PopUpTest, AnAnimatedOpeningCountsAsOpenAfterItsFirstFifthOfASecond) {
    OpenRecorded();
    EXPECT_TRUE(popUp->canvas->ActiveSelf());
    EXPECT_FALSE(popUp->IsOpen());
    float peak = 0;
    // Ten frames fall short of the threshold and the three after the loop cross it, which brackets
    // the moment without naming an exact frame.
    for (int frame = 0; frame < 10; ++frame) {
        game.Step();
        peak = std::max(peak, Scale());
        EXPECT_FALSE(popUp->IsOpen()) << "frame " << frame;
    }
    game.Step(3);
    EXPECT_TRUE(popUp->IsOpen());
    for (int frame = 0; frame < 20; ++frame) {
        // The peak is carried over from the first loop, because the box swells past full size to
        // about 1.1 before it settles at 1.
        peak = std::max(peak, Scale());
        game.Step();
    }
    EXPECT_NEAR(peak, 1.1f, 0.02f);
    EXPECT_FLOAT_EQ(Scale(), 1.0f);
    EXPECT_NEAR(popUp->panel->color.a, 0.7f, 1e-4f);
    EXPECT_TRUE(popUp->warningImage->ActiveSelf());
    EXPECT_FALSE(popUp->rateImage->ActiveSelf());
    EXPECT_EQ(popUp->details->text, "QUESTION");
}

TEST_F(PopUpTest, EveryOpeningPopsOnceWithOrWithoutTheAnimation) {
    ASSERT_TRUE(SoundManager::Instance && SoundManager::Instance->popUp);
    ASSERT_TRUE(SoundManager::isSound) << "a fresh store starts with sound on";
    const AudioSource& pop = *SoundManager::Instance->popUp;
    // Counts are compared with this baseline, so plays made before the test do not matter.
    const int before = pop.PlayCount();
    OpenRecorded();
    EXPECT_EQ(pop.PlayCount(), before + 1);
    game.StepSeconds(0.5f);
    EXPECT_EQ(pop.PlayCount(), before + 1) << "the opening animation does not pop again";
    popUp->Close(nullptr);
    game.StepSeconds(0.5f);
    OpenRecorded(true);
    EXPECT_EQ(pop.PlayCount(), before + 2);
}

TEST_F(PopUpTest, EachButtonRunsItsOwnCallbackOnlyAfterTheClosingAnimation) {
    // The button names are also the words the callbacks record, so one string serves as both the
    // tap target and the expected entry.
    for (const char* button : {"submit", "cancel"}) {
        calls.clear();
        OpenRecorded();
        game.StepSeconds(0.5f);
        ASSERT_TRUE(game.Tap(button));
        EXPECT_TRUE(calls.empty());
        EXPECT_TRUE(popUp->IsOpen()) << "open until the closing sequence ends";
        game.StepSeconds(0.5f);
        EXPECT_FALSE(popUp->IsOpen());
        EXPECT_FALSE(popUp->canvas->ActiveSelf());
        EXPECT_EQ(calls, std::vector<std::string>{button});
    }
}

TEST_F(PopUpTest, WithoutTheAnimationSubmitRunsAtOnceAndCancelStillAfterTheClose) {
    OpenRecorded(true);
    EXPECT_TRUE(popUp->IsOpen());
    EXPECT_FLOAT_EQ(Scale(), 1.0f);
    popUp->Submit();
    EXPECT_EQ(calls, std::vector<std::string>{"submit"});
    // Waits past the closing time to show that submit, having run at once, is not run a second
    // time when the close ends.
    game.StepSeconds(0.6f);
    EXPECT_EQ(calls, std::vector<std::string>{"submit"});

    calls.clear();
    OpenRecorded(true);
    popUp->Cancel();
    EXPECT_TRUE(calls.empty());
    game.StepSeconds(0.6f);
    EXPECT_EQ(calls, std::vector<std::string>{"cancel"});
}

TEST_F(PopUpTest, AnEmptyLabelHidesItsButton) {
    popUp->Open(Messages::there_was_a_problem_connecting_to_network, popUp->warningImage, "", Messages::ok, false,
                nullptr, nullptr);
    EXPECT_FALSE(popUp->submit->ActiveSelf());
    EXPECT_TRUE(popUp->cancel->ActiveSelf());
    EXPECT_EQ(popUp->cancelTextValue->text, "OK");
}

TEST_F(PopUpTest, ABackPressWhileClosingAddsACloseWithoutCallbackAndTheFirstStillRunsItsOwn) {
    OpenRecorded();
    game.StepSeconds(0.5f);
    game.Tap("cancel");
    ASSERT_TRUE(popUp->IsOpen());
    // This second close starts while the first is still playing. It brings no callback, and it
    // must neither drop nor repeat the pending one: the list ends with a single "cancel".
    game.Back();
    game.StepSeconds(0.6f);
    EXPECT_FALSE(popUp->IsOpen());
    EXPECT_EQ(calls, std::vector<std::string>{"cancel"});
}
