#include "draft/draft.h"

// Placeholder bodies until the draft conference lands.
void StartDraft(Game&) {}
void DraftTableClick(Game&, int, int, TableKind) {}
