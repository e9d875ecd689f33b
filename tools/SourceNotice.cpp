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
        "Mirsel.vtb, aşağıdaki paketlerin (Debian arşivinden ya da npm kayıt\n"
        "deposundan) tam bu sürümlerinden derlenmiştir. Her kaynak kendi\n"
        "lisansıyla dağıtılır; lisans metinleri Debian paketlerinin\n"
        "/usr/share/doc/<paket>/copyright dosyalarında, her kopyayla\n"
        "verilmesini isteyenlerinki aşağıda, kendi paketinin altındadır.\n");
    for (const Source &source : m_sources) {
        // Each source gets a blank line, its dictionaries, then a package line with the version
        // and a licence line, both indented two spaces.
        text += QStringLiteral("\n%1\n  Paket: %2 %3\n  Lisans: %4\n")
                    .arg(source.dictionaries, source.package,
                         source.version.isEmpty() ? QStringLiteral("(sürüm bilinmiyor)") : source.version,
                         source.licence.isEmpty() ? QStringLiteral("paketin copyright dosyasına bakınız") : source.licence);
        // Each non-blank line of the terms is indented four spaces, under the package fields, and
        // blank lines stay empty.
        if (!source.terms.isEmpty())
            for (const QString &line : source.terms.split(u'\n'))
                text += (line.isEmpty() ? QString() : QStringLiteral("    ") + line) + u'\n';
    }
    return text;
}

void SourceNotice::write(const QString &path) const
{
    // QSaveFile replaces path only on commit, so a failed write leaves any earlier notice in
    // place.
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
            // A pattern counts only as a whole blank-separated token of the Files: line, not as a
            // glob.
            if (!filesMatch.hasMatch() || !filesMatch.captured(1).split(u' ', Qt::SkipEmptyParts).contains(pattern))
                continue;
            // A matching paragraph without a License: line returns empty without trying the rest.
            return licence.match(paragraph).captured(1).trimmed();
        }
    }
    // A copyright file in free form names the licence by its copy in
    // /usr/share/common-licenses.
    static const QRegularExpression commonLicence(QStringLiteral("/usr/share/common-licenses/([\\w.+-]+?)\\.?(?:[\\s'\",;]|$)"));
    // This is reached when no pattern matched. The lazy name drops a trailing full stop, so
    // ".../common-licenses/GPL-2." gives "GPL-2". When no such path appears, the result is empty.
    return commonLicence.match(text).captured(1);
}

QString SourceNotice::licenceText(const QString &copyrightPath, const QString &licence)
{
    QFile file(copyrightPath);
    if (!file.open(QIODevice::ReadOnly) || licence.isEmpty())
        return {};
    const QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n');
    const QString heading = QStringLiteral("License: ") + licence;
    // A "Files:" paragraph may only name the licence that a later paragraph spells out.
    for (auto start = lines.begin(); start != lines.end(); ++start) {
        // The line must equal the heading once trimmed, so "License: GPL-2+" is not taken for
        // "GPL-2".
        if (start->trimmed() != heading)
            continue;
        QStringList body;
        // The body is the run of following lines that begin with a blank. One leading blank is
        // removed, and a lone "." stands for an empty line.
        for (auto line = start + 1; line != lines.end() && line->startsWith(u' '); ++line)
            body.append(line->trimmed() == u"." ? QString() : line->mid(1));
        // An empty body lets the search go on to the next heading with the same name.
        if (!body.isEmpty())
            return body.join(u'\n');
    }
    return {};
}
