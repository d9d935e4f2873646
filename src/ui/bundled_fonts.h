#pragma once
// Fonts that the program brings in its resources, for systems that have
// none of their own with the layout's metrics (Windows has no Liberation
// Sans): every font file under the resource folder ":/fonts" becomes an
// application font. Where the build bundles none, the system's fonts serve.
void AddBundledFonts();
