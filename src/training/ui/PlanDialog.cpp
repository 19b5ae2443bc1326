/*
 * Base window of the plan tab's dialogs. It is a tool window with no parent, centred on the
 * primary screen, that deletes itself when closed. It disables its opener while it is shown and
 * gives the opener back its enabled state and focus when it closes. Helpers place labels and
 * buttons in fixed positions, in Arial at a size given in points.
 */
#include "PlanDialog.h"

#include "core/DrawnButtonStyle.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

namespace cv {

PlanDialog::PlanDialog(QWidget* opener, PlanTabPrompts& prompts, const QString& title, QSize clientSize)
    // A window of its own: a child window would be disabled with its opener.
    : QWidget(nullptr, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint)
    , m_prompts(prompts)
    , m_opener(opener)
{
    // The widget is deleted after it closes, so no pointer to it may be kept past closeEvent.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(title);
    setFont(arial(9));
    setFixedSize(clientSize);
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->geometry();
        // Centred on the whole primary screen, not on the opener.
        move(area.center() - QPoint(clientSize.width() / 2, clientSize.height() / 2));
    }
}

QFont PlanDialog::arial(double points, bool bold)
{
    QFont font(drawnButtonFontFamily(QStringLiteral("Arial")));
    // The point size is converted to pixels, so the text size does not follow the font's own point
    // scaling.
    font.setPixelSize(fontPixelsForPoints(points));
    font.setBold(bold);
    return font;
}

void PlanDialog::open()
{
    show();
    // The opener is disabled only after the dialog is shown; closeEvent enables it again.
    if (m_opener)
        m_opener->setEnabled(false);
    raise();
    activateWindow();
}

void PlanDialog::closeEvent(QCloseEvent* event)
{
    if (m_opener) {
        m_opener->setEnabled(true);
        m_opener->activateWindow();
        m_opener->setFocus();
    }
    event->accept();
}

QLabel* PlanDialog::label(const QString& text, QRect geometry, bool bold)
{
    auto* l = new QLabel(text, this);
    // Plain text, so markup characters in plan or test names are shown as they are.
    l->setTextFormat(Qt::PlainText);
    l->setWordWrap(true);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    l->setFont(arial(9, bold));
    l->setGeometry(geometry);
    return l;
}

QPushButton* PlanDialog::button(const QString& text, QRect geometry, bool bold)
{
    auto* b = new QPushButton(text, this);
    b->setFont(arial(9, bold));
    b->setGeometry(geometry);
    b->setAutoDefault(false);
    return b;
}

} // namespace cv
