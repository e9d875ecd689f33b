#pragma once

#include <QString>

// The program's string table (texts 10 to 60), kept as one resource.
// An unknown id gives an empty text.
QString stringTableText(int id);

namespace StringId {
inline constexpr int ProgramName = 10;
inline constexpr int UnsupportedSystem = 20;
inline constexpr int ErrorQuestion = 30;
inline constexpr int ErrorNumber = 40;
inline constexpr int ErrorText = 50;
inline constexpr int ErrorTitle = 60;
} // namespace StringId
