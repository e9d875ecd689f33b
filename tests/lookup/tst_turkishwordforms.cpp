// Turkish words as they stand in text, taken back to a small dictionary's
// headwords; the dictionary holds the traps (kale beside kalem, silah
// beside sil-, çekiç beside Çekçe) that a careless analyser falls into.

#include "lookup/TurkishWordForms.h"

#include <QSet>
#include <QTest>

namespace {

// Case and circumflex folded the Turkish way, as the dictionary folds.
QString folded(QString text)
{
    text.replace(u'I', u'ı').replace(u'İ', u'i');
    text = text.toLower();
    text.replace(u'â', u'a').replace(u'î', u'i').replace(u'û', u'u');
    return text;
}

const QStringList headwords = {
    u"kitap"_qs, u"kitapçı"_qs, u"dosya"_qs, u"çalıştırmak"_qs, u"çalışmak"_qs, u"çalmak"_qs, u"çekirdek"_qs,
    u"kaynak"_qs, u"göndermek"_qs, u"İstanbul"_qs, u"Unix"_qs, u"okunmak"_qs, u"okumak"_qs, u"yazdırmak"_qs,
    u"yazmak"_qs, u"silmek"_qs, u"silah"_qs, u"kalem"_qs, u"kale"_qs, u"ağız"_qs, u"burun"_qs, u"oğul"_qs,
    u"başlamak"_qs, u"söylemek"_qs, u"demek"_qs, u"yemek"_qs, u"gitmek"_qs, u"etmek"_qs, u"et"_qs,
    u"kontrol"_qs, u"saat"_qs, u"hak"_qs, u"kayıt"_qs, u"kaymak"_qs, u"bu"_qs, u"yapmak"_qs, u"kullanmak"_qs,
    u"açmak"_qs, u"gelmek"_qs, u"ev"_qs, u"renk"_qs, u"kurmak"_qs, u"kurt"_qs, u"çekiç"_qs, u"güç"_qs,
    u"şehir"_qs, u"kâğıt"_qs, u"bulunmak"_qs, u"bulmak"_qs, u"değil"_qs, u"ayar"_qs, u"önemli"_qs, u"tür"_qs,
    u"çakmak"_qs, u"zorla"_qs, u"zorlamak"_qs, u"yaz"_qs, u"sürü"_qs, u"okur"_qs, u"değer"_qs, u"değmek"_qs,
    u"o"_qs, u"on"_qs, u"tan"_qs, u"iletmek"_qs, u"ermek"_qs, u"mi"_qs, u"konu"_qs, u"konut"_qs,
    u"dosyalamak"_qs, u"geçit"_qs, u"geçmek"_qs,
};

} // namespace

class TestTurkishWordForms : public QObject
{
    Q_OBJECT

    const QSet<QString> m_headwords = [] {
        QSet<QString> set;
        for (const QString &headword : headwords)
            set.insert(folded(headword));
        return set;
    }();
    TurkishWordForms m_analyser;

    std::vector<QString> lemmasOf(const QString &word, QStringList *asked = nullptr) const
    {
        return m_analyser.lemmas(word, [&](const QString &candidate) {
            if (asked)
                asked->append(candidate);
            return m_headwords.contains(folded(candidate));
        });
    }

private slots:
    void lemmas_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<QStringList>("expected");

        auto row = [](const char *word, QStringList expected) {
            QTest::newRow(word) << QString::fromUtf8(word) << expected;
        };
        // Case, possessive, plural, buffer letters.
        row("kitaplarımızdan", {u"kitap"_qs});
        row("dosyaları", {u"dosya"_qs});
        row("dosyasında", {u"dosya"_qs});
        row("evdekiler", {u"ev"_qs});
        row("bunu", {u"bu"_qs});
        row("onlardaki", {u"o"_qs, u"on"_qs});
        row("türünü", {u"tür"_qs});
        // Consonant alternation, dropped vowels, doubled consonants.
        row("kitabı", {u"kitap"_qs});
        row("çekirdeğinde", {u"çekirdek"_qs});
        row("kaynağı", {u"kaynak"_qs});
        row("rengi", {u"renk"_qs});
        row("gücü", {u"güç"_qs});
        row("kâğıdı", {u"kâğıt"_qs});
        row("ağzı", {u"ağız"_qs});
        row("burnu", {u"burun"_qs});
        row("oğlu", {u"oğul"_qs});
        row("şehre", {u"şehir"_qs});
        row("hakkı", {u"hak"_qs});
        // Loanwords that take front endings after a back vowel; never the
        // other way round.
        row("kontrolü", {u"kontrol"_qs});
        row("saati", {u"saat"_qs});
        row("evlar", {});
        // Predicates and copulas.
        row("değildir", {u"değil"_qs});
        row("önemliydi", {u"önemli"_qs});
        // Verbs, to their dictionary form; voice stacks, longest stem first.
        row("çalıştırılır", {u"çalıştırmak"_qs, u"çalışmak"_qs, u"çalmak"_qs});
        row("yazdıran", {u"yazdırmak"_qs, u"yazmak"_qs});
        row("okunması", {u"okunmak"_qs, u"okumak"_qs});
        row("gönderebilmeyi", {u"göndermek"_qs});
        row("Sil", {u"silmek"_qs});
        row("yapılmaktadır", {u"yapmak"_qs});
        row("kullanılabilir", {u"kullanmak"_qs});
        row("açılamıyor", {u"açmak"_qs});
        row("bulunamadı", {u"bulunmak"_qs, u"bulmak"_qs});
        row("gelmeyecek", {u"gelmek"_qs});
        row("gelmez", {u"gelmek"_qs});
        row("geldiğinde", {u"gelmek"_qs});
        row("gelirken", {u"gelmek"_qs});
        row("ayarlanamadığından", {});
        // A bare -n or -m after a vowel is the verb's or a derived noun's,
        // not "your" or "my".
        row("zorlandı", {u"zorlamak"_qs});
        row("sürüm", {});
        row("tanımın", {});
        row("erişim", {}); // not "I am an arrival"
        row("çağırım", {}); // verbs keep their k: not çak-ır-ım
        // The question particle.
        row("mı", {u"mi"_qs});
        row("musunuz", {u"mi"_qs});
        row("miydi", {u"mi"_qs});
        // A narrowed stem vowel, softened verb stems.
        row("başlıyor", {u"başlamak"_qs});
        row("söylüyor", {u"söylemek"_qs});
        row("diyor", {u"demek"_qs});
        row("yiyecek", {u"yemek"_qs});
        row("gidiyor", {u"gitmek"_qs});
        // The longer stem first (kalem-i, not kale-m-i); a verb's tense
        // before a noun's copula; a softened one-syllable noun, or a dropped
        // vowel before d, after a verb.
        row("kalemi", {u"kalem"_qs});
        row("yazdı", {u"yazmak"_qs, u"yaz"_qs});
        row("okurken", {u"okumak"_qs, u"okur"_qs});
        row("değerdir", {u"değer"_qs, u"değmek"_qs});
        row("ediniz", {u"etmek"_qs, u"et"_qs});
        row("kurdu", {u"kurmak"_qs, u"kurt"_qs});
        row("kaydı", {u"kaymak"_qs, u"kayıt"_qs});
        row("kaydını", {u"kayıt"_qs});
        row("geçti", {u"geçmek"_qs, u"geçit"_qs});
        row("konuda", {u"konu"_qs, u"konut"_qs});
        // A plural before the same letters read as a -lA verb's aorist.
        row("dosyalar", {u"dosya"_qs, u"dosyalamak"_qs});
        row("dosyalarken", {u"dosyalamak"_qs, u"dosya"_qs});
        // Names: the part before the apostrophe, as written.
        row("İstanbul'da", {u"İstanbul"_qs});
        row("İSTANBUL'DA", {u"İSTANBUL"_qs});
        row("Unix’lerde", {u"Unix"_qs});
        row("Unix'e", {u"Unix"_qs});
        row("Unix'tir", {u"Unix"_qs});
        // No wrong word where the rest is no chain of endings.
        row("silahı", {u"silah"_qs});
        row("Çekçe", {});
        row("kitapçılar", {u"kitapçı"_qs});
        // A causative or reciprocal verb of its own is not the shorter verb.
        row("çakışmaları", {});
        row("kitapsız", {});
        row("kalemlik", {});
        row("okulu", {});
        row("iletiler", {}); // ileti "message" is missing, iletmek "transmit" would be wrong
        row("Unix’xyz", {});
        row("Linux'ta", {});
        row("'da", {});
    }

    void lemmas()
    {
        QFETCH(QString, word);
        QFETCH(QStringList, expected);

        const std::vector<QString> found = lemmasOf(word);
        QCOMPARE(QStringList(found.begin(), found.end()), expected);
    }

    // Each candidate costs the dictionary a lookup: none is asked twice, and
    // a long word asks few.
    void asksEachCandidateOnce()
    {
        for (const char *word : {"kitaplarımızdan", "çalıştırılamayacaklarından", "gerçekleştirilemiyor",
                                 "mışmışmışmışmışmışmışmışmışmışmışmışmışmışmışmış"}) {
            QStringList asked;
            lemmasOf(QString::fromUtf8(word), &asked);
            QCOMPARE(asked.removeDuplicates(), 0);
            QVERIFY2(asked.size() <= 32, qPrintable(asked.join(u' ')));
        }
    }
};

QTEST_APPLESS_MAIN(TestTurkishWordForms)
#include "tst_turkishwordforms.moc"
