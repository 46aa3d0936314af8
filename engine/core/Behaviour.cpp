/*
 * Gives the start and update hooks bodies that do nothing.
 */
#include "engine/core/Behaviour.h"

void Behaviour::Start() {}

void Behaviour::Update() {}

void Behaviour::FixedUpdate() {}
