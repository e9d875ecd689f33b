#pragma once

#include <QString>
#include <QTextStream>
#include <functional>
#include <vector>

// What every benchmark here prints and runs on.
namespace BenchReport {

QTextStream &out();
double percentile(std::vector<double> values, double p);
// One line: the name, then p50, p95 and max in milliseconds, and the count.
void line(const QString &what, const std::vector<double> &milliseconds);

// Runs `benchmark` on the real English–Turkish dictionary beside the
// program (when it has been built) and on the synthetic one of
// argv[1] headwords (default one million). Returns the exit status.
int onRealAndSynthetic(int argc, char *argv[],
                       const std::function<void(const QString &name, const QString &path, int dictionary)> &benchmark);

} // namespace BenchReport
