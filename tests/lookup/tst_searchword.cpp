// The word search and the meaning display, typed into the real window.

#include "MainWindowFixture.h"
#include "base/LookupTexts.h"
#include "base/ProgramValues.h"
#include "lookup/DictionaryButton.h"
#include "lookup/HeadwordListModel.h"
#include "lookup/MeaningBox.h"
#include "store/DatabaseFormat.h"
#include "store/DictionaryWriter.h"
#include "store/SqlCipher.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimer>
#include <sqlite3.h>

using namespace MainWindowFixture;

class TestSearchWord : public QObject
{
    Q_OBJECT

    QTemporaryDir m_folder;

    // Builds a QString from UTF-8 bytes so Turkish literals can go into rows and comparisons.
    static QString utf8Text(const char *utf8) { return QString::fromUtf8(utf8); }

    // A copy of the fixture's dictionary file, damaged by `damageKind` (SQL run on
    // it) or, without one, with noise over every page after the first.
    std::unique_ptr<DictionaryDatabase> damagedCopyOf(const QString &damageKind)
    {
        // Every row reuses this name, so the old copy is removed first, because QFile::copy does
        // not overwrite.
        const QString path = m_folder.filePath(u"bozuk.vtb"_qs);
        QFile::remove(path);
        // Returns null on a failed copy or open; the caller checks the result with QVERIFY.
        if (!QFile::copy(m_folder.filePath(u"Mirsel.vtb"_qs), path))
            return nullptr;
        const QLatin1String password(DatabaseFormat::defaultPassword);
        if (damageKind.isEmpty()) {
            QFile file(path);
            if (!file.open(QIODevice::ReadWrite))
                return nullptr;
            // The noise covers every byte after the first cipher page, so the first page stays as
            // it was.
            QByteArray noise(file.size() - DatabaseFormat::cipherPageSize, Qt::Uninitialized);
            // Seed 7 gives the same noise on every run; the count is in 32-bit words, a quarter of
            // the byte count.
            QRandomGenerator(7).fillRange(reinterpret_cast<quint32 *>(noise.data()), noise.size() / 4);
            file.seek(DatabaseFormat::cipherPageSize);
            file.write(noise);
        } else {
            // The SQL runs through a keyed connection, so the file stays encrypted with the
            // default password and still opens.
            sqlite3 *db = SqlCipher::openKeyed(path, password.latin1(), SQLITE_OPEN_READWRITE);
            SqlCipher::execute(db, damageKind.toUtf8().constData());
            sqlite3_close(db);
        }
        // The database opened here is what the window will search.
        return DictionaryDatabase::open(path, password);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_folder.isValid());
        prepare(m_folder);
    }

    // Each test starts from reset settings.
    void init() { resetSettings(); }

    // After every test, no busy cursor may be left, including after a failed search.
    void cleanup() { QVERIFY(!QApplication::overrideCursor()); }

    // What reaches the box by typing or pasting, and what the window makes of it.
    void normalisesAndSearches_data()
    {
        // Pasted rows use setEditText, which hands the whole text to the box at once; the other
        // rows type it key by key through typeText.
        QTest::addColumn<bool>("pasted");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("inBox");
        QTest::addColumn<QStringList>("list");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("meaning");

        // A paste loses its leading blanks; three headwords are found and the first one's meaning
        // is shown.
        QTest::newRow("leading blanks go") << true << u"  ak"_qs << u"ak"_qs
                                           << QStringList{u"ak"_qs, u"akıl"_qs, u"akşam"_qs}
                                           << u" Toplam 3 sözcük bulundu!"_qs << u"ak: ak anlamı"_qs;
        // Blanks typed at the end stay in the box, and "ak  " finds nothing.
        QTest::newRow("typed trailing blanks stay") << false << u"ak  "_qs << u"ak  "_qs << QStringList{}
                                                    << LookupText::notFound << QString();
        QTest::newRow("pasted text is cleaned") << true << u"(ak).\n"_qs << u"ak"_qs
                                                << QStringList{u"ak"_qs, u"akıl"_qs, u"akşam"_qs}
                                                << u" Toplam 3 sözcük bulundu!"_qs << u"ak: ak anlamı"_qs;
        // akıllar is not a headword: only the lemma akıl is listed, and the status names both
        // forms.
        QTest::newRow("inflected word: the lemma first") << false << utf8Text("akıllar") << utf8Text("akıllar")
                                                         << QStringList{utf8Text("akıl")}
                                                         << utf8Text(" akıllar → akıl (çekimli biçim)")
                                                         << utf8Text("akıl: akıl anlamı");
        QTest::newRow("inflected after a hard consonant") << false << utf8Text("ağaçta") << utf8Text("ağaçta")
                                                         << QStringList{utf8Text("ağaç")}
                                                         << utf8Text(" ağaçta → ağaç (çekimli biçim)")
                                                         << utf8Text("ağaç: ağaç anlamı");
        // isik, typed without Turkish letters, is matched to ışık, and the status marks the
        // different spelling.
        QTest::newRow("typed without Turkish letters") << false << u"isik"_qs << u"isik"_qs
                                                       << QStringList{utf8Text("ışık")}
                                                       << utf8Text(" isik → ışık (yazılışı farklı)")
                                                       << utf8Text("ışık: ışık anlamı");
        QTest::newRow("turkish letters typed") << false << utf8Text("ağ") << utf8Text("ağ")
                                               << QStringList{utf8Text("ağaç"), utf8Text("ağaççık"), utf8Text("ağır")}
                                               << u" Toplam 3 sözcük bulundu!"_qs << utf8Text("ağaç: ağaç anlamı");
        QTest::newRow("capital dotless I") << false << utf8Text("IŞ") << utf8Text("IŞ") << QStringList{utf8Text("ışık")}
                                           << u" Toplam 1 sözcük bulundu!"_qs << utf8Text("ışık: ışık anlamı");
        // The box replaces the straight apostrophe with the curly one the headword uses.
        QTest::newRow("apostrophe typed") << false << u"o'n"_qs << utf8Text("o’n") << QStringList{utf8Text("o’nun")}
                                          << u" Toplam 1 sözcük bulundu!"_qs << utf8Text("o’nun: o’nun anlamı");
        // A typed star is removed from the box, so the search is for "ak"; only a pasted star acts
        // as a wildcard.
        QTest::newRow("star typed is dropped") << false << u"a*k"_qs << u"ak"_qs
                                               << QStringList{u"ak"_qs, u"akıl"_qs, u"akşam"_qs}
                                               << u" Toplam 3 sözcük bulundu!"_qs << u"ak: ak anlamı"_qs;
        // Rows come back, but none begins with "*ak": nothing is selected.
        QTest::newRow("star pasted is a wildcard") << true << u"*ak"_qs << u"*ak"_qs
                                                   << QStringList{u"ak"_qs, u"akıl"_qs, u"akşam"_qs, u"toprak"_qs}
                                                   << u" Toplam 4 sözcük bulundu!"_qs << QString();
        // A single letter searches nothing and reports tooShort.
        QTest::newRow("one letter") << false << u"k"_qs << u"k"_qs << QStringList{} << LookupText::tooShort
                                    << QString();
        QTest::newRow("no match") << false << u"zz"_qs << u"zz"_qs << QStringList{} << LookupText::notFound << QString();
        // An entry with an empty meaning still shows its headword followed by ": ".
        QTest::newRow("empty meaning") << false << utf8Text("boş") << utf8Text("boş") << QStringList{utf8Text("boş")}
                                       << u" Toplam 1 sözcük bulundu!"_qs << utf8Text("boş: ");
    }

    void normalisesAndSearches()
    {
        QFETCH(bool, pasted);
        QFETCH(QString, typed);
        Window p;
        if (pasted)
            p.box().setEditText(typed);
        else
            typeText(p.box().lineEdit(), typed);
        QTEST(p.box().currentText(), "inBox");
        QTEST(p.list(), "list");
        QTEST(p.status(), "status");
        QTEST(p.meaning(), "meaning");
        // Whatever the box did to the text, the cursor ends after it.
        QCOMPARE(p.box().lineEdit()->cursorPosition(), p.box().currentText().size());
        // The search has finished by the time the checks run.
        QVERIFY(!p.form->isSearching());
    }

    void cutsAtFiftyCharacters()
    {
        Window p;
        // "ak" repeated 30 times is 60 characters; the box keeps the first 50, and that text finds
        // nothing.
        const QString sixty = QStringLiteral("ak").repeated(30);
        p.box().setEditText(sixty);
        QCOMPARE(p.box().currentText(), sixty.left(50));
        QCOMPARE(p.status(), LookupText::notFound);
    }

    // Pasting only blanks empties the box once leading blanks are removed, but the previous list,
    // status and meaning stay.
    void blanksOnlyKeepThePreviousResult()
    {
        Window p;
        typeText(p.box().lineEdit(), u"ak"_qs);
        p.box().setEditText(u"   "_qs);
        QCOMPARE(p.box().currentText(), QString());
        QCOMPARE(p.list().size(), 3);
        QCOMPARE(p.status(), u" Toplam 3 sözcük bulundu!"_qs);
        QCOMPARE(p.meaning(), u"ak: ak anlamı"_qs);
    }

    void deletingDownToOneLetterAndNone()
    {
        Window p;
        typeText(p.box().lineEdit(), u"akı"_qs);
        // Two backspaces leave "a", one letter, which clears the list and the meaning.
        QTest::keyClick(p.box().lineEdit(), Qt::Key_Backspace);
        QTest::keyClick(p.box().lineEdit(), Qt::Key_Backspace);
        QCOMPARE(p.status(), LookupText::tooShort);
        QVERIFY(p.list().isEmpty());
        QVERIFY(p.meaning().isEmpty());
        // The last backspace empties the box, but the status still reports too short, unlike the
        // clear button, which shows the search request.
        QTest::keyClick(p.box().lineEdit(), Qt::Key_Backspace);
        QCOMPARE(p.box().currentText(), QString());
        QCOMPARE(p.status(), LookupText::tooShort);
    }

    void wholeWordCheckBox()
    {
        Window p;
        QCheckBox *checkBox = p.form->controls().wholeWordsBox;
        checkBox->click(); // empty box: nothing is searched
        QCOMPARE(p.status(), LookupText::searchRequest);
        // With whole words on, AK folds to ak and only that exact headword is listed; turning it
        // off searches again by prefix.
        typeText(p.box().lineEdit(), u"AK"_qs);
        QCOMPARE(p.list(), QStringList{u"ak"_qs});
        checkBox->click();
        QCOMPARE(p.list(), (QStringList{u"ak"_qs, u"akıl"_qs, u"akşam"_qs}));
    }

    void clearButton()
    {
        Window p;
        typeText(p.box().lineEdit(), u"ak"_qs);
        // The clear button empties box, list and meaning and puts the status back to the search
        // request.
        p.form->controls().clearButton->click();
        QCOMPARE(p.box().currentText(), QString());
        QVERIFY(p.list().isEmpty());
        QVERIFY(p.meaning().isEmpty());
        QCOMPARE(p.status(), LookupText::searchRequest);
    }

    void dictionarySwitch()
    {
        Window p;
        const auto &buttons = p.form->controls().dictionaryButtons;
        typeText(p.box().lineEdit(), u"ak"_qs);
        p.box().setEditText(QString()); // empty box, the old list stays
        // Switching with an empty box selects and underlines the new button but does not search,
        // so the Turkish list of three remains.
        QTest::mouseClick(buttons[1], Qt::LeftButton);
        QCOMPARE(p.form->currentDictionary(), 1);
        QVERIFY(buttons[1]->selected() && !buttons[0]->selected());
        QVERIFY(buttons[1]->font().underline() && !buttons[0]->font().underline());
        QCOMPARE(p.list().size(), 3);

        // In dictionary 1, "bo" lists three headwords; switching to the third dictionary searches
        // the same text again and finds only book.
        typeText(p.box().lineEdit(), u"bo"_qs);
        QCOMPARE(p.list(), (QStringList{u"book"_qs, u"bookcase"_qs, u"bookish"_qs}));
        QTest::mouseClick(buttons[2], Qt::LeftButton);
        QCOMPARE(p.list(), QStringList{u"book"_qs});
        QCOMPARE(p.meaning(), u"book: defter (tek.)"_qs);
        // After the switches exactly one dictionary button is selected.
        QCOMPARE(std::count_if(buttons.begin(), buttons.end(), [](auto *d) { return d->selected(); }), 1);
    }

    // A crowded prefix is read a page at a time as the list scrolls to it:
    // the count is of the whole list from the start, the resolved headword
    // heads it and appears nowhere else, and End reaches the last headword.
    void aLongListIsReadAsItIsScrolled()
    {
        const QString path = m_folder.filePath(u"kalabalik.vtb"_qs);
        const QLatin1String password(DatabaseFormat::defaultPassword);
        // Two full pages plus 50 numbered headwords, so the list is complete only after a third
        // page.
        constexpr int numbered = 2 * HeadwordListModel::pageSize + 50;
        {
            DictionaryWriter writer(path, password);
            // PA and pa differ only in case and are listed as separate rows; the second pa123
            // entry shares its headword and adds no row.
            writer.addEntry(1, u"PA"_qs, u"kısaltma"_qs);
            writer.addEntry(1, u"pa"_qs, u"baba"_qs);
            for (int i = 0; i < numbered; ++i)
                writer.addEntry(1, u"pa%1"_qs.arg(i, 3, 10, QChar(u'0')), u"anlam"_qs);
            writer.addEntry(1, u"pa123"_qs, u"ikinci anlam"_qs);
            writer.finish();
        }
        const auto crowded = DictionaryDatabase::open(path, password);
        // The window is built on this crowded database instead of the fixture's.
        Window p({}, crowded.get());
        p.form->selectDictionary(1);
        typeText(p.box().lineEdit(), u"pa"_qs);

        // total is the numbered headwords plus pa and PA; the second pa123 adds nothing.
        const int total = numbered + 2;
        QCOMPARE(p.status(), LookupText::headwordsFound(total));
        // The lower-case pa, which matches the text exactly, comes before PA.
        QCOMPARE(p.list().mid(0, 3), (QStringList{u"pa"_qs, u"PA"_qs, u"pa000"_qs}));
        // Only the pages read so far are listed, fewer than the count in the status.
        QVERIFY(p.list().size() < total);
        QListView *view = p.form->controls().headwordList;
        QCOMPARE(view->currentIndex().row(), 0);
        QCOMPARE(p.meaning(), u"pa: baba"_qs);

        // One End goes to the last headword of them all, however few were read.
        QTest::keyClick(view, Qt::Key_End);
        const QStringList listed = p.list();
        // After End every row is read, and the set being as large as total shows that no headword,
        // pa or pa123 included, appears twice.
        QCOMPARE(listed.size(), total);
        QCOMPARE(QSet<QString>(listed.begin(), listed.end()).size(), total);
        // The unpadded arg matches the padded headword only while numbered − 1 has exactly three
        // digits.
        QCOMPARE(listed.last(), u"pa%1"_qs.arg(numbered - 1));
        QCOMPARE(p.meaning(), u"pa%1: anlam"_qs.arg(numbered - 1));
    }

    // "book" has two entries: listed once, both shown numbered, the fuller first.
    void aHomographIsListedOnceWithEveryEntry()
    {
        Window p;
        p.form->selectDictionary(1);
        typeText(p.box().lineEdit(), u"book"_qs);
        // book is listed once although it has two entries; the status counts headwords, not
        // entries.
        QCOMPARE(p.list(), (QStringList{u"book"_qs, u"bookcase"_qs, u"bookish"_qs}));
        QCOMPARE(p.status(), u" Toplam 3 sözcük bulundu!"_qs);
        // The two entries are numbered I. and II., with the one of more lines first.
        QCOMPARE(p.meaning(), u"book: I. 1. kitap\n2. cilt, fasıl\nII. book (İng.)"_qs);
    }

    // The capture cleans the selection and answers the word meant.
    void theCaptureAnswersTheWordMeant()
    {
        Window p;
        // The capture strips the line break, brackets, period and tab but keeps the capital, and
        // the lemma akıl is found.
        p.form->lookUpSelectedText(utf8Text("\n(Akıllar).\t"));
        QCOMPARE(p.box().currentText(), utf8Text("Akıllar"));
        QCOMPARE(p.list().value(0), utf8Text("akıl"));
        QCOMPARE(p.status(), utf8Text(" Akıllar → akıl (çekimli biçim)"));
        QCOMPARE(p.meaning(), utf8Text("akıl: akıl anlamı"));
    }

    // The list left in place by a switch with an empty box still belongs to
    // the dictionary it was filled from: its rows show that one's meanings.
    void aListLeftFromAnotherDictionaryShowsItsOwnMeanings()
    {
        Window p;
        const auto &buttons = p.form->controls().dictionaryButtons;
        typeText(p.box().lineEdit(), u"ak"_qs);
        // The box is emptied so that the switch below leaves the Turkish list in place.
        p.box().setEditText(QString());
        QTest::mouseClick(buttons[1], Qt::LeftButton);
        QCOMPARE(p.list(), (QStringList{u"ak"_qs, u"akıl"_qs, u"akşam"_qs}));
        QListView *list = p.form->controls().headwordList;
        for (int row : {0, 1, 2}) {
            // Making each row current shows its meaning from dictionary 0, not from the dictionary
            // now selected.
            list->selectionModel()->setCurrentIndex(list->model()->index(row, 0), QItemSelectionModel::ClearAndSelect);
            QCOMPARE(p.meaning(), p.list()[row] + u": "_qs + p.list()[row] + u" anlamı"_qs);
        }
    }

    void englishFoldingSelectsTheFirstMatch()
    {
        Window p;
        p.form->selectDictionary(1);
        // The dotted capital İ matches the plain i of Ivy in dictionary 1.
        typeText(p.box().lineEdit(), u"İV"_qs);
        QCOMPARE(p.list(), QStringList{u"Ivy"_qs});
        QCOMPARE(p.meaning(), u"Ivy: Ivy (İng.)"_qs);
    }

    void headwordSpanIsBlueAndEmphasised()
    {
        Window p;
        typeText(p.box().lineEdit(), u"kitap"_qs);
        QTextDocument *document = p.form->controls().meaningBox->document();
        QCOMPARE(document->toPlainText(), u"kitap: kitap anlamı"_qs);
        QTextCursor cursor(document);
        // characterCount includes the closing paragraph separator, so that one is left out; each
        // character is selected in turn to read its format, and only the first six, "kitap:",
        // carry colour, bold and underline.
        for (int i = 0; i < document->characterCount() - 1; ++i) {
            cursor.setPosition(i);
            cursor.setPosition(i + 1, QTextCursor::KeepAnchor);
            const QTextCharFormat format = cursor.charFormat();
            const bool inHeadword = i < 6; // "kitap:"
            QCOMPARE(format.foreground().color() == MeaningBox::emphasisColour, inHeadword);
            QCOMPARE(format.fontWeight() == QFont::Bold, inHeadword);
            QCOMPARE(format.fontUnderline(), inHeadword);
        }
    }

    void copyFollowsTheSelectionAndCopiesPlainText()
    {
        Window p;
        // Focus and clipboard actions behave only in the active window.
        QVERIFY(QTest::qWaitForWindowActive(p.form.get()));
        typeText(p.box().lineEdit(), u"ağaç"_qs);
        MeaningBox *box = p.form->controls().meaningBox;
        QAction *copyMeaning = p.form->menus().copyAction;
        // Copy stays disabled while nothing in the meaning is selected.
        QVERIFY(!copyMeaning->isEnabled());

        box->setFocus(); // leaving the box with a listed text must not search again
        QVERIFY(box->hasFocus());
        QTextCursor cursor(box->document());
        cursor.setPosition(0);
        cursor.setPosition(13, QTextCursor::KeepAnchor); // "ağaç: ağaç an"
        box->setTextCursor(cursor);
        QVERIFY(copyMeaning->isEnabled());
        // The clipboard is first set to other text, so the check below passes only if the copy
        // really wrote to it.
        QGuiApplication::clipboard()->setText(u"önceki"_qs);
        copyMeaning->trigger();
        const QMimeData *mimeData = QGuiApplication::clipboard()->mimeData();
        QCOMPARE(mimeData->text(), u"ağaç: ağaç an"_qs);
        // Copy writes plain text only, with no HTML, although the meaning is formatted.
        QVERIFY(!mimeData->hasHtml());

        cursor.clearSelection();
        box->setTextCursor(cursor);
        // Removing the selection disables copy again.
        QVERIFY(!copyMeaning->isEnabled());

        p.form->menus().selectAllAction->trigger();
        QCOMPARE(box->textCursor().selectedText(), u"ağaç: ağaç anlamı"_qs);
        QVERIFY(copyMeaning->isEnabled());
        // Switching dictionaries replaces the meaning and its selection, so copy is disabled.
        p.form->selectDictionary(1);
        QVERIFY(!copyMeaning->isEnabled());
    }

    void contextMenuOnlyOverText()
    {
        Window p;
        p.form->show();
        MeaningBox *box = p.form->controls().meaningBox;
        QMenu *menu = p.form->menus().meaningMenu;
        // Emitting the signal directly stands for a right click at (5, 5); while the meaning is
        // empty no menu opens.
        emit box->customContextMenuRequested(QPoint(5, 5));
        QVERIFY(!menu->isVisible());
        typeText(p.box().lineEdit(), u"ak"_qs);
        emit box->customContextMenuRequested(QPoint(5, 5));
        // QTRY_VERIFY keeps polling until the menu is shown.
        QTRY_VERIFY(menu->isVisible());
        // The menu holds Select All, Copy, a separator at index 2 and Settings, in that order.
        const QStringList actionTexts{menu->actions()[0]->text(), menu->actions()[1]->text(),
                                    menu->actions()[3]->text()};
        QCOMPARE(actionTexts, (QStringList{u"Tümünü Seç"_qs, u"Kopyala"_qs, u"Ayarlar..."_qs}));
        QVERIFY(menu->actions()[2]->isSeparator());
        menu->close();
    }

    void focusColoursTheLabels()
    {
        Window p;
        // setFocus moves focus only once the window is active.
        QVERIFY(QTest::qWaitForWindowActive(p.form.get()));
        const auto &label = p.form->controls().captions;
        QWidget *control[] = {&p.box(), p.form->controls().headwordList,
                              p.form->controls().meaningBox};
        // Captions and controls are paired by index: for each control focused in turn, only its
        // own caption takes focusLabelColour.
        for (int i = 0; i < 3; ++i) {
            control[i]->setFocus();
            for (int j = 0; j < 3; ++j)
                QCOMPARE(label[j]->palette().color(QPalette::WindowText) == focusLabelColour, i == j);
        }
    }

    void failedDatabaseIsReportedAndTheSearchEnds()
    {
        // The window is built with no database, so any search fails.
        Window p({}, nullptr);
        QString question;
        // The next message box is answered Yes, and its text is captured into question.
        answerNextMessageBox(QMessageBox::Yes, &question);
        // One letter is too short and searches nothing, so the dialog that appears belongs to the
        // "ak" search.
        typeText(p.box().lineEdit(), u"a"_qs);
        p.box().setEditText(u"ak"_qs);
        QVERIFY(question.contains(u"Hata Kodu: 91"_qs));
        // After the error the status reports not found and the search has ended.
        QCOMPARE(p.status(), LookupText::notFound);
        QVERIFY(!p.form->isSearching());
    }

    // A file that opened but breaks under a search: every search reports its
    // own error and ends cleanly, and a dictionary still whole goes on answering.
    void aDamagedDatabaseReportsEachSearchAndTheWindowGoesOn_data()
    {
        QTest::addColumn<QString>("damageKind");
        QTest::addColumn<int>("errorCode");
        QTest::addColumn<bool>("turkishIntact");
        // The first two rows break only the English dictionary and leave the Turkish one whole;
        // noise after the first page breaks the Turkish one too.
        QTest::newRow("query missing") << u"DELETE FROM Sorgular WHERE Ad = 'IngilizceTurkceSorgusu'"_qs << 1 << true;
        QTest::newRow("table missing") << u"DROP TABLE IngilizceTurkceTablosu"_qs << 1 << true;
        QTest::newRow("noise after the first page") << QString() << 11 << false;
    }

    void aDamagedDatabaseReportsEachSearchAndTheWindowGoesOn()
    {
        QFETCH(QString, damageKind);
        QFETCH(int, errorCode);
        QFETCH(bool, turkishIntact);
        const auto database = damagedCopyOf(damageKind);
        QVERIFY(database);
        Window p({}, database.get());
        p.form->selectDictionary(1);
        // Each of the two searches raises its own dialog, showing that one failure does not block
        // the next search.
        for (const QString &text : {u"bo"_qs, u"in"_qs}) {
            QString question;
            answerNextMessageBox(QMessageBox::Yes, &question);
            p.box().setEditText(text);
            // The newline after the code keeps 1 from matching 11.
            QVERIFY2(question.contains(u"Hata Kodu: %1\n"_qs.arg(errorCode)), qPrintable(question));
            QCOMPARE(p.status(), LookupText::notFound);
            QVERIFY(p.list().isEmpty());
            // The busy cursor is restored after each failed search, not only at the end.
            QVERIFY(!QApplication::overrideCursor());
            QVERIFY(!p.form->isSearching());
        }
        if (turkishIntact) {
            // The Turkish dictionary still answers when its table was left whole.
            p.form->selectDictionary(0);
            p.box().setEditText(u"ak"_qs);
            QCOMPARE(p.list(), (QStringList{u"ak"_qs, u"akıl"_qs, u"akşam"_qs}));
            QCOMPARE(p.meaning(), u"ak: ak anlamı"_qs);
        }
    }

    // The error dialog lets events run while a search is under way; a text
    // that arrives then (as the hotkey capture writes it) is searched after.
    void aChangeDuringASearchIsSearchedAfterIt()
    {
        Window p({}, nullptr);
        QStringList recentSearches;
        // The timer fires inside the dialog's own event loop, since setEditText does not return
        // while the dialog is open.
        QTimer watchdog;
        connect(&watchdog, &QTimer::timeout, [&] {
            // Ticks while no dialog is open do nothing.
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box)
                return;
            recentSearches << p.box().currentText();
            // Only the first dialog changes the text, so the second one, for kit, is only recorded
            // and closed.
            if (recentSearches.size() == 1)
                p.box().setEditText(u"kit"_qs);
            box->button(QMessageBox::Yes)->click();
        });
        watchdog.start(10);
        p.box().setEditText(u"ak"_qs);
        // Exactly two searches happen: "ak", then the "kit" that arrived during it, searched only
        // after the first one ended.
        QCOMPARE(recentSearches, (QStringList{u"ak"_qs, u"kit"_qs}));
        QVERIFY(!p.form->isSearching());
    }
};

QTEST_MAIN(TestSearchWord)
#include "tst_searchword.moc"
