#include "content/ui/CanvasContent.h"

#include "content/ServiceValues.h"
#include "content/art/GiftArt.h"
#include "content/art/RewardArt.h"
#include "content/art/UiArt.h"
#include "content/ui/Panels.h"
#include "content/ui/UiValues.h"
#include "content/ui/Widgets.h"
#include "game/flow/Navigation.h"
#include "game/screens/UI.h"
#include "game/services/AdService.h"
#include "game/services/IncentiveService.h"
#include "game/services/NativeActivity.h"
#include "game/services/SocialService.h"

namespace {
using namespace UiValues;
using namespace Widgets;
using namespace Panels;

// The navigator and its overlay outlive reloads, so the overlay covers the reload and fades out
// over the new scene.
Navigation& NavigatorFor(Engine& engine) {
    if (Navigation* live = Navigation::Instance.Get()) return *live;
    GameObject& holder = engine.CreateObject("Navigation");
    holder.DontDestroyOnLoad();
    auto& navigation = holder.AddComponent<Navigation>();
    GameObject& canvas = engine.CreateObject("LoadingCanvas", &holder.transform);
    canvas.AddComponent<Canvas>().sortingOrder = LOADING_CANVAS_ORDER;
    GameObject& overlay = FullScreen(engine, "panel", &canvas.transform);
    Image& image = AddPicture(engine, overlay, UiArt::LOADING);
    image.color = LOADING_COLOR;
    navigation.canvas = canvas;
    navigation.panel = image;
    canvas.SetActive(false);
    return navigation;
}

void BuildServices(Engine& engine) {
    engine.CreateObject("AdService").AddComponent<AdService>().AndroidAppKey = ServiceValues::AD_APP_KEY;
    // Every scene makes one; the bridge of the first scene survives and later ones remove themselves.
    engine.CreateObject(NativeActivity::OBJECT_NAME).AddComponent<NativeActivity>();
    engine.CreateObject("SocialService").AddComponent<SocialService>();
    engine.CreateObject("IncentiveService").AddComponent<IncentiveService>();
}
} // namespace

void BuildCanvas(Engine& engine) {
    UiArt::Generate(engine.GetPictures());
    GiftArt::Generate(engine.GetPictures());
    RewardArt::Generate(engine.GetPictures());
    engine.BeginConstruction();

    GameObject& root = engine.CreateObject("Canvas");
    root.AddComponent<Canvas>().sortingOrder = MENU_CANVAS_ORDER;
    root.AddComponent<Buttons>();
    auto& ui = root.AddComponent<UI>();
    ui.canvas = root;
    ui.homeMenuTemplate = Recipe("UIHome", BuildHome);
    ui.purchasePageTemplate = Recipe("UIPurchase", BuildPurchase);
    ui.gameOverTemplate = Recipe("UIGameOver", BuildGameOver);
    ui.freeGiftTemplate = Recipe("UIFreeGift", BuildFreeGift);
    ui.characterGiftTemplate = Recipe("UICharacterGift", BuildCharacterGift);
    ui.leaderboardTemplate = Recipe("UILeaderboard", BuildLeaderboard);
    ui.achievementsTemplate = Recipe("UIAchievements", BuildAchievements);

    GameObject& gamePlay = BuildGamePlay(engine, &root.transform);
    ui.UIGamePlay = gamePlay;
    // The hints belong to the run: when the gameplay panel goes after a game over they go with it, and
    // they start over when it comes back for the next run.
    ui.tutorial = BuildTutorial(engine, &gamePlay.transform);
    GameObject& home = engine.Instantiate(ui.homeMenuTemplate, &root.transform);
    ui.currentActivePanel = home;
    ui.UIPause = BuildPause(engine, &root.transform);

    BuildPopUp(engine);
    BuildSaveNotice(engine);
    NavigatorFor(engine).currentActivePanel = home;
    BuildServices(engine);
    engine.EndConstruction();
}
