/*
 * Gives every benchmark one shared stdout stream, a nearest-rank percentile, a fixed-width report
 * line of p50, p95 and max, and a driver. The driver runs a benchmark callback on the real
 * dictionary beside the binary, if that file exists, and then on a cached synthetic one. A
 * RuntimeError from either run is printed, and the driver returns status 1.
 */
#include "BenchReport.h"

#include "SyntheticDatabase.h"
#include "base/RuntimeError.h"

#include <QCoreApplication>
#include <QFile>
#include <algorithm>

namespace BenchReport {

QTextStream &out()
{
    // Function-local static, so every caller writes through the same stream and its buffer.
    static QTextStream stream(stdout);
    return stream;
}

double percentile(std::vector<double> values, double p)
{
    std::sort(values.begin(), values.end());
    // Rounds p·(n−1) to the nearest index and clamps it to the last one. With 20 values, p = 0.95
    // gives 18.05 + 0.5, which is index 18, and p = 1.0 gives index 19, the maximum. It expects at
    // least one value.
    return values[std::min(values.size() - 1, size_t(p * double(values.size() - 1) + 0.5))];
}

void line(const QString &what, const std::vector<double> &milliseconds)
{
    out() << "  " << qSetFieldWidth(48) << Qt::left << what << qSetFieldWidth(0) << " p50 "
          << QString::number(percentile(milliseconds, 0.5), 'f', 2) << " ms  p95 "
          << QString::number(percentile(milliseconds, 0.95), 'f', 2) << " ms  max "
          << QString::number(percentile(milliseconds, 1.0), 'f', 2) << " ms  (" << milliseconds.size() << ")\n";
    // Flushed after each line, so results show while the later runs are still going.
    out().flush();
}

int onRealAndSynthetic(int argc, char *argv[],
                       const std::function<void(const QString &name, const QString &path, int dictionary)> &benchmark)
{
    const QString binFolder = QCoreApplication::applicationDirPath();
    try {
        const QString real = binFolder + QStringLiteral("/Mirsel.vtb");
        if (QFile::exists(real))
            benchmark(QStringLiteral("Gerçek İngilizce-Türkçe sözlük"), real, 1);
        else
            out() << "Mirsel.vtb yok (" << real << "); gerçek sözlük atlandı (hedef: veritabani).\n";
        // argv[1] sets the synthetic size; text that is not a number makes toInt() return 0.
        const int size = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 1000000;
        benchmark(QStringLiteral("Sentetik sözlük, %1 sözcük").arg(size),
                  syntheticDatabase(binFolder + QStringLiteral("/../bench-cache"), size), 1);
    } catch (const RuntimeError &error) {
        out() << "Hata " << error.number() << ": " << error.text() << '\n';
        return 1;
    }
    return 0;
}

} // namespace BenchReport
