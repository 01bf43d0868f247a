#pragma once
// Gives error reports a picture of the current frame when there is one to read.
namespace services {

/// Sets the installed error-report stand-in's screenshot source to the last drawn frame as PNG
/// bytes; with no renderer drawing pixels (no window) the source answers none. Call after the
/// stand-ins are installed; false when there are none yet.
bool InstallScreenshotSource();

}  // namespace services
