#pragma once
// The builders of the canvas's panels, one file each; BuildCanvas puts them together. A panel that is
// swapped in and out is a template: its builder makes it afresh, as a root object, every time it opens.

#include <string>

class Engine;
class GameObject;
class Transform;
class UIHome;

namespace Panels {
// The home screen: logo, scores, play and power-up buttons, corners, button rows, and the pages on it.
GameObject& BuildHome(Engine& engine);
// The sound and music page over the home screen.
void BuildSettings(Engine& engine, UIHome& home, Transform* panel);
// The power-up page over the home screen: the balance, what each power does, and the way back.
void BuildPowerUpPage(Engine& engine, UIHome& home, Transform* panel);
// The share card after a run: the framed best score and, once opened, its share button.
void BuildShareCard(Engine& engine, UIHome& home, Transform* panel);
// The game service's views: the ten best scores, and the seven achievements.
GameObject& BuildLeaderboard(Engine& engine);
GameObject& BuildAchievements(Engine& engine);
// The strip of gift offers that the home screen shows after a run.
void BuildOfferStrip(Engine& engine, UIHome& home, Transform* panel);
// The game-over panel: the run's scores, the reward offers and the end-of-run buttons.
GameObject& BuildGameOver(Engine& engine);
// The free-gift panel: the box that drops in and opens into coins.
GameObject& BuildFreeGift(Engine& engine);
// The coin shop.
GameObject& BuildPurchase(Engine& engine);
// The character gift: the van with the box, the use-coins button and the showcase of the character won.
GameObject& BuildCharacterGift(Engine& engine);
// The run's clock, pause button and in-run NEW BEST badge; hidden until a run starts.
GameObject& BuildGamePlay(Engine& engine, Transform* canvas);
// The hold-left, hold-right hints at the start of a run.
GameObject& BuildTutorial(Engine& engine, Transform* gamePlay);
// The pause card.
GameObject& BuildPause(Engine& engine, Transform* canvas);
// The dialog on its own canvas above the menus.
void BuildPopUp(Engine& engine);
// The "can't save yet" notice on its own canvas, shown while progress cannot be saved.
void BuildSaveNotice(Engine& engine);
} // namespace Panels
