/* FreeType's own options, less those that need a library or module the web
   build leaves out (compressed and web fonts, SVG glyphs, BDF tables). */
#ifndef WEB_FTOPTION_H_
#define WEB_FTOPTION_H_

#include <freetype/config/ftoption.h>

#undef FT_CONFIG_OPTION_USE_LZW
#undef FT_CONFIG_OPTION_USE_ZLIB
#undef FT_CONFIG_OPTION_USE_BZIP2
#undef FT_CONFIG_OPTION_USE_PNG
#undef FT_CONFIG_OPTION_USE_HARFBUZZ
#undef FT_CONFIG_OPTION_USE_BROTLI
#undef FT_CONFIG_OPTION_SVG
#undef TT_CONFIG_OPTION_BDF

#endif
