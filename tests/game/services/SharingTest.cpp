// Sharing the card: the storage permission answered each way by the plug-in stand-in, the captured
// rectangle, the card's open and close, the back key, and a capture waiting on game time.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/fx/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/RgbPicture.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/services/Services.h"
#include "engine/tasks/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/flow/CONSTANT.h"
#include "game/screens/Messages.h"
#include "game/screens/PopUp.h"
#include "game/screens/UIHome.h"
#include "game/services/CropSharing.h"
#include "game/services/NativeActivity.h"
#include "game/services/SocialService.h"
#include "platform/DesktopServices.h"
#include "platform/Png.h"
#include "tests/support/GameHarness.h"

namespace {
// The drawn frame as the shell's backend would give it: every read is recorded and answered with a
// picture whose first pixel says which frame it was.
class RecordingRenderer : public Renderer {
public:
    // One requested rectangle in screen pixels, kept as it was passed in.
    struct Read {
        int x, y, width, height;
    };
    // Draws nothing; the count only tells one frame from the next.
    void Render(const DrawList&) override { frames++; }
    bool ReadPixels(int x, int y, int width, int height, RgbPicture& out) override {
        // Recorded before the size is checked, so a refused read still shows up in the list.
        reads.push_back({x, y, width, height});
        out = RgbPicture(width, height);
        // The frame number is cut to one byte, so it wraps: frame 300 is written as 44. A picture
        // of invalid size is left untouched and reported as a failed read.
        if (out.IsValid()) out.At(0, 0)[0] = static_cast<uint8_t>(frames);
        return out.IsValid();
    }
    int frames = 0;
    std::vector<Read> reads;
};

class SharingTest : public ::testing::Test {
protected:
    // The services and the renderer go in before the first frame, so nothing runs on others, and
    // the best score is stored before the card is shown, because the card takes its text from it.
    void Launch(DesktopPlugin::Permission permission) {
        DesktopServiceOptions options;
        options.permission = permission;
        // Consent answered already, so no form stands over the menus.
        options.consent = LocalConsent::Mode::Accepted;
        options.dataDir = game.dir.Path();
        InstallDesktopServices(*game.engine, options);
        game.engine->SetRenderer(&screen);
        // 65.2 seconds is past a minute and has a fraction, so the card has to show "01:05".
        Prefs::SetFloat(CONSTANT::BEST_SCORE_KEY, 65.2f);
        game.Step();
        // The card as the home screen shows it after a run.
        UIHome::Instance->cropSharing->SetActive(true);
        game.Step();
    }
    // The cast holds only after Launch, which installs the desktop services whose native part is
    // this plug-in.
    DesktopPlugin& Plugin() const { return static_cast<DesktopPlugin&>(*game.engine->Services().native); }
    CropSharing& Card() const { return *CropSharing::Instance; }
    // Checks the text as well as the visibility, because the same pop-up also asks other
    // questions, such as the one on leaving the game.
    bool PermissionDialogShown() const {
        return PopUp::Instance->canvas->ActiveSelf() &&
               PopUp::Instance->details->text == Messages::need_write_permission;
    }

    GameHarness game;
    RecordingRenderer screen;
};
} // namespace

TEST_F(SharingTest, WithThePermissionGrantedTheShareButtonSharesAtOnce) {
    Launch(DesktopPlugin::Permission::Granted);
    EXPECT_EQ(Card().shareScore->text, "01:05");
    ASSERT_TRUE(game.Tap("ReadyToShare"));
    game.StepSeconds(0.5f);
    ASSERT_TRUE(game.Tap("Share"));
    EXPECT_TRUE(CropSharing::isShareOpened);
    game.StepSeconds(0.2f);
    // A permission already granted is not asked for again, so neither a request nor the dialog
    // comes before the share.
    EXPECT_EQ(Plugin().PermissionRequests(), 0);
    EXPECT_FALSE(PopUp::Instance->canvas->ActiveSelf());
    ASSERT_EQ(Plugin().Shares().size(), 1u);
    RgbPicture saved;
    ASSERT_TRUE(Png::ReadFile(Plugin().Shares()[0], saved));
    // The file is read back and compared with the last rectangle requested, which ties the shared
    // picture to the capture and not just to some valid PNG.
    EXPECT_EQ(saved.width, screen.reads.back().width);
    EXPECT_EQ(saved.height, screen.reads.back().height);
}

TEST_F(SharingTest, DeniedOnceAsksWithTheDialogAcceptAsksAgainAndShareAnywayShares) {
    // The plug-in goes on denying in this mode, so accepting leads to a second request and the
    // same dialog again. Only the cancel button, labelled share anyway, ends the loop: it shares
    // without a third request.
    Launch(DesktopPlugin::Permission::DeniedOnce);
    SocialService::Instance->Share(true);
    EXPECT_EQ(Plugin().PermissionRequests(), 1);
    // The answer comes by name a frame later.
    EXPECT_FALSE(PermissionDialogShown());
    game.Step();
    ASSERT_TRUE(PermissionDialogShown());
    EXPECT_EQ(PopUp::Instance->submitTextValue->text, Messages::accept);
    EXPECT_EQ(PopUp::Instance->cancelTextValue->text, Messages::share_anyway);
    game.StepSeconds(0.5f);

    ASSERT_TRUE(game.Tap("submit"));
    game.StepSeconds(0.5f);
    EXPECT_EQ(Plugin().PermissionRequests(), 2);
    EXPECT_TRUE(Plugin().Shares().empty());
    ASSERT_TRUE(PermissionDialogShown());

    ASSERT_TRUE(game.Tap("cancel"));
    game.StepSeconds(0.8f);
    EXPECT_EQ(Plugin().PermissionRequests(), 2);
    EXPECT_EQ(Plugin().Shares().size(), 1u);
}

TEST_F(SharingTest, DeniedForeverSharesWithoutTheDialog) {
    Launch(DesktopPlugin::Permission::DeniedForever);
    SocialService::Instance->Share(true);
    game.StepSeconds(0.3f);
    // The request is still made once, as only its answer tells that asking again is pointless; the
    // share then goes ahead without the permission.
    EXPECT_EQ(Plugin().PermissionRequests(), 1);
    EXPECT_FALSE(PopUp::Instance->canvas->ActiveSelf());
    EXPECT_EQ(Plugin().Shares().size(), 1u);
}

// A sprite 301.6 pixels wide whose position projects to x = 500: the read starts at 500 - 301 / 2.
TEST_F(SharingTest, TheCaptureIsCentredOnThePositionAndSizedByTheBoundsInWholePixels) {
    Launch(DesktopPlugin::Permission::Granted);
    const Camera& camera = *Camera::main;
    // The camera shows twice its half width across the screen, so this converts between pixels and
    // world units whatever size the window has.
    const float pixelsPerUnit = static_cast<float>(Screen::width) / (2 * camera.HalfWidth());
    GameObject& card = game.engine->CreateObject("measured");
    auto& sprite = card.AddComponent<SpriteRenderer>();
    // The fractions .6 and .9 are chosen to tell cutting from rounding: rounding would give 302
    // and 121, where 301 and 120 are expected.
    sprite.size = {301.6f / pixelsPerUnit, 120.9f / pixelsPerUnit};
    const Vector3 centre = camera.ScreenToWorldPoint({500, 400, 10});
    card.transform.SetPosition({centre.x, centre.y, 0});

    SocialService::Instance->Share("title", "message", Ref<GameObject>(card));
    game.StepSeconds(0.2f);
    ASSERT_EQ(screen.reads.size(), 1u);
    const RecordingRenderer::Read read = screen.reads[0];
    EXPECT_EQ(read.width, 301);
    EXPECT_EQ(read.x, 350);
    EXPECT_EQ(read.height, 120);
    // The same rule as for x: 400 - 120 / 2 = 340. For the odd width the half is a whole-number
    // division, 301 / 2 = 150, which gives 350.
    EXPECT_EQ(read.y, 340);
}

TEST_F(SharingTest, OpeningTwicePlaysTheOpenAnimationTwiceAndTheNextTapAfterAShareCloses) {
    Launch(DesktopPlugin::Permission::Granted);
    Animator& anim = *Card().anim;
    GameObject& shareButton = *Card().GetGameObject().FindInChildren("Share", true);
    ASSERT_TRUE(game.Tap("ReadyToShare"));
    game.StepSeconds(0.5f);
    EXPECT_EQ(anim.LastTrigger(), "prepareToShare");
    EXPECT_TRUE(shareButton.ActiveSelf());
    EXPECT_FLOAT_EQ(shareButton.transform.LocalScale().x, 1);

    // The second tap plays the opening again from its start; the card does not count as open.
    ASSERT_TRUE(game.Tap("ReadyToShare"));
    EXPECT_EQ(anim.LastTrigger(), "prepareToShare");
    // A scale below 1 shows the animation was restarted; had the second tap been ignored, the
    // button would have stayed at its full size of 1.
    EXPECT_LT(shareButton.transform.LocalScale().x, 1);
    EXPECT_FALSE(CropSharing::isShareOpened);
    game.StepSeconds(0.5f);

    ASSERT_TRUE(game.Tap("Share"));
    ASSERT_TRUE(CropSharing::isShareOpened);
    // The same button opens or closes depending on isShareOpened, which the tap on "Share" has
    // just set; the two taps before it found the flag clear and played the opening.
    ASSERT_TRUE(game.Tap("ReadyToShare"));
    EXPECT_FALSE(CropSharing::isShareOpened);
    EXPECT_EQ(anim.LastTrigger(), "closeShare");
    game.StepSeconds(0.5f);
    // The button is hidden by the end of the closing animation, so the check waits half a second
    // instead of following the tap directly.
    EXPECT_FALSE(shareButton.ActiveSelf());
}

TEST_F(SharingTest, TheBackKeyClosesAnOpenCardAndNothingElse) {
    Launch(DesktopPlugin::Permission::Granted);
    ASSERT_TRUE(game.Tap("ReadyToShare"));
    game.StepSeconds(0.5f);
    // The card counts as open only after this tap, and that state is what makes the back key close
    // it instead of going on to the exit question.
    ASSERT_TRUE(game.Tap("Share"));
    game.Back();
    game.Step();
    EXPECT_FALSE(CropSharing::isShareOpened);
    EXPECT_EQ(Card().anim->LastTrigger(), "closeShare");
    EXPECT_FALSE(PopUp::Instance->canvas->ActiveSelf()) << "no exit question";
    EXPECT_TRUE(game.IsActive("UIHome"));
}

TEST_F(SharingTest, AShareStartedWhileTimeStandsStillCapturesOnlyOnceTimeRuns) {
    Launch(DesktopPlugin::Permission::Granted);
    Time::timeScale = 0;
    SocialService::Instance->Share(false);
    // Counted in frames, because frames go on while game time stands still; a capture that waited
    // for frames would already have happened.
    game.Step(60);
    EXPECT_TRUE(screen.reads.empty());
    EXPECT_TRUE(Plugin().Shares().empty());

    // timeScale is static and shared, so setting it back both releases the waiting capture and
    // keeps the halt from lasting beyond this test.
    Time::timeScale = 1;
    game.StepSeconds(0.2f);
    ASSERT_EQ(screen.reads.size(), 1u);
    EXPECT_EQ(Plugin().Shares().size(), 1u);
}

TEST_F(SharingTest, ABridgeMadeByAReloadedSceneRemovesItselfAndTheFirstKeepsAnswering) {
    // Denied forever makes the share depend on the bridge: it goes out only once the plug-in's
    // answer has come through, so a dead bridge would show at the end as no share.
    Launch(DesktopPlugin::Permission::DeniedForever);
    NativeActivity* first = NativeActivity::Instance.Get();
    ASSERT_NE(first, nullptr);
    // The plug-in's answers are delivered by name, so the object's name is part of the contract
    // and not just a label.
    EXPECT_EQ(first->GetGameObject().name, "NativeActivity");
    game.engine->LoadScene(0);
    // The frames let the reloaded scene's own bridge wake up, find the first one and be removed
    // before the objects are counted.
    game.Step(2);
    EXPECT_EQ(NativeActivity::Instance.Get(), first);
    int bridges = 0;
    for (const auto& object : game.engine->Objects())
        bridges += object->GetComponent<NativeActivity>() != nullptr;
    EXPECT_EQ(bridges, 1);

    // The new scene's service hears the answers; the old one's subscription went with it.
    UIHome::Instance->cropSharing->SetActive(true);
    game.Step();
    SocialService::Instance->Share(true);
    game.StepSeconds(0.3f);
    // Exactly one: a subscription left by the old scene's service would share a second time, and a
    // new service that was not subscribed would not share at all.
    EXPECT_EQ(Plugin().Shares().size(), 1u);
}
