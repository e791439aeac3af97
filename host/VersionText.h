// The library's version text, which TWGetVersion reports. The build reads it from here for the
// keyboard-commands extension's registration too, which must name the version before the
// library is loaded: keep it one string on one line.
#pragma once

#define TAPWIRE_VERSION_TEXT "1.2.25 2009/01/12"
