/*
 * Builds a small dictionary file in a temporary folder, opens it, and keeps both the database and
 * the settings folder path in file-scope state that every later call uses. hazırla must run first,
 * because sözlükler, ayarlarıSıfırla and Pencere's default argument all depend on it. Pencere
 * builds an AnaForm on the fake global keys and desktop session and loads it. Its accessors read
 * the form's controls. yaz and sonrakiKutuyuYanıtla drive keyboard input and modal message boxes.
 */
#include "AnaFormFixture.h"

#include "lookup/HeadwordListModel.h"
#include "lookup/MeaningBox.h"
#include "settings/ProgramAyarlari.h"
#include "settings/SettingsStore.h"
#include "store/DatabaseFormat.h"
#include "store/DictionaryWriter.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QListView>
#include <QTimer>
#include <QtTest>

namespace AnaFormFixture {
namespace {

// Stays null until hazırla has run, so sözlükler returns null before then.
std::unique_ptr<DictionaryDatabase> veritabanı;
QString ayarKlasörü;

} // namespace

void hazırla(QTemporaryDir &klasör)
{
    ayarKlasörü = klasör.filePath(QStringLiteral("config"));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(ayarKlasörü));
    const QString yol = klasör.filePath(QStringLiteral("Mirsel.vtb"));
    const QString parola = QLatin1String(DatabaseFormat::defaultPassword);
    {
        DictionaryWriter yazıcı(yol, parola);
        // Dictionary 0 gets Turkish headwords, including dotted and dotless i forms and a word
        // with a typographic apostrophe. Each meaning is "<word> anlamı".
        for (const char *sözcük : {"ağaç", "ağaççık", "ağır", "ak", "akıl", "akşam", "toprak", "ışık", "İstanbul",
                                   "iş", "kitap", "o’nun"})
            yazıcı.addEntry(0, QString::fromUtf8(sözcük), QStringLiteral("%1 anlamı").arg(QString::fromUtf8(sözcük)));
        // An entry with an empty meaning, for tests of what the window shows in that case.
        yazıcı.addEntry(0, QStringLiteral("boş"), QString());
        for (const char *word : {"book", "bookcase", "bookish", "ink", "inch", "Ivy"})
            yazıcı.addEntry(1, QString::fromUtf8(word), QStringLiteral("%1 (İng.)").arg(QString::fromUtf8(word)));
        // Dictionary 2 also has "book", so the same headword exists in two dictionaries.
        yazıcı.addEntry(2, QStringLiteral("book"), QStringLiteral("defter (tek.)"));
        yazıcı.finish();
    }
    // The database is opened with the connect string built from the same password the writer used.
    veritabanı = DictionaryDatabase::open(yol, DatabaseFormat::connectString(parola));
}

DictionaryDatabase *sözlükler()
{
    return veritabanı.get();
}

void ayarlarıSıfırla(bool ilkKullanım)
{
    // Removes the whole settings folder, so the next read finds nothing stored.
    QDir(ayarKlasörü).removeRecursively();
    if (!ilkKullanım)
        SaveSetting(AyarlarUygulamaAdı, Ayar::Bölüm, Ayar::KısayolTuşu, QStringLiteral("0"));
    // Clears the in-memory settings before rereading them, so values set by an earlier test do not
    // survive.
    ProgramAyarları = {};
    AyarlarıOku();
}

// tuşlar and masaüstü are declared before form. They already exist when their addresses are passed
// here, and they are destroyed after the form.
Pencere::Pencere(const QStringList &komutSatırı, DictionaryDatabase *sözlükVeritabanı)
    : form(std::make_unique<AnaForm>(sözlükVeritabanı, &tuşlar, &masaüstü, komutSatırı))
{
    form->Yükle();
}

QComboBox &Pencere::kutu() const
{
    return *form->denetimler().ArananSözcükKutusu;
}

QString Pencere::durum() const
{
    return form->denetimler().durumSatırı->text();
}

QStringList Pencere::liste() const
{
    QStringList sözcükler;
    const HeadwordListModel *model = form->denetimler().sözcükler;
    for (int i = 0; i < model->rowCount(); ++i)
        sözcükler << model->satır(i).headword;
    return sözcükler;
}

QString Pencere::anlam() const
{
    return form->denetimler().SözcüğünAnlamıKutusu->toPlainText();
}

void yaz(QWidget *alıcı, const QString &metin)
{
    // Sends one click per QChar with Key_unknown and the character as text, so the line edit
    // inserts the character itself, whatever the key code.
    for (const QChar harf : metin)
        QTest::sendKeyEvent(QTest::Click, alıcı, Qt::Key_unknown, QString(harf), Qt::NoModifier);
}

void sonrakiKutuyuYanıtla(QMessageBox::StandardButton düğme, QString *metin)
{
    // A heap timer with no parent. It deletes itself once it has answered or given up.
    auto *bekçi = new QTimer;
    bekçi->setInterval(10);
    // Shared so every copy of the lambda updates the same attempt count.
    auto deneme = std::make_shared<int>(0);
    QObject::connect(bekçi, &QTimer::timeout, [bekçi, deneme, düğme, metin] {
        auto *kutu = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        // Polls every 10 ms. After 500 tries with no modal message box, about five seconds, it
        // stops without clicking anything.
        if (!kutu && ++*deneme < 500)
            return;
        bekçi->deleteLater();
        // Stopping keeps further ticks from running while the deferred deletion waits for the
        // event loop.
        bekçi->stop();
        if (!kutu)
            return;
        if (metin)
            *metin = kutu->text();
        // Clicking the standard button closes the box and returns from its exec. This is why the
        // timer must be started before the code that opens the box blocks.
        kutu->button(düğme)->click();
    });
    bekçi->start();
}

} // namespace AnaFormFixture
