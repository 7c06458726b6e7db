/* SDL's settings for the browser, less what beatpad's page never asks for:
   the C library's character set conversion (SDL's own converts UTF-8, UTF-16,
   UTF-32, ASCII and Latin-1, all SDL itself needs), and the joystick and
   sensor subsystems, which beatpad never starts. */
#ifndef WEB_SDL_CONFIG_H_
#define WEB_SDL_CONFIG_H_

#include_next "SDL_config.h"

#undef HAVE_ICONV
#define SDL_JOYSTICK_DISABLED 1
#define SDL_SENSOR_DISABLED 1

#endif
