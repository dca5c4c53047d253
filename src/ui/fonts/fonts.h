#pragma once

// The windows are designed for the Japanese gothic fonts of their platform; this maps those names
// and the default font onto a Japanese gothic font that is installed. Call before the first widget.
void SetUpFonts();
