/*
 * Builds the fixed-size about dialog with a grid of icon, title, version and OK, and centres it on
 * the screen each time it is shown.
 */
#include "joystick/InfoFrm.h"

#include "joystick/JoystickIcon.h"

#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScreen>

namespace cv {

InfoFrm::InfoFrm(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint
              | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("InfoFrm"));
    setWindowTitle(QStringLiteral("Info"));
    setModal(true);

    m_imgIcon = new QLabel(this);
    m_imgIcon->setPixmap(JoystickIcon());
    // Matches the 32 x 32 pixmap that JoystickIcon draws.
    m_imgIcon->setFixedSize(32, 32);

    m_lblTitel = new QLabel(QStringLiteral("Pel Joystick Control"), this);
    m_lblTitel->setObjectName(QStringLiteral("lblTitel"));
    QFont bold = m_lblTitel->font();
    bold.setBold(true);
    m_lblTitel->setFont(bold);

    m_lblVersion = new QLabel(QStringLiteral("Version 2.00"), this);
    m_lblVersion->setObjectName(QStringLiteral("lblVersion"));

    m_cmdOK = new QPushButton(QStringLiteral("OK"), this);
    m_cmdOK->setObjectName(QStringLiteral("cmdOK"));
    m_cmdOK->setDefault(true);
    connect(m_cmdOK, &QPushButton::clicked, this, &QDialog::accept);

    m_mnuPopup = new QMenu(this);
    m_mnuPopup->addAction(QStringLiteral("&Copy"));

    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(12, 12, 12, 12);
    layout->setHorizontalSpacing(12);
    // The icon spans rows 0 and 1 beside the title and version; OK spans both columns in row 2.
    layout->addWidget(m_imgIcon, 0, 0, 2, 1, Qt::AlignTop);
    layout->addWidget(m_lblTitel, 0, 1);
    layout->addWidget(m_lblVersion, 1, 1);
    layout->addWidget(m_cmdOK, 2, 0, 1, 2, Qt::AlignHCenter);
    // Fixes the dialog to the layout's size hint, so it cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void InfoFrm::showEvent(QShowEvent* event)
{
    // The base handler runs first, so frameGeometry reflects the shown window when it is moved.
    QDialog::showEvent(event);
    // Centred on the screen, not on the window that opened it.
    QScreen* screen = parentWidget() ? parentWidget()->screen() : QGuiApplication::primaryScreen();
    // With no screen available the dialog stays where the window system put it.
    if (screen) {
        QRect frame = frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
}

} // namespace cv
