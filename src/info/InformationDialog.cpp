/*
 * Builds a fixed-size dialog in two layers: a DialogBackdrop fills the window and holds a styled
 * frame with a right-aligned close button below it. Subclasses put texts on the frame with label
 * and links with link. Each link is registered with the backdrop for hover underlining, and a
 * click passes its address to the LinkOpener. The opener is held by reference, so it must outlive
 * the dialog.
 */
#include "InformationDialog.h"

#include "DialogBackdrop.h"
#include "LinkOpener.h"
#include "LinkLabel.h"

#include <QFrame>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

InformationDialog::InformationDialog(const QString &title, LinkOpener &opener, QWidget *parent)
    : QDialog(parent)
    , m_opener(opener)
    , m_backdrop(new DialogBackdrop(this))
    , m_frame(new QFrame(m_backdrop))
{
    setWindowTitle(title);
    m_backdrop->setObjectName(QStringLiteral("Altlık"));
    m_frame->setObjectName(QStringLiteral("Çerçeve"));
    m_frame->setFrameShape(QFrame::StyledPanel);

    // Esc rejects the dialog, as the button does.
    auto *closeButton = new QPushButton(QStringLiteral("Kapat (Esc)"), m_backdrop);
    closeButton->setObjectName(QStringLiteral("KapatDüğmesi"));
    connect(closeButton, &QPushButton::clicked, this, &QDialog::reject);

    auto *backdropLayout = new QVBoxLayout(m_backdrop);
    backdropLayout->setContentsMargins(12, 12, 12, 12);
    backdropLayout->addWidget(m_frame);
    backdropLayout->addWidget(closeButton, 0, Qt::AlignRight);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_backdrop);
    // The dialog takes exactly the size its contents ask for, and the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

LinkLabel *InformationDialog::link(const QString &text, const QUrl &address, const QString &name)
{
    auto *label = new LinkLabel(text, m_frame);
    label->setObjectName(name);
    m_backdrop->addLink(label);
    // The address is captured by value, so each link opens its own copy even after the caller's
    // QUrl is gone.
    connect(label, &LinkLabel::clicked, this, [this, address] { m_opener.open(address); });
    return label;
}

QLabel *InformationDialog::label(const QString &text, const QString &name, const QColor &colour)
{
    auto *label = new QLabel(text, m_frame);
    label->setObjectName(name);
    // The default QColor() is invalid, so leaving out the colour keeps the inherited text colour.
    if (colour.isValid()) {
        QPalette colours = label->palette();
        colours.setColor(QPalette::WindowText, colour);
        label->setPalette(colours);
    }
    return label;
}
