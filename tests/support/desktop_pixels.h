#pragma once

#include "engine/graphics/bitmap.h"

namespace Engine {

/// What the desktop shows of the display's window, as a person in front of it sees it. Empty where the window is not
/// on an X desktop, or not wholly on its screen.
Bitmap DesktopPixels();

}  // namespace Engine
