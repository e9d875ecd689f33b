#pragma once

#include <QString>

// The English–Turkish source runs derived words on inside a sense, marked
// only by two blanks and a stress mark: "çalı gibi, gür. bushiness  çalı
// gibi oluş", "abdica'tion  tahttan feragat". Each gets a line of its own,
// "• bushiness: çalı gibi oluş", so that the reader sees where it begins.
namespace RunOnLayout {

QString laidOut(const QString &meaning, const QString &headword);

} // namespace RunOnLayout
