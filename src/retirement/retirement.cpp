#include "retirement/retirement.h"

// Placeholder body until the retirement lands.
void StartRetirement(Game&) {}
