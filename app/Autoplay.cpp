#include "app/Autoplay.h"

void Autoplay::BeforeFrame(Engine&) {}
