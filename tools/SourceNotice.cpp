#include "SourceNotice.h"

#include "base/RuntimeError.h"

#include <QFile>
#include <QRegularExpression>
#include <QSaveFile>

QString SourceNotice::text() const
{
    QString text = QStringLiteral(
        "Mirsel sözlük veritabanının kaynakları\n"
        "======================================\n\n"
        "Mirsel.vtb, aşağıdaki Debian paketlerinin tam bu sürümlerinden\n"
        "derlenmiştir. Her kaynak kendi lisansıyla dağıtılır; lisans metinleri\n"
        "paketlerin /usr/share/doc/<paket>/copyright dosyalarındadır.\n");
    for (const Source &source : m_sources)
        text += QStringLiteral("\n%1\n  Paket: %2 %3\n  Lisans: %4\n")
                    .arg(source.dictionaries, source.package,
                         source.version.isEmpty() ? QStringLiteral("(sürüm bilinmiyor)") : source.version,
                         source.licence.isEmpty() ? QStringLiteral("paketin copyright dosyasına bakınız") : source.licence);
    return text;
}

void SourceNotice::write(const QString &path) const
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text().toUtf8()) < 0 || !file.commit())
        throw RuntimeError(1003, QStringLiteral("%1 yazılamadı: %2").arg(path, file.errorString()));
}

QString SourceNotice::licence(const QString &copyrightPath, const QStringList &filePatterns)
{
    QFile file(copyrightPath);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QString text = QString::fromUtf8(file.readAll());
    const QStringList paragraphs = text.split(QStringLiteral("\n\n"));
    for (const QString &pattern : filePatterns) {
        for (const QString &paragraph : paragraphs) {
            static const QRegularExpression files(QStringLiteral("^Files:\\s*(.*)$"), QRegularExpression::MultilineOption);
            static const QRegularExpression licence(QStringLiteral("^License:\\s*(.*)$"), QRegularExpression::MultilineOption);
            const auto filesMatch = files.match(paragraph);
            if (!filesMatch.hasMatch() || !filesMatch.captured(1).split(u' ', Qt::SkipEmptyParts).contains(pattern))
                continue;
            return licence.match(paragraph).captured(1).trimmed();
        }
    }
    // A copyright file in free form names the licence by its copy in
    // /usr/share/common-licenses.
    static const QRegularExpression commonLicence(QStringLiteral("/usr/share/common-licenses/([\\w.+-]+?)\\.?(?:[\\s'\",;]|$)"));
    return commonLicence.match(text).captured(1);
}
