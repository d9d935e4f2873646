#pragma once
// The application's look, the same for every control and window.

// Sets the application's fixed look: the Fusion style with its standard
// palette, the same on every platform, with or without a display, and the
// layout's fonts where the program brings them itself. TARNWICK_TOOLTIP_DELAY
// (0 to 60000 ms) sets how long the pointer rests before a tooltip shows.
void UseFixedStyle();
