#include "game/flow/ProcessState.h"

// Every class with process-wide state adds its reset here.
void ResetProcessState() {}
