#include "CentredMessageBox.h"

#include "ProgramValues.h"

#include <QAbstractButton>
#include <QApplication>
#include <QPointer>
#include <QScreen>

#include <cmath>

namespace {

// Moves the box once, when it is about to be shown for the first time and
// knows its own size, so it appears in place rather than jumping there.
class Centring : public QObject
{
public:
    Centring(QMessageBox *box, QWidget *owner) : QObject(box), m_owner(owner), m_hadOwner(owner) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::Show)
            return false;
        auto *box = static_cast<QMessageBox *>(watched);
        box->removeEventFilter(this);
        // Let the box size itself first: its own show handling runs now.
        QCoreApplication::sendEvent(box, event);
        if (const auto position = centredBoxPosition(ownerFrame(), box->frameGeometry().size()))
            box->move(*position);
        deleteLater();
        return true;
    }

private:
    QRect ownerFrame() const
    {
        if (!m_hadOwner) {
            const QScreen *screen = QGuiApplication::primaryScreen();
            return screen ? screen->geometry() : QRect();
        }
        if (!m_owner || m_owner->isMinimized())
            return QRect(-1, -1, 0, 0);
        return m_owner->frameGeometry();
    }

    QPointer<QWidget> m_owner;
    bool m_hadOwner;
};

// The program speaks Turkish whatever the desktop's language, and whether
// or not Qt's own Turkish texts are installed.
void useTurkishButtonTexts(QMessageBox &box)
{
    static const std::pair<QMessageBox::StandardButton, const char *> texts[] = {
        {QMessageBox::Yes, "&Evet"}, {QMessageBox::No, "&Hayır"}, {QMessageBox::Ok, "Tamam"},
        {QMessageBox::Cancel, "İptal"}};
    for (const auto &[button, text] : texts)
        if (QAbstractButton *shown = box.button(button))
            shown->setText(QString::fromUtf8(text));
}

long roundedHalfToEven(double value)
{
    return std::lrint(value);
}

} // namespace

std::optional<QPoint> centredBoxPosition(const QRect &owner, const QSize &box)
{
    // Edges as the desktop reports a frame: right and bottom lie one past it.
    const double left = owner.x(), top = owner.y();
    const double right = left + owner.width(), bottom = top + owner.height();
    if (left < 0 || top < 0 || right < 0 || bottom < 0)
        return std::nullopt;
    const double x = left + (right - left) / 2 - box.width() / 2.0;
    const double y = top + (bottom - top) / 2 - box.height() / 2.0;
    return QPoint(int(roundedHalfToEven(x)), int(roundedHalfToEven(y)));
}

QMessageBox::StandardButton centredMessageBox(const QString &text, QMessageBox::StandardButtons buttons,
                                              QMessageBox::Icon icon, const QString &title,
                                              QMessageBox::StandardButton defaultButton)
{
    QWidget *owner = QApplication::activeWindow();
    QMessageBox box(icon, title.isEmpty() ? applicationTitle() : title, text, buttons, owner);
    useTurkishButtonTexts(box);
    if (defaultButton != QMessageBox::NoButton)
        box.setDefaultButton(defaultButton);
    box.installEventFilter(new Centring(&box, owner));
    return QMessageBox::StandardButton(box.exec());
}
