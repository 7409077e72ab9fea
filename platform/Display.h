// Whether a window can be opened at all: a program started for its window
// without a display says so and ends, instead of letting the toolkit abort.
#pragma once

namespace platform {

// True when QT_QPA_PLATFORM names a platform (the toolkit then decides), or
// DISPLAY or WAYLAND_DISPLAY is set.
bool DisplayNamed();

}  // namespace platform
