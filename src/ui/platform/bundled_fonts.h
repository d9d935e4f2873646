#pragma once
// Fonts that the program brings in its resources, for systems that have
// none of their own with the layout's metrics (Windows has no Liberation
// Sans): every font file under the resource folder ":/bundled-fonts"
// becomes an application font (Qt for WebAssembly keeps fonts of its own
// under ":/fonts"). Where the build bundles none, the system's fonts serve.
void AddBundledFonts();
