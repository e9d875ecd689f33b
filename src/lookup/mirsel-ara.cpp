// mirsel-ara: the window's word search from a terminal.

#include "AramaMetni.h"
#include "settings/DatabasePassword.h"
#include "startup/DataFolder.h"
#include "startup/RuntimeError.h"
#include "store/DatabaseFormat.h"
#include "store/DictionaryCatalogue.h"
#include "store/DictionaryDatabase.h"
#include "store/HeadwordKey.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTextStream>
#include <cstdio>

namespace {

enum ExitCode { Bulundu = 0, Bulunamadı = 1, KullanımHatası = 2, VeritabanıHatası = 3 };

const char *const kullanım =
    "Kullanım: mirsel-ara [-s SÖZLÜK] [-t] [-l] [--veritabani DOSYA] METİN\n"
    "  -s SÖZLÜK            sözlük numarası (0-6) ya da anahtarı; varsayılan 0\n"
    "                       0 TurkceIngilizce, 1 IngilizceTurkce, 2 TeknikTerimler,\n"
    "                       3 BilisimTerimleri, 4 BilgisayarTerimleri,\n"
    "                       5 ElektronikTerimleri, 6 TipTerimleri\n"
    "  -t                   sadece tam sözcük bul\n"
    "  -l                   bulunan bütün sözcükleri listele\n"
    "  --veritabani DOSYA   başka bir sözlük dosyası kullan\n"
    "Örnek: mirsel-ara -s 1 book\n";

int usageError(const QString &why)
{
    QTextStream err(stderr);
    if (!why.isEmpty())
        err << "mirsel-ara: " << why << '\n';
    err << QString::fromUtf8(kullanım);
    return KullanımHatası;
}

int dictionaryIndex(const QString &value)
{
    bool isNumber = false;
    const int number = value.toInt(&isNumber);
    if (isNumber)
        return DictionaryCatalogue::isValidIndex(number) ? number : -1;
    return DictionaryCatalogue::indexOfKey(value);
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption dictionaryOption(QStringLiteral("s"), QString(), QStringLiteral("SÖZLÜK"),
                                              QStringLiteral("0"));
    const QCommandLineOption wholeWordOption(QStringLiteral("t"));
    const QCommandLineOption listOption(QStringLiteral("l"));
    const QCommandLineOption databaseOption(QStringLiteral("veritabani"), QString(), QStringLiteral("DOSYA"));
    const QCommandLineOption helpOption(QStringList{QStringLiteral("h"), QStringLiteral("help"), QStringLiteral("yardim")});
    parser.addOptions({dictionaryOption, wholeWordOption, listOption, databaseOption, helpOption});
    if (!parser.parse(app.arguments()))
        return usageError(parser.errorText());
    if (parser.isSet(helpOption)) {
        QTextStream(stdout) << QString::fromUtf8(kullanım);
        return Bulundu;
    }
    if (parser.positionalArguments().isEmpty())
        return usageError(QStringLiteral("aranacak metin eksik"));
    const int dictionary = dictionaryIndex(parser.value(dictionaryOption));
    if (dictionary < 0)
        return usageError(QStringLiteral("bilinmeyen sözlük: %1").arg(parser.value(dictionaryOption)));

    QTextStream out(stdout);
    QTextStream err(stderr);
    const QString text = AramaMetni::düzelt(parser.positionalArguments().join(u' '));
    if (text.size() < AramaMetni::enAzKarakter) {
        err << " Lütfen, en az 2 karakter giriniz!\n";
        return Bulunamadı;
    }
    const QString path = parser.isSet(databaseOption) ? parser.value(databaseOption)
                                                      : DataFolder() + QLatin1String(DatabaseFormat::fileName);
    try {
        auto database = DictionaryDatabase::open(path, DatabaseFormat::connectString(databasePassword()));
        const auto rows = database->searchHeadwords(dictionary, AramaMetni::desen(text, parser.isSet(wholeWordOption)));
        if (rows.empty()) {
            err << " Aradığınız ifade sözlükte bulunamadı!\n";
            return Bulunamadı;
        }
        const HeadwordLanguage language = DictionaryCatalogue::at(dictionary).language;
        const auto selected = std::find_if(rows.begin(), rows.end(), [&](const HeadwordRow &row) {
            return HeadwordKey::beginsWith(row.headword, text, language);
        });
        // Without an entry the window would select, the list is the answer.
        if (parser.isSet(listOption) || selected == rows.end()) {
            for (const HeadwordRow &row : rows)
                out << row.headword << '\n';
        } else {
            out << selected->headword << ": " << database->meaning(dictionary, selected->number) << '\n';
        }
        return Bulundu;
    } catch (const RuntimeError &error) {
        err << "Hata Kodu: " << error.number() << "  Hata Mesajı: " << error.text() << '\n';
        return VeritabanıHatası;
    }
}
