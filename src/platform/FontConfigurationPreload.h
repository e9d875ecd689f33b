#pragma once

#include <thread>

// Reading the font configuration (dozens of files, about 7 ms here) is the
// largest part of the first text Qt lays out. Started before the display
// connection, it runs on another core while Qt connects; Qt then finds it
// read. The thread is joined when the returned object goes.
[[nodiscard]] std::jthread preloadFontConfiguration();
