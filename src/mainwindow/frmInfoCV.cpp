/*
 * Builds a fixed-size about dialog from absolutely placed labels, a logo panel and an OK button,
 * then appends the version numbers from the about constants to two of the labels. The two link
 * labels are watched by the dialog's own event filter, which feeds their presses and releases to
 * m_linkClick; a completed click hands the label's text to the replaceable shell opener. OK, Esc
 * and the close box all end in closeEvent, which emits closed once. ShowAboutBox keeps at most one
 * box alive through a static guarded pointer, centres it on the main window's screen and disables
 * the main window until closed fires.
 */
#include "frmInfoCV.h"

#include "core/ui/OpenWithShell.h"
#include "core/ui/StartupWindows.h"
#include "mainwindow/AboutInfo.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QWindow>

#include <algorithm>

namespace cv {

namespace {

// Sets a pixel size rather than a point size, so the text is measured in the same units as the
// fixed label rectangles.
QFont arialPx(int pixels, bool bold = false, bool underline = false)
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(pixels);
    font.setBold(bold);
    font.setUnderline(underline);
    return font;
}

// Font sizes in pixels (points x 96 / 72).
constexpr int Px8_25pt = 11;
// 9 × 96 / 72 = 12; likewise 8.25 × 96 / 72 = 11, 9.75 × 96 / 72 = 13 and 12 × 96 / 72 = 16.
constexpr int Px9pt = 12;
constexpr int Px9_75pt = 13;
constexpr int Px12pt = 16;

// Plain text format shows the about strings literally, never as rich text. The label belongs to
// parent through Qt's parent-child ownership.
QLabel* makeLabel(QWidget* parent, const char* name, const QString& text, QRect geometry, const QFont& font)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setGeometry(geometry);
    label->setFont(font);
    return label;
}

} // namespace

// The flag set gives a dialog with a title and a close button only. The default opener forwards to
// OpenWithShell until setShellOpener replaces it.
frmInfoCV::frmInfoCV(QWidget* parent)
    : QWidget(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , m_openWithShell([](const QString& target) { return OpenWithShell(target); })
{
    setObjectName(QStringLiteral("frmInfoCV"));
    // The size is fixed because every child below is placed at absolute pixel positions.
    setFixedSize(561, 369);
    setFont(arialPx(Px9pt));

    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(16, 16, 169, 337);
    // Without auto-fill the palette's Window colour is not painted, and the label would not show
    // as a coloured panel behind the logo.
    Label1->setAutoFillBackground(true);
    QPalette panel = Label1->palette();
    panel.setColor(QPalette::Window, QColor(3, 48, 152));
    Label1->setPalette(panel);

    imgLogo = new QLabel(this);
    imgLogo->setObjectName(QStringLiteral("imgLogo"));
    imgLogo->setGeometry(24, 40, 150, 50);
    imgLogo->setPixmap(about::logo());

    // Texts first, the version numbers are appended below.
    lblTitle1 = makeLabel(this, "lblTitle1", QStringLiteral("Corvana   Zezude Davovav"),
        QRect(208, 16, 313, 25), arialPx(Px12pt, true));
    lblTitle3 = makeLabel(this, "lblTitle3",
        QStringLiteral(
            "Training software to prepare for the Basic Occupation Research at the DLR pilots' test"),
        QRect(208, 40, 345, 41), arialPx(Px9_75pt, true));
    // Wrapping lets the long sentence break over the two lines of its 41-pixel-high box.
    lblTitle3->setWordWrap(true);
    lblVersion = makeLabel(
        this, "lblVersion", QStringLiteral("Version"), QRect(208, 80, 313, 25), arialPx(Px9_75pt, true));
    lblTxtCopyright = makeLabel(
        this, "lblTxtCopyright", about::copyrightLine(), QRect(208, 112, 313, 17), arialPx(Px8_25pt));
    lblTxtAllRightsReserved = makeLabel(this, "lblTxtAllRightsReserved", about::allRightsReserved(),
        QRect(208, 128, 313, 17), arialPx(Px8_25pt));
    lblTxtHinweis
        = makeLabel(this, "lblTxtHinweis", about::legalNotice(), QRect(208, 160, 329, 97), arialPx(Px8_25pt));
    lblTxtHinweis->setWordWrap(true);
    lblTxtInternet = makeLabel(
        this, "lblTxtInternet", QStringLiteral("Internet:"), QRect(208, 264, 57, 25), arialPx(Px9_75pt));
    lblHomepage = makeLabel(
        this, "lblHomepage", about::homepage(), QRect(272, 264, 145, 21), arialPx(Px9_75pt, false, true));
    lblTxtEMail = makeLabel(
        this, "lblTxtEMail", QStringLiteral("e-mail:"), QRect(208, 284, 57, 25), arialPx(Px9_75pt));
    lblEMail = makeLabel(
        this, "lblEMail", about::email(), QRect(272, 284, 105, 21), arialPx(Px9_75pt, false, true));
    // The event filter installed here is how mouse clicks on these two labels reach
    // lblHomepage_Click and lblEMail_Click.
    for (QLabel* link : { lblHomepage, lblEMail }) {
        QPalette blue = link->palette();
        blue.setColor(QPalette::WindowText, QColor(0, 0, 255));
        link->setPalette(blue);
        link->setCursor(Qt::UpArrowCursor);
        // An address is never cut off: the label grows to the right when it must.
        link->resize(std::max(link->width(), link->sizeHint().width()), link->height());
        link->installEventFilter(this);
    }

    // Created after the title so that it stands on top of it, right after the product word.
    lblTitle2 = makeLabel(
        this, "lblTitle2", QStringLiteral("\u00ae"), QRect(271, 14, 25, 25), arialPx(Px8_25pt, true));

    cmdOK = new QPushButton(QStringLiteral("OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setGeometry(464, 328, 81, 25);
    cmdOK->setFont(arialPx(Px9pt, true));
    // As the default button, OK is also pressed by Enter.
    cmdOK->setDefault(true);
    connect(cmdOK, &QPushButton::clicked, this, &frmInfoCV::cmdOK_Click);

    setWindowTitle(QStringLiteral("About ") + applicationTitle());
    // The version numbers are appended to the text set above. For example, major 2, minor 1 and
    // revision 5 give "Version 2.1.5", while the title gets only "2.1".
    lblVersion->setText(lblVersion->text()
        + QStringLiteral(" %1.%2.%3")
              .arg(about::VersionMajor)
              .arg(about::VersionMinor)
              .arg(about::VersionRevision));
    lblTitle1->setText(
        lblTitle1->text() + QStringLiteral(" %1.%2").arg(about::VersionMajor).arg(about::VersionMinor));
}

// close() leads to closeEvent and the closed signal; with WA_DeleteOnClose set by ShowAboutBox,
// the box is then deleted.
void frmInfoCV::cmdOK_Click()
{
    close();
}

void frmInfoCV::lblHomepage_Click()
{
    // The opener may have been set empty through setShellOpener; its int result is ignored.
    if (m_openWithShell)
        m_openWithShell(lblHomepage->text());
}

void frmInfoCV::lblEMail_Click()
{
    // The mailto: prefix makes the shell treat the bare address as a mail link.
    if (m_openWithShell)
        m_openWithShell(QStringLiteral("mailto:") + lblEMail->text());
}

void frmInfoCV::keyPressEvent(QKeyEvent* event)
{
    // OK is the window's cancel button: Esc presses it.
    if (event->key() == Qt::Key_Escape) {
        // click() emits clicked, so Esc takes the same path as a mouse press on OK.
        cmdOK->click();
        return;
    }
    QWidget::keyPressEvent(event);
}

bool frmInfoCV::eventFilter(QObject* watched, QEvent* event)
{
    // Any other watched object is left entirely to the base class.
    const int link = watched == lblHomepage ? 0 : watched == lblEMail ? 1 : -1;
    if (link < 0)
        return QWidget::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        // A double-click is handled as a press as well, so the second click of a quick pair still
        // starts a click.
        m_linkClick.press(*static_cast<QMouseEvent*>(event), link);
        break;
    case QEvent::MouseButtonRelease: {
        const auto* release = static_cast<QMouseEvent*>(event);
        // When the pointer has left the label before release, -1 is passed instead of the index;
        // m_linkClick.release decides from this and the earlier press whether a click has
        // completed.
        const bool over = static_cast<QWidget*>(watched)->rect().contains(release->position().toPoint());
        if (!m_linkClick.release(*release, over ? link : -1))
            break;
        if (link == 0)
            lblHomepage_Click();
        else
            lblEMail_Click();
        // The release is consumed once the link has been opened.
        return true;
    }
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

void frmInfoCV::closeEvent(QCloseEvent* event)
{
    // The flag makes closed fire only on the first close, even if closeEvent runs again.
    event->accept();
    if (!m_closedSent) {
        m_closedSent = true;
        emit closed();
    }
}

frmInfoCV* ShowAboutBox(QWidget* mainWindow)
{
    // A QPointer becomes null when its box is deleted after closing, so the next call builds a
    // fresh box.
    static QPointer<frmInfoCV> open;
    if (open) {
        open->raise();
        open->activateWindow();
        return open;
    }
    // The box has no parent and is a top-level window; WA_DeleteOnClose alone ends its life.
    auto* box = new frmInfoCV();
    box->setAttribute(Qt::WA_DeleteOnClose);
    QPointer<QWidget> main = mainWindow;
    // main is a guarded pointer, so a main window destroyed in the meantime is skipped. Using box
    // as the context object drops the connection when the box is deleted.
    QObject::connect(box, &frmInfoCV::closed, box, [box, main] {
        box->hide();
        if (!main)
            return;
        main->setEnabled(true);
        main->raise();
        main->activateWindow();
    });
    open = box;

    // winId() creates the native window now, so that windowHandle() is non-null for
    // setTransientParent before show().
    box->winId();
    if (main && main->window()->windowHandle() && box->windowHandle())
        box->windowHandle()->setTransientParent(main->window()->windowHandle());
    // With no main window the primary screen is used. For example, an available area of 1920×1040
    // at the origin has its centre at (959, 519); minus (280, 184) puts the box at (679, 335).
    if (QScreen* screen = main ? main->screen() : QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        box->move(area.center() - QPoint(box->width() / 2, box->height() / 2));
    }
    box->show();
    box->raise();
    box->activateWindow();
    // The main window is disabled only after the box is shown; the closed handler above enables it
    // again.
    if (main)
        main->setEnabled(false);
    return box;
}

} // namespace cv
