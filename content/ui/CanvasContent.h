#pragma once
// The interface of scene 0: the panel controller, navigator, pop-up and shared buttons with every
// panel they drive. Objects carry the names scripts and the other content tap and look up:
//   UIGamePlay/UIGamePlayScore   the running clock (ScoreManager writes it)
//   UIGamePlay/newRecord         the in-run new-best badge, with UIGamePlay/bestScoreParticle
//   Pause, Resume                the pause button (GameManager::DoPause) and the pause panel's resume
//   UIHome, playButton, powerUpButton, inapButton, settingsButton, Sound, Music, watchVideo, ...
// The navigator and its loading overlay survive reloads; a rebuild reuses them.

class Engine;

// Builds the canvas and its controllers into the scene being loaded.
void BuildCanvas(Engine& engine);
