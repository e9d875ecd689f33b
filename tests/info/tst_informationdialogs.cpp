// Mouse moves go through the window, as the window system delivers them, so
// the widget under the pointer and its ancestors decide who sees a move.
#define QTEST_QPA_MOUSE_HANDLING

#include "base/ProgramValues.h"
#include "info/AboutDialog.h"
#include "info/BugReportDialog.h"
#include "info/LinkLabel.h"
#include "info/LinkOpener.h"
#include "settings/ProgramSettings.h"
#include "settings/SettingsStore.h"

#include <QDialog>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Stores each address given to open, in fully encoded form, and opens nothing. The tests can then
// compare exact URL strings. init clears the list, so every test and data row starts with it
// empty.
class RecordingOpener : public LinkOpener
{
public:
    QStringList openedAddresses;
    void open(const QUrl &address) override { openedAddresses << address.toString(QUrl::FullyEncoded); }
};

// Counts how often a label's font is written.
class FontChangeCounter : public QObject
{
public:
    // Counts the FontChange events that reached the watched object since the filter was installed.
    int number = 0;
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::FontChange)
            ++number;
        // Returning false passes the event on to the label, so counting never changes how the
        // label handles its own font change.
        return false;
    }
};

// Reads the palette's WindowText role, the role a QLabel draws its text with, to check the colour
// each dialog gives its labels.
QColor textColour(const QWidget *label)
{
    return label->palette().color(QPalette::WindowText);
}

} // namespace

class TestInformationDialogs : public QObject
{
    Q_OBJECT

private slots:
    // Runs before every test function and every data row. It makes a new temporary folder and
    // points XDG_CONFIG_HOME at it, so a setting saved by one row, such as "stored site", is gone
    // in the next. Replacing the unique_ptr destroys the previous QTemporaryDir, which removes its
    // folder.
    void init();

    void aboutShowsTitleVersionAndNotice();
    void bugReportShowsItsTexts();
    void hoverUnderlinesOneLink_data();
    void hoverUnderlinesOneLink();
    void movesWithinALinkWriteTheFontOnce();
    void linksOpenTheirAddresses_data();
    void linksOpenTheirAddresses();
    void closesWithButtonAndEsc_data();
    void closesWithButtonAndEsc();

private:
    // Builds the dialog named by `which` and shows it. The caller owns it, and m_dialog borrows it
    // for control and hoverOver. Those helpers may only be used while the returned pointer is
    // alive.
    std::unique_ptr<QDialog> shown(const QString &which);
    // Looks up a descendant of the current dialog by object name. A missing name calls qFatal,
    // which stops the whole run instead of failing one comparison, so renaming a control in a
    // dialog stops every test.
    template<typename T> T *control(const QString &name) const
    {
        T *found = m_dialog->findChild<T *>(name);
        if (!found)
            qFatal("no control %s", qPrintable(name));
        return found;
    }
    void hoverOver(const QString &target);

    // Kept in a unique_ptr so init can replace it. The folder stays alive until the next init or
    // the end of the run.
    std::unique_ptr<QTemporaryDir> m_configFolder;
    // A member of the test object, so it outlives every dialog that holds a reference to it.
    RecordingOpener m_opener;
    QDialog *m_dialog = nullptr;
};

void TestInformationDialogs::init()
{
    m_configFolder = std::make_unique<QTemporaryDir>();
    qputenv("XDG_CONFIG_HOME", m_configFolder->path().toUtf8());
    m_opener.openedAddresses.clear();
}

std::unique_ptr<QDialog> TestInformationDialogs::shown(const QString &which)
{
    std::unique_ptr<QDialog> window;
    // Only the exact title "Hakkında" selects the about dialog. Any other string, including "Hata
    // Bildirme", builds the bug report dialog.
    if (which == u"Hakkında")
        window = std::make_unique<AboutDialog>(m_opener);
    else
        window = std::make_unique<BugReportDialog>(m_opener);
    m_dialog = window.get();
    window->show();
    // Mouse moves sent through the window system reach nothing until the window is exposed.
    // Waiting here keeps hover rows from passing or failing by timing.
    if (!QTest::qWaitForWindowExposed(window.get()))
        qFatal("dialog not exposed");
    return window;
}

// Moves the pointer over a control; over the bare background or frame, at a
// point that no child covers.
void TestInformationDialogs::hoverOver(const QString &target)
{
    auto *watched = control<QWidget>(target);
    // The background and the frame are hit at (3,3), near their top-left corner. Every other
    // control is hit at its rect centre. For example, a 100 by 20 label is hit at (49,9), because
    // QRect::center rounds down on (0+99)/2 and (0+19)/2.
    const QPoint point = (target == u"Altlık" || target == u"Çerçeve") ? QPoint(3, 3) : watched->rect().center();
    // The check applies only to "Altlık", because any other target makes the condition true. If a
    // child covered (3,3), the move would land on that child and the background row would test the
    // wrong widget.
    QVERIFY2(!watched->childAt(point) || target != u"Altlık", "the point is not on the bare background");
    // Moves the pointer to a point inside the target, and the window's move handling decides which
    // widget sees the move.
    QTest::mouseMove(watched, point);
}

void TestInformationDialogs::aboutShowsTitleVersionAndNotice()
{
    auto window = shown(QStringLiteral("Hakkında"));
    QCOMPARE(window->windowTitle(), QStringLiteral("Hakkında"));
    QCOMPARE(control<QLabel>(QStringLiteral("Etiket0"))->text(), applicationTitle());
    QCOMPARE(textColour(control<QLabel>(QStringLiteral("Etiket0"))), QColor(0, 0, 192));
    // The macro is a string literal joined at compile time with "Sürüm ", so the label must show
    // the build's own version.
    QCOMPARE(control<QLabel>(QStringLiteral("Etiket1"))->text(), QStringLiteral("Sürüm " MIRSEL_TITLE_VERSION));
    // The version of the window title, "Sürüm " in place of the title text.
    QVERIFY(programTitle().endsWith(u' ' + control<QLabel>(QStringLiteral("Etiket1"))->text().mid(6)));
    const QString notice = control<QLabel>(QStringLiteral("Etiket2"))->text();
    // Every listed phrase must appear somewhere in the notice text. QVERIFY2 prints the missing
    // phrase on failure. fromUtf8 is needed because one phrase has Turkish letters.
    for (const char *part : {"FreeDict", "GPL", "LibreOffice", "MPL 2.0", "çeviri katalogları", "KAYNAKLAR.txt"})
        QVERIFY2(notice.contains(QString::fromUtf8(part)), part);
    QCOMPARE(control<QLabel>(QStringLiteral("Etiket3"))->text(), QStringLiteral("Pev Yazılım"));
    QCOMPARE(textColour(control<QLabel>(QStringLiteral("Etiket3"))), QColor(128, 0, 0));
    // A non-null pixmap shows the icon was loaded into the label.
    QVERIFY(!control<QLabel>(QStringLiteral("SimgeKutusu"))->pixmap().isNull());

    auto *link = control<LinkLabel>(QStringLiteral("PevYazılımEtiketi"));
    QCOMPARE(link->text(), QStringLiteral("www.pevyazilim.example"));
    QCOMPARE(textColour(link), QColor(0, 0, 192));
    // A link starts plain. The underline appears only on hover, which the hover tests check.
    QVERIFY(!link->isUnderlined());
    // BitmapCursor means the link set a cursor made from a pixmap rather than one of the standard
    // shapes.
    QCOMPARE(link->cursor().shape(), Qt::BitmapCursor);
    QCOMPARE(control<QPushButton>(QStringLiteral("KapatDüğmesi"))->text(), QStringLiteral("Kapat (Esc)"));
    // Also covers labels with no check of their own above: no label text may contain a '#'
    // character.
    for (const QLabel *label : window->findChildren<QLabel *>())
        QVERIFY(!label->text().contains(u'#'));
}

void TestInformationDialogs::bugReportShowsItsTexts()
{
    auto window = shown(QStringLiteral("Hata Bildirme"));
    QCOMPARE(window->windowTitle(), QStringLiteral("Hata Bildirme"));
    QCOMPARE(control<QLabel>(QStringLiteral("Etiket0"))->text(), QStringLiteral("Hataları Bildirin!"));
    QCOMPARE(textColour(control<QLabel>(QStringLiteral("Etiket0"))), QColor(192, 64, 0));
    QCOMPARE(control<QLabel>(QStringLiteral("Etiket1"))->text(),
             QStringLiteral("Lütfen, programda gördüğünüz hataları aşağıdaki yollardan biri ile bize iletiniz.\n"
                            "İlginiz için şimdiden teşekkürler..."));
    QVERIFY(!control<QLabel>(QStringLiteral("SimgeKutusu"))->pixmap().isNull());
    auto *web = control<LinkLabel>(QStringLiteral("WebEtiketi"));
    auto *email = control<LinkLabel>(QStringLiteral("EPostaEtiketi"));
    QCOMPARE(web->text(), QStringLiteral("Mesaj Gönder"));
    QCOMPARE(email->text(), QStringLiteral("E-Posta Gönder"));
    // The e-mail address is shown only in the tooltip, while the label text stays generic.
    QCOMPARE(email->toolTip(), QStringLiteral("destek@pevyazilim.example"));
    // Both links of the bug report dialog must look the same as the about dialog's link before any
    // hover.
    for (const LinkLabel *link : {web, email}) {
        QCOMPARE(textColour(link), QColor(0, 0, 192));
        QVERIFY(!link->isUnderlined());
        QCOMPARE(link->cursor().shape(), Qt::BitmapCursor);
    }
}

void TestInformationDialogs::hoverUnderlinesOneLink_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QStringList>("moves"); // controls the pointer moves over, in order
    // Object names of the links expected to be underlined after the last move. Every other
    // LinkLabel in the dialog must be plain.
    QTest::addColumn<QStringList>("underlined");

    const QString about = QStringLiteral("Hakkında");
    const QString bugReport = QStringLiteral("Hata Bildirme");
    // Starts on the background, so the pointer enters the link from outside rather than starting
    // on it.
    QTest::newRow("onto the link") << about << QStringList{"Altlık", "PevYazılımEtiketi"}
                                   << QStringList{"PevYazılımEtiketi"};
    QTest::newRow("link, then background") << about << QStringList{"PevYazılımEtiketi", "Altlık"} << QStringList{};
    // Moving on to the frame, a text label or the close button keeps the underline. Across these
    // rows, only a move onto the bare background clears it.
    QTest::newRow("link, then frame, label, button")
        << about << QStringList{"PevYazılımEtiketi", "Çerçeve", "Etiket2", "KapatDüğmesi"}
        << QStringList{"PevYazılımEtiketi"};
    // A direct move from one link to another passes the underline across, so only the last link
    // entered stays underlined.
    QTest::newRow("web straight to e-mail") << bugReport << QStringList{"WebEtiketi", "EPostaEtiketi"}
                                            << QStringList{"EPostaEtiketi"};
    QTest::newRow("e-mail straight to web") << bugReport << QStringList{"EPostaEtiketi", "WebEtiketi"}
                                            << QStringList{"WebEtiketi"};
    QTest::newRow("e-mail, then text") << bugReport << QStringList{"EPostaEtiketi", "Etiket1", "SimgeKutusu"}
                                       << QStringList{"EPostaEtiketi"};
    QTest::newRow("both, then background")
        << bugReport << QStringList{"WebEtiketi", "EPostaEtiketi", "Altlık"} << QStringList{};
}

void TestInformationDialogs::hoverUnderlinesOneLink()
{
    QFETCH(QString, window);
    QFETCH(QStringList, moves);
    QFETCH(QStringList, underlined);

    auto shownDialog = shown(window);
    for (const QString &target : std::as_const(moves))
        hoverOver(target);
    // Loops over every LinkLabel, so a link that keeps an underline it should have lost fails too.
    for (const LinkLabel *link : shownDialog->findChildren<LinkLabel *>())
        QCOMPARE(link->isUnderlined(), underlined.contains(link->objectName()));
}

// The three moves stay inside one link. Only the first move, which enters the link, may write the
// underlined font. The later moves must leave the font alone.
void TestInformationDialogs::movesWithinALinkWriteTheFontOnce()
{
    auto window = shown(QStringLiteral("Hata Bildirme"));
    auto *web = control<LinkLabel>(QStringLiteral("WebEtiketi"));
    FontChangeCounter counter;
    // Installed after the dialog is shown, so font writes made while the dialog was built are not
    // counted.
    web->installEventFilter(&counter);
    // Near the top-left corner, then the centre, then near the top-right corner: three distinct
    // points, all inside the link.
    QTest::mouseMove(web, QPoint(2, 2));
    QTest::mouseMove(web, web->rect().center());
    QTest::mouseMove(web, QPoint(web->width() - 2, 2));
    QVERIFY(web->isUnderlined());
    QCOMPARE(counter.number, 1);
}

// A null QString in a stored column means "store nothing", which is not the same as storing an
// empty value. The test tells them apart with isNull.
void TestInformationDialogs::linksOpenTheirAddresses_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("link");
    QTest::addColumn<QString>("storedSite");
    QTest::addColumn<QString>("storedAddress");
    QTest::addColumn<QString>("opened");

    QTest::newRow("web site") << "Hakkında" << "PevYazılımEtiketi" << QString() << QString()
                              << "https://www.pevyazilim.example";
    QTest::newRow("web form") << "Hata Bildirme" << "WebEtiketi" << QString() << QString()
                              << "https://www.pevyazilim.example/asp/mesaj/mesaj.asp?ProgramAdi=Mirsel";
    QTest::newRow("e-mail") << "Hata Bildirme" << "EPostaEtiketi" << QString() << QString()
                            << "mailto:destek@pevyazilim.example";
    QTest::newRow("stored site") << "Hata Bildirme" << "WebEtiketi" << "http://sozluk.example/" << QString()
                                 << "http://sozluk.example/asp/mesaj/mesaj.asp?ProgramAdi=Mirsel";
    QTest::newRow("stored address") << "Hata Bildirme" << "EPostaEtiketi" << QString() << "hata@sozluk.example"
                                    << "mailto:hata@sozluk.example";
    // A settings file must not turn a link into something else.
    QTest::newRow("stored file address") << "Hakkında" << "PevYazılımEtiketi" << "file:///etc/passwd" << QString()
                                         << "https://www.pevyazilim.example";
    // A stored site that carries its own query is not used, and the default web form address is
    // opened instead.
    QTest::newRow("stored site with query") << "Hata Bildirme" << "WebEtiketi" << "https://a.example/?x=1" << QString()
                                            << "https://www.pevyazilim.example/asp/mesaj/mesaj.asp?ProgramAdi=Mirsel";
    // A stored address with a "?bcc=" part is not used either, and the default support address is
    // opened.
    QTest::newRow("stored address with headers") << "Hata Bildirme" << "EPostaEtiketi" << QString()
                                                 << "a@b.example?bcc=c@d.example" << "mailto:destek@pevyazilim.example";
}

void TestInformationDialogs::linksOpenTheirAddresses()
{
    QFETCH(QString, window);
    QFETCH(QString, link);
    QFETCH(QString, storedSite);
    QFETCH(QString, storedAddress);
    QFETCH(QString, opened);

    // Settings are saved before the dialog is built, so the value is already stored whenever the
    // dialog reads it.
    if (!storedSite.isNull())
        saveSetting(SettingsApplication, Settings::section, QStringLiteral("Web Sitesi"), storedSite);
    if (!storedAddress.isNull())
        saveSetting(SettingsApplication, Settings::section, QStringLiteral("E-Posta Adresi"), storedAddress);
    auto shownDialog = shown(window);
    QTest::mouseClick(control<LinkLabel>(link), Qt::LeftButton);
    // Exactly one open call with exactly this address. A second call, or a different encoding,
    // fails the test.
    QCOMPARE(m_opener.openedAddresses, QStringList{opened});
    // Opening a link must leave its dialog on screen.
    QVERIFY(shownDialog->isVisible());
}

void TestInformationDialogs::closesWithButtonAndEsc_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<bool>("esc");
    // Four rows: each dialog closed once with its Kapat button and once with Esc, named for
    // example "Hakkında, Esc".
    for (const char *window : {"Hakkında", "Hata Bildirme"}) {
        QTest::addRow("%s, Kapat", window) << QString::fromUtf8(window) << false;
        QTest::addRow("%s, Esc", window) << QString::fromUtf8(window) << true;
    }
}

void TestInformationDialogs::closesWithButtonAndEsc()
{
    QFETCH(QString, window);
    QFETCH(bool, esc);
    auto shownDialog = shown(window);
    if (esc)
        QTest::keyClick(shownDialog.get(), Qt::Key_Escape);
    else
        QTest::mouseClick(control<QPushButton>(QStringLiteral("KapatDüğmesi")), Qt::LeftButton);
    // Both routes must hide the dialog.
    QVERIFY(!shownDialog->isVisible());
    // Neither route may open an address.
    QVERIFY(m_opener.openedAddresses.isEmpty());
}

// QTEST_MAIN supplies main() for this test class. The .moc include is needed because the Q_OBJECT
// class is declared in this .cpp file.
QTEST_MAIN(TestInformationDialogs)
#include "tst_informationdialogs.moc"
