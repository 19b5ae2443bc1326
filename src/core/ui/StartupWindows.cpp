/*
 * Builds the windows shown at start-up: a frameless, always-on-top title splash, a disabled black
 * background that covers the primary screen, and a small window that carries the application's
 * title and icon. It also draws the program icon. The splash composes its picture from title_art
 * images on fixed pixel positions and centres itself on the primary screen. It emits shownOnScreen
 * once its native window's first expose has been drawn. To catch that expose, showEvent installs a
 * filter on the native window, and eventFilter removes it the first time it fires.
 */
#include "StartupWindows.h"

#include "TitleArt.h"

#include <QGuiApplication>
#include <QIcon>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <QWindow>

namespace cv {

QString applicationTitle() { return QStringLiteral("Corvana Training Software"); }

// The window is centred on the screen's full geometry. For example, a 764x346 window on a
// 1920x1080 screen at the origin goes to (578, 367). With no primary screen the result is (0, 0).
QPoint screenCentredPosition(QSize size)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return {};
    const QRect area = screen->geometry();
    return { area.left() + (area.width() - size.width()) / 2,
        area.top() + (area.height() - size.height()) / 2 };
}

frmTitleCV::frmTitleCV(const QString& programTitle, QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("frmTitleCV"));
    setFixedSize(764, 346);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(0, 0, 128));
    setPalette(pal);

    auto* back = new QLabel(this);
    back->setGeometry(0, 0, 764, 346);
    back->setPixmap(QPixmap::fromImage(title_art::background()));

    imgTitelEnglisch1 = new QLabel(this);
    imgTitelEnglisch1->setObjectName(QStringLiteral("imgTitelEnglisch1"));
    imgTitelEnglisch1->setGeometry(43, 113, 387, 37);
    imgTitelEnglisch1->setPixmap(QPixmap::fromImage(title_art::textLine(programTitle, 387, 37, 26, true)));

    imgTitelEnglisch2 = new QLabel(this);
    imgTitelEnglisch2->setObjectName(QStringLiteral("imgTitelEnglisch2"));
    imgTitelEnglisch2->setGeometry(43, 165, 701, 25);
    imgTitelEnglisch2->setPixmap(QPixmap::fromImage(title_art::textLine(
        QStringLiteral("Training for the computer-based aptitude tests of pilot selection"), 701, 25, 17, false)));

    // The five photos sit on one row at y 204, spaced 151 pixels apart.
    const int lefts[5] = { 6, 157, 308, 459, 610 };
    for (int i = 0; i < 5; ++i) {
        picLife[i] = new QLabel(this);
        picLife[i]->setObjectName(QStringLiteral("picLife%1").arg(i));
        picLife[i]->setGeometry(lefts[i], 204, title_art::PhotoWidth, title_art::PhotoHeight);
        picLife[i]->setPixmap(QPixmap::fromImage(title_art::photo(i, true)));
    }
    centreOnScreen();
}

void frmTitleCV::centreOnScreen()
{
    move(screenCentredPosition(size()));
}

void frmTitleCV::showEvent(QShowEvent* event)
{
    // The native window exists now and is not yet visible: its first expose is seen.
    if (QWindow* window = windowHandle())
        window->installEventFilter(this);
    QWidget::showEvent(event);
}

bool frmTitleCV::eventFilter(QObject* watched, QEvent* event)
{
    // Only an expose of the native window that leaves it exposed counts, and only the first, so
    // shownOnScreen is emitted once.
    if (!m_onScreen && event->type() == QEvent::Expose && watched == windowHandle() && windowHandle()->isExposed()) {
        m_onScreen = true;
        // The filter is removed before the expose is delivered, so the delivery below does not
        // come back through this filter.
        watched->removeEventFilter(this);
        // The window draws itself on this expose; it is told as shown once it is drawn.
        static_cast<QObject*>(watched)->event(event);
        // The expose has already been delivered, so returning true keeps Qt from delivering it a
        // second time.
        emit shownOnScreen();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

frmBackground::frmBackground(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("frmBackground"));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::black);
    setPalette(pal);
    // A disabled widget receives no mouse or keyboard input, so the background only covers the
    // screen.
    setEnabled(false);
    fitToScreen();
}

void frmBackground::fitToScreen()
{
    if (QScreen* screen = QGuiApplication::primaryScreen())
        setGeometry(screen->geometry());
}

frmIcon::frmIcon(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("frmIcon"));
    setWindowTitle(applicationTitle());
    setWindowIcon(programIcon());
    resize(160, 40);
}

void frmIcon::placeOffScreen()
{
    // Right edge about 7 pixels left of the screen, bottom edge 7 pixels above it.
    const QRect screen = QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->geometry() : QRect();
    // With no primary screen the rectangle is empty. The 160x40 window then goes to (-167, -47).
    move(screen.left() - width() - 7, screen.top() - height() - 7);
    lower();
}

QIcon programIcon()
{
    QIcon icon;
    // The same 16-unit design is scaled to each pixmap size, so every size shares one drawing.
    for (int size : { 16, 32, 48, 64 }) {
        QPixmap pixmap(size, size);
        pixmap.fill(Qt::transparent);
        QPainter p(&pixmap);
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(size / 16.0, size / 16.0);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 128));
        p.drawRoundedRect(QRectF(0, 0, 16, 16), 3, 3);
        QPainterPath plane;
        plane.moveTo(8, 1.5);
        plane.lineTo(9, 6);
        plane.lineTo(14.5, 9);
        plane.lineTo(14.5, 10);
        plane.lineTo(9, 8.5);
        plane.lineTo(8.7, 12.5);
        plane.lineTo(10.5, 14);
        plane.lineTo(5.5, 14);
        plane.lineTo(7.3, 12.5);
        plane.lineTo(7, 8.5);
        plane.lineTo(1.5, 10);
        plane.lineTo(1.5, 9);
        plane.lineTo(7, 6);
        plane.closeSubpath();
        p.setBrush(QColor(255, 204, 0));
        p.drawPath(plane);
        icon.addPixmap(pixmap);
    }
    return icon;
}

} // namespace cv
