// The word search and the meaning display, typed into the real window.

#include "AnaFormFixture.h"
#include "lookup/DictionaryButton.h"
#include "lookup/MeaningBox.h"
#include "startup/ProgramValues.h"
#include "store/DatabaseFormat.h"
#include "store/SqlCipher.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTextBlock>
#include <QTimer>
#include <QtTest>
#include <sqlite3.h>

using namespace AnaFormFixture;

// Drives the real window through the fixture's Pencere: text reaches the combo box either by key
// clicks (yaz) or all at once (setEditText), and the list, status line and meaning box are read
// back. The temporary folder holds the dictionary files that hazırla prepares.
class TestSozcukAra : public QObject
{
    Q_OBJECT

    QTemporaryDir m_klasör;

    // Builds a QString from a UTF-8 literal, for rows whose text carries Turkish letters.
    static QString metni(const char *utf8) { return QString::fromUtf8(utf8); }

    // A copy of the fixture's dictionary file, damaged by `bozma` (SQL run on
    // it) or, without one, with noise over every page after the first.
    std::unique_ptr<DictionaryDatabase> bozukKopya(const QString &bozma)
    {
        // The copy is made again on each call, so every row starts from an undamaged file.
        const QString yol = m_klasör.filePath(u"bozuk.vtb"_qs);
        QFile::remove(yol);
        // Returns null when the copy fails; the caller's QVERIFY then stops the row.
        if (!QFile::copy(m_klasör.filePath(u"Mirsel.vtb"_qs), yol))
            return nullptr;
        const QLatin1String parola(DatabaseFormat::defaultPassword);
        if (bozma.isEmpty()) {
            QFile dosya(yol);
            if (!dosya.open(QIODevice::ReadWrite))
                return nullptr;
            // Noise runs from the second cipher page to the end of the file and leaves the first
            // page intact, so the file still opens and fails only when a search reads a later
            // page.
            QByteArray gürültü(dosya.size() - DatabaseFormat::cipherPageSize, Qt::Uninitialized);
            // A fixed seed gives the same noise on every run; the size is divided by 4 because
            // fillRange counts quint32 words, not bytes.
            QRandomGenerator(7).fillRange(reinterpret_cast<quint32 *>(gürültü.data()), gürültü.size() / 4);
            dosya.seek(DatabaseFormat::cipherPageSize);
            dosya.write(gürültü);
        } else {
            // The SQL runs through a keyed connection, so the damaged copy stays encrypted under
            // the same password and still opens.
            sqlite3 *db = SqlCipher::openKeyed(yol, parola.latin1(), SQLITE_OPEN_READWRITE);
            SqlCipher::execute(db, bozma.toUtf8().constData());
            sqlite3_close(db);
        }
        return DictionaryDatabase::open(yol, DatabaseFormat::connectString(parola));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_klasör.isValid());
        hazırla(m_klasör);
    }

    // Each test starts from reset settings, so a checkbox or dictionary choice made in an earlier
    // test does not carry over.
    void init() { ayarlarıSıfırla(); }

    // A search that ended on an error must still have removed the busy cursor; any test that
    // leaves one set fails here.
    void cleanup() { QVERIFY(!QApplication::overrideCursor()); }

    // What reaches the box by typing or pasting, and what the window makes of it.
    void normalisesAndSearches_data()
    {
        // yapıştır picks setEditText over key clicks; kutuda is the box text after normalising,
        // liste the listed words, durum the status line, and anlam the meaning of the selected
        // word, which is empty when nothing is selected.
        QTest::addColumn<bool>("yapıştır");
        QTest::addColumn<QString>("girilen");
        QTest::addColumn<QString>("kutuda");
        QTest::addColumn<QStringList>("liste");
        QTest::addColumn<QString>("durum");
        QTest::addColumn<QString>("anlam");

        QTest::newRow("leading blanks go") << true << u"  ak"_qs << u"ak"_qs
                                           << QStringList{u"ak"_qs, u"akıl"_qs, u"akşam"_qs}
                                           << u" Toplam 3 sözcük bulundu!"_qs << u"ak: ak anlamı"_qs;
        // Trailing blanks are kept and become part of the search, so nothing matches.
        QTest::newRow("trailing blanks stay") << true << u"ak  "_qs << u"ak  "_qs << QStringList{}
                                              << AnaForm::bulunamadı << QString();
        QTest::newRow("turkish letters typed") << false << metni("ağ") << metni("ağ")
                                               << QStringList{metni("ağaç"), metni("ağaççık"), metni("ağır")}
                                               << u" Toplam 3 sözcük bulundu!"_qs << metni("ağaç: ağaç anlamı");
        QTest::newRow("capital dotless I") << false << metni("IŞ") << metni("IŞ") << QStringList{metni("ışık")}
                                           << u" Toplam 1 sözcük bulundu!"_qs << metni("ışık: ışık anlamı");
        // A typed ASCII apostrophe is replaced by the typographic one that the headwords use.
        QTest::newRow("apostrophe typed") << false << u"o'n"_qs << metni("o’n") << QStringList{metni("o’nun")}
                                          << u" Toplam 1 sözcük bulundu!"_qs << metni("o’nun: o’nun anlamı");
        // A typed star is removed, while a pasted star (next row) is kept as a wildcard.
        QTest::newRow("star typed is dropped") << false << u"a*k"_qs << u"ak"_qs
                                               << QStringList{u"ak"_qs, u"akıl"_qs, u"akşam"_qs}
                                               << u" Toplam 3 sözcük bulundu!"_qs << u"ak: ak anlamı"_qs;
        // Rows come back, but none begins with "*ak": nothing is selected.
        QTest::newRow("star pasted is a wildcard") << true << u"*ak"_qs << u"*ak"_qs
                                                   << QStringList{u"ak"_qs, u"akıl"_qs, u"akşam"_qs, u"toprak"_qs}
                                                   << u" Toplam 4 sözcük bulundu!"_qs << QString();
        // One letter is too short to search, so the status asks for at least two characters.
        QTest::newRow("one letter") << false << u"k"_qs << u"k"_qs << QStringList{} << AnaForm::enAzİkiKarakter
                                    << QString();
        QTest::newRow("no match") << false << u"zz"_qs << u"zz"_qs << QStringList{} << AnaForm::bulunamadı << QString();
        // An entry with an empty meaning still shows its headword and colon.
        QTest::newRow("empty meaning") << false << metni("boş") << metni("boş") << QStringList{metni("boş")}
                                       << u" Toplam 1 sözcük bulundu!"_qs << metni("boş: ");
    }

    void normalisesAndSearches()
    {
        QFETCH(bool, yapıştır);
        QFETCH(QString, girilen);
        Pencere p;
        if (yapıştır)
            p.kutu().setEditText(girilen);
        else
            yaz(p.kutu().lineEdit(), girilen);
        QTEST(p.kutu().currentText(), "kutuda");
        QTEST(p.liste(), "liste");
        QTEST(p.durum(), "durum");
        QTEST(p.anlam(), "anlam");
        // After any rewrite of the text the caret must sit at its end, so that further typing goes
        // after it.
        QCOMPARE(p.kutu().lineEdit()->cursorPosition(), p.kutu().currentText().size());
        // AramaSürüyor reports a search in progress; every row must leave it false.
        QVERIFY(!p.form->AramaSürüyor());
    }

    void cutsAtFiftyCharacters()
    {
        Pencere p;
        // The text is 60 characters, 10 over the limit; the box keeps the first 50, which match no
        // headword.
        const QString altmış = QStringLiteral("ak").repeated(30);
        p.kutu().setEditText(altmış);
        QCOMPARE(p.kutu().currentText(), altmış.left(50));
        QCOMPARE(p.durum(), AnaForm::bulunamadı);
    }

    void blanksOnlyKeepThePreviousResult()
    {
        Pencere p;
        yaz(p.kutu().lineEdit(), u"ak"_qs);
        // Blanks alone are stripped to an empty box, and an empty box does not search, so the
        // list, status and meaning from "ak" stay.
        p.kutu().setEditText(u"   "_qs);
        QCOMPARE(p.kutu().currentText(), QString());
        QCOMPARE(p.liste().size(), 3);
        QCOMPARE(p.durum(), u" Toplam 3 sözcük bulundu!"_qs);
        QCOMPARE(p.anlam(), u"ak: ak anlamı"_qs);
    }

    void deletingDownToOneLetterAndNone()
    {
        Pencere p;
        yaz(p.kutu().lineEdit(), u"akı"_qs);
        // Two backspaces take "akı" down to "a", which clears the list and meaning; deleting the
        // last letter as well keeps the same message.
        QTest::keyClick(p.kutu().lineEdit(), Qt::Key_Backspace);
        QTest::keyClick(p.kutu().lineEdit(), Qt::Key_Backspace);
        QCOMPARE(p.durum(), AnaForm::enAzİkiKarakter);
        QVERIFY(p.liste().isEmpty());
        QVERIFY(p.anlam().isEmpty());
        QTest::keyClick(p.kutu().lineEdit(), Qt::Key_Backspace);
        QCOMPARE(p.kutu().currentText(), QString());
        QCOMPARE(p.durum(), AnaForm::enAzİkiKarakter);
    }

    void wholeWordCheckBox()
    {
        Pencere p;
        QCheckBox *onay = p.form->denetimler().SadeceTamSözcükBulOnayı;
        // Ticking with an empty box changes only the mode, so the status still shows the initial
        // request.
        onay->click(); // empty box: nothing is searched
        QCOMPARE(p.durum(), AnaForm::aramaİsteği);
        // With whole words on, "AK" folds to "ak" and only the exact headword is listed; unticking
        // searches again and brings the prefix matches back.
        yaz(p.kutu().lineEdit(), u"AK"_qs);
        QCOMPARE(p.liste(), QStringList{u"ak"_qs});
        onay->click();
        QCOMPARE(p.liste(), (QStringList{u"ak"_qs, u"akıl"_qs, u"akşam"_qs}));
    }

    void clearButton()
    {
        Pencere p;
        yaz(p.kutu().lineEdit(), u"ak"_qs);
        p.form->denetimler().TemizleDüğmesi->click();
        QCOMPARE(p.kutu().currentText(), QString());
        QVERIFY(p.liste().isEmpty());
        QVERIFY(p.anlam().isEmpty());
        QCOMPARE(p.durum(), AnaForm::aramaİsteği);
    }

    void dictionarySwitch()
    {
        Pencere p;
        const auto &düğmeler = p.form->denetimler().SözlükSeçmeDüğmesi;
        yaz(p.kutu().lineEdit(), u"ak"_qs);
        // Emptying the box first shows that a switch with no text does not search: the old three
        // rows remain.
        p.kutu().setEditText(QString()); // empty box, the old list stays
        QTest::mouseClick(düğmeler[1], Qt::LeftButton);
        QCOMPARE(p.form->CurrentDictionary(), 1);
        QVERIFY(düğmeler[1]->seçili() && !düğmeler[0]->seçili());
        QVERIFY(düğmeler[1]->font().underline() && !düğmeler[0]->font().underline());
        QCOMPARE(p.liste().size(), 3);

        yaz(p.kutu().lineEdit(), u"bo"_qs);
        QCOMPARE(p.liste(), (QStringList{u"book"_qs, u"bookcase"_qs, u"bookish"_qs}));
        // Switching while text is present searches the new dictionary at once; dictionary 2 holds
        // only "book" among these.
        QTest::mouseClick(düğmeler[2], Qt::LeftButton);
        QCOMPARE(p.liste(), QStringList{u"book"_qs});
        QCOMPARE(p.anlam(), u"book: defter (tek.)"_qs);
        QCOMPARE(std::count_if(düğmeler.begin(), düğmeler.end(), [](auto *d) { return d->seçili(); }), 1);
    }

    void englishFoldingSelectsTheFirstMatch()
    {
        Pencere p;
        p.form->SözlükSeç(1);
        // In dictionary 1 the dotted capital İ folds to plain i, unlike Turkish folding, so "İV"
        // finds "Ivy".
        yaz(p.kutu().lineEdit(), u"İV"_qs);
        QCOMPARE(p.liste(), QStringList{u"Ivy"_qs});
        QCOMPARE(p.anlam(), u"Ivy: Ivy (İng.)"_qs);
    }

    void headwordSpanIsBlueAndEmphasised()
    {
        Pencere p;
        yaz(p.kutu().lineEdit(), u"kitap"_qs);
        QTextDocument *belge = p.form->denetimler().SözcüğünAnlamıKutusu->document();
        QCOMPARE(belge->toPlainText(), u"kitap: kitap anlamı"_qs);
        QTextCursor imleç(belge);
        // Checks each character one at a time; characterCount includes a final paragraph
        // separator, which is left out.
        for (int i = 0; i < belge->characterCount() - 1; ++i) {
            imleç.setPosition(i);
            imleç.setPosition(i + 1, QTextCursor::KeepAnchor);
            const QTextCharFormat biçim = imleç.charFormat();
            // Only the first six characters, "kitap:", may carry the highlight colour, bold and
            // underline; every character after them must carry none.
            const bool başlıkta = i < 6; // "kitap:"
            QCOMPARE(biçim.foreground().color() == MeaningBox::vurguRengi, başlıkta);
            QCOMPARE(biçim.fontWeight() == QFont::Bold, başlıkta);
            QCOMPARE(biçim.fontUnderline(), başlıkta);
        }
    }

    void copyFollowsTheSelectionAndCopiesPlainText()
    {
        Pencere p;
        // The window must be active for the focus changes below to take effect.
        QVERIFY(QTest::qWaitForWindowActive(p.form.get()));
        yaz(p.kutu().lineEdit(), u"ağaç"_qs);
        MeaningBox *kutu = p.form->denetimler().SözcüğünAnlamıKutusu;
        QAction *kopyala = p.form->menüler().KopyalaMenüsü;
        QVERIFY(!kopyala->isEnabled());

        kutu->setFocus(); // leaving the box with a listed text must not search again
        QVERIFY(kutu->hasFocus());
        QTextCursor imleç(kutu->document());
        imleç.setPosition(0);
        // 13 characters from position 0 select "ağaç: ağaç an".
        imleç.setPosition(13, QTextCursor::KeepAnchor); // "ağaç: ağaç an"
        kutu->setTextCursor(imleç);
        QVERIFY(kopyala->isEnabled());
        // Seeding the clipboard with other text shows that the copy replaced it, and the copied
        // data must be plain text with no HTML.
        QGuiApplication::clipboard()->setText(u"önceki"_qs);
        kopyala->trigger();
        const QMimeData *veri = QGuiApplication::clipboard()->mimeData();
        QCOMPARE(veri->text(), u"ağaç: ağaç an"_qs);
        QVERIFY(!veri->hasHtml());

        imleç.clearSelection();
        kutu->setTextCursor(imleç);
        QVERIFY(!kopyala->isEnabled());

        p.form->menüler().TümünüSeçMenüsü->trigger();
        QCOMPARE(kutu->textCursor().selectedText(), u"ağaç: ağaç anlamı"_qs);
        QVERIFY(kopyala->isEnabled());
        // A dictionary switch clears the selection, so Copy is disabled again.
        p.form->SözlükSeç(1);
        QVERIFY(!kopyala->isEnabled());
    }

    void contextMenuOnlyOverText()
    {
        Pencere p;
        p.form->show();
        MeaningBox *kutu = p.form->denetimler().SözcüğünAnlamıKutusu;
        QMenu *menü = p.form->menüler().SözcüğünAnlamıKutusuPopupMenüsü;
        // Emitting the signal directly stands in for a right click; with no text in the box, no
        // menu appears.
        emit kutu->customContextMenuRequested(QPoint(5, 5));
        QVERIFY(!menü->isVisible());
        yaz(p.kutu().lineEdit(), u"ak"_qs);
        emit kutu->customContextMenuRequested(QPoint(5, 5));
        QTRY_VERIFY(menü->isVisible());
        // Action 2 is a separator, so the titles are read from indices 0, 1 and 3.
        const QStringList başlıklar{menü->actions()[0]->text(), menü->actions()[1]->text(),
                                    menü->actions()[3]->text()};
        QCOMPARE(başlıklar, (QStringList{u"Tümünü Seç"_qs, u"Kopyala"_qs, u"Ayarlar..."_qs}));
        QVERIFY(menü->actions()[2]->isSeparator());
        menü->close();
    }

    void focusColoursTheLabels()
    {
        Pencere p;
        QVERIFY(QTest::qWaitForWindowActive(p.form.get()));
        const auto &etiket = p.form->denetimler().Etiket;
        QWidget *denetim[] = {&p.kutu(), p.form->denetimler().SözcükListesi,
                              p.form->denetimler().SözcüğünAnlamıKutusu};
        // For each focused control, only the label at the same index takes FocusLabelColour.
        for (int i = 0; i < 3; ++i) {
            denetim[i]->setFocus();
            for (int j = 0; j < 3; ++j)
                QCOMPARE(etiket[j]->palette().color(QPalette::WindowText) == FocusLabelColour, i == j);
        }
    }

    void failedDatabaseIsReportedAndTheSearchEnds()
    {
        // No database is given, so any search fails; soru receives the text of the error box,
        // which sonrakiKutuyuYanıtla answers with Yes.
        Pencere p({}, nullptr);
        QString soru;
        sonrakiKutuyuYanıtla(QMessageBox::Yes, &soru);
        // The single letter does not search; only "ak" reaches the missing database and reports
        // error 91.
        yaz(p.kutu().lineEdit(), u"a"_qs);
        p.kutu().setEditText(u"ak"_qs);
        QVERIFY(soru.contains(u"Hata Kodu: 91"_qs));
        QCOMPARE(p.durum(), AnaForm::bulunamadı);
        QVERIFY(!p.form->AramaSürüyor());
    }

    // A file that opened but breaks under a search: every search reports its
    // own error and ends cleanly, and a dictionary still whole goes on answering.
    void aDamagedDatabaseReportsEachSearchAndTheWindowGoesOn_data()
    {
        QTest::addColumn<QString>("bozma");
        QTest::addColumn<int>("hataKodu");
        QTest::addColumn<bool>("türkçeSağlam");
        // The first two rows damage only the English dictionary's stored query or table, which
        // leaves Turkish whole; noise after the first page breaks every dictionary.
        QTest::newRow("query missing") << u"DELETE FROM Sorgular WHERE Ad = 'IngilizceTurkceSorgusu'"_qs << 1 << true;
        QTest::newRow("table missing") << u"DROP TABLE IngilizceTurkceTablosu"_qs << 1 << true;
        QTest::newRow("noise after the first page") << QString() << 11 << false;
    }

    void aDamagedDatabaseReportsEachSearchAndTheWindowGoesOn()
    {
        QFETCH(QString, bozma);
        QFETCH(int, hataKodu);
        QFETCH(bool, türkçeSağlam);
        const auto veritabanı = bozukKopya(bozma);
        QVERIFY(veritabanı);
        Pencere p({}, veritabanı.get());
        p.form->SözlükSeç(1);
        // Two searches in a row show that the first error leaves nothing behind that blocks the
        // second: each gets its own box, an empty list, no busy cursor and no search still
        // running.
        for (const QString &metin : {u"bo"_qs, u"in"_qs}) {
            QString soru;
            sonrakiKutuyuYanıtla(QMessageBox::Yes, &soru);
            p.kutu().setEditText(metin);
            // Matching the trailing newline keeps code 1 from also matching codes such as 11.
            QVERIFY2(soru.contains(u"Hata Kodu: %1\n"_qs.arg(hataKodu)), qPrintable(soru));
            QCOMPARE(p.durum(), AnaForm::bulunamadı);
            QVERIFY(p.liste().isEmpty());
            QVERIFY(!QApplication::overrideCursor());
            QVERIFY(!p.form->AramaSürüyor());
        }
        // With the damage limited to the English dictionary, switching back to dictionary 0 must
        // still list words and show meanings.
        if (türkçeSağlam) {
            p.form->SözlükSeç(0);
            p.kutu().setEditText(u"ak"_qs);
            QCOMPARE(p.liste(), (QStringList{u"ak"_qs, u"akıl"_qs, u"akşam"_qs}));
            QCOMPARE(p.anlam(), u"ak: ak anlamı"_qs);
        }
    }

    // The error dialog lets events run while a search is under way; a text
    // that arrives then (as the hotkey capture writes it) is searched after.
    void aChangeDuringASearchIsSearchedAfterIt()
    {
        Pencere p({}, nullptr);
        QStringList arananlar;
        QTimer bekçi;
        // Polls every 10 ms for a modal error box; at the first one it changes the box text while
        // that search is still under way, and at each one it records the current text and answers
        // Yes.
        connect(&bekçi, &QTimer::timeout, [&] {
            auto *kutu = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!kutu)
                return;
            arananlar << p.kutu().currentText();
            if (arananlar.size() == 1)
                p.kutu().setEditText(u"kit"_qs);
            kutu->button(QMessageBox::Yes)->click();
        });
        bekçi.start(10);
        p.kutu().setEditText(u"ak"_qs);
        // Two boxes in order: the "ak" search, then the "kit" that arrived during it, searched
        // once the first had ended.
        QCOMPARE(arananlar, (QStringList{u"ak"_qs, u"kit"_qs}));
        QVERIFY(!p.form->AramaSürüyor());
    }
};

QTEST_MAIN(TestSozcukAra)
#include "tst_sozcukara.moc"
