/*
 * Tests centredBoxPosition, which places a box of a given size over an owner rectangle, and
 * centredMessageBox, which shows a real box. A data table pins down rounding, offset owners,
 * oversized boxes and the owner positions that give no result. Two live tests let
 * MessageBoxAnswerer answer the box, then check its title and that its frame sits where
 * centredBoxPosition puts it: over the active window, or over the primary screen when none is
 * active.
 */
#include "MessageBoxAnswerer.h"
#include "base/CentredMessageBox.h"
#include "base/ProgramValues.h"

#include <QApplication>
#include <QMessageBox>
#include <QScreen>
#include <QTest>

// Needed so QTest columns and QFETCH can carry std::optional<QPoint>.
Q_DECLARE_METATYPE(std::optional<QPoint>)

class TestCentredMessageBox : public QObject
{
    Q_OBJECT

private slots:
    void position_data()
    {
        QTest::addColumn<QRect>("owner");
        QTest::addColumn<QSize>("box");
        QTest::addColumn<std::optional<QPoint>>("expected");
        // Right and bottom edges are one past the frame, as the desktop gives them.
        QTest::newRow("half rounds down to even") << QRect(0, 0, 801, 601) << QSize(300, 101) << std::optional(QPoint(250, 250));
        // (803−300)/2 = 251.5 gives 252, while the row above has (801−300)/2 = 250.5 giving 250,
        // so halves go to the even neighbour.
        QTest::newRow("half rounds up to even") << QRect(0, 0, 803, 603) << QSize(300, 100) << std::optional(QPoint(252, 252));
        // 100 + (640−200)/2 = 320 and 50 + (480−120)/2 = 230: the owner's origin is added to the
        // half difference.
        QTest::newRow("offset owner") << QRect(100, 50, 640, 480) << QSize(200, 120) << std::optional(QPoint(320, 230));
        // 10 + (100−300)/2 = −90: a box wider than its owner may start at a negative position.
        QTest::newRow("box larger than owner") << QRect(10, 10, 100, 100) << QSize(300, 200) << std::optional(QPoint(-90, -40));
        QTest::newRow("minimised owner") << QRect(-32000, -32000, 160, 28) << QSize(300, 100) << std::optional<QPoint>();
        // An owner whose left or top is negative, even by one pixel as in the next row, gets no
        // position at all.
        QTest::newRow("past the left edge") << QRect(-5, 100, 800, 600) << QSize(300, 100) << std::optional<QPoint>();
        QTest::newRow("past the top edge") << QRect(100, -1, 800, 600) << QSize(300, 100) << std::optional<QPoint>();
    }

    void position()
    {
        QFETCH(QRect, owner);
        QFETCH(QSize, box);
        QFETCH(std::optional<QPoint>, expected);
        QCOMPARE(centredBoxPosition(owner, box), expected);
    }

    void opensCentredOverTheActiveWindow_data()
    {
        // Odd and even sizes: halves must round the way the table says.
        QTest::addColumn<QRect>("owner");
        // Odd and even sizes at odd and even origins exercise both rounding directions of each
        // half.
        for (const QRect &owner : {QRect(120, 90, 700, 500), QRect(120, 90, 701, 501), QRect(121, 91, 702, 502),
                                   QRect(121, 91, 703, 503)})
            QTest::addRow("%dx%d", owner.width(), owner.height()) << owner;
    }

    void opensCentredOverTheActiveWindow()
    {
        QFETCH(QRect, owner);
        QWidget window;
        window.setGeometry(owner);
        window.show();
        window.activateWindow();
        // The window must be active before the call, because the box is expected to centre over
        // it.
        QVERIFY(QTest::qWaitForWindowActive(&window));
        // The answerer must exist before the call, since centredMessageBox blocks until the box is
        // answered.
        MessageBoxAnswerer answerer(QMessageBox::Ok);
        QCOMPARE(centredMessageBox(u"Bir ileti"_qs, QMessageBox::Ok, QMessageBox::Information), QMessageBox::Ok);
        QCOMPARE(answerer.seen.size(), 1);
        const auto seen = answerer.seen.first();
        // Without an explicit title the box takes applicationTitle().
        QCOMPARE(seen.title, applicationTitle());
        // Dereferencing requires a position, which the table guarantees for an owner at positive
        // coordinates.
        QCOMPARE(seen.geometry.topLeft(), *centredBoxPosition(window.frameGeometry(), seen.geometry.size()));
    }

    void opensCentredOnTheScreenWithoutAnActiveWindow()
    {
        // This relies on the previous test's window having been destroyed at the end of that test.
        QVERIFY(!QApplication::activeWindow());
        MessageBoxAnswerer answerer(QMessageBox::No);
        QCOMPARE(centredMessageBox(u"Soru?"_qs, QMessageBox::Yes | QMessageBox::No, QMessageBox::Question, u"Başlık"_qs),
                 QMessageBox::No);
        const auto seen = answerer.seen.first();
        QCOMPARE(seen.title, u"Başlık"_qs);
        QCOMPARE(seen.geometry.topLeft(),
                 *centredBoxPosition(QGuiApplication::primaryScreen()->geometry(), seen.geometry.size()));
    }
};

QTEST_MAIN(TestCentredMessageBox)
#include "tst_centredmessagebox.moc"
