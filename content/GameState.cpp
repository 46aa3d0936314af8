#include "content/GameState.h"

GameStateReport ReadGameState() { return {}; }
