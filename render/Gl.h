#pragma once
// OpenGL ES 3.0, the one API the renderer speaks on the desktop and in the browser.
#include <GLES3/gl3.h>
