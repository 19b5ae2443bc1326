/*
 * Builds the run window's widgets once. Each layoutTasks resets the counters, the keyboard and the
 * shown-task flag, and shows only the input panel of the configured mode. onRunStarted draws the
 * first task. Every answer, whether from a button, the typed field or the 40 ms keyboard poll,
 * goes through Eingabe, which counts it right or wrong and draws the next task at once.
 * AufgabeAnzeigen places the cached aircraft picture and the dot. scoreRun hands the counters to
 * the RPT scoring, and stageDetailsPicture shows a fixed seeded task.
 */
#include "frmRPT.h"

#include "modRPT.h"

#include "families/common/FrameFonts.h"

#include "core/DrawnButtonStyle.h"
#include "core/Random.h"
#include "core/ui/ProgramFonts.h"

#include <QFrame>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>

namespace cv {

namespace {

// Background colour of the four input panels.
const QColor kPanel(192, 192, 255);

QFont panelFont()
{
    QFont font(drawnButtonFontFamily(QStringLiteral("MS Sans Serif")));
    // 9.75 points converted to a pixel size, bold, used for panel titles and answer buttons.
    font.setPixelSize(fontPixelsForPoints(9.75));
    font.setBold(true);
    return font;
}

// A twin-engine airliner from above, nose up, about the origin, 150 pixels long.
QPainterPath aircraftPath()
{
    // Fuselage with a rounded nose and a tapered tail.
    QPainterPath body;
    body.moveTo(0, -75);
    body.cubicTo(7, -72, 9, -60, 9, -48);
    body.lineTo(9, 45);
    body.lineTo(4, 70);
    body.lineTo(-4, 70);
    body.lineTo(-9, 45);
    body.lineTo(-9, -48);
    body.cubicTo(-9, -60, -7, -72, 0, -75);
    QPainterPath plane = body;
    // Swept wings.
    QPainterPath wings;
    wings.moveTo(-8, -12);
    wings.lineTo(-72, 18);
    wings.lineTo(-72, 28);
    wings.lineTo(-8, 10);
    wings.lineTo(8, 10);
    wings.lineTo(72, 28);
    wings.lineTo(72, 18);
    wings.lineTo(8, -12);
    wings.closeSubpath();
    // The parts are united rather than added as subpaths, so overlapping areas fill as one solid
    // shape instead of leaving holes under the fill rule.
    plane = plane.united(wings);
    // Two engines under the wings.
    QPainterPath engines;
    engines.addRoundedRect(QRectF(-37, -8, 10, 24), 4, 4);
    engines.addRoundedRect(QRectF(27, -8, 10, 24), 4, 4);
    plane = plane.united(engines);
    // Tailplane.
    QPainterPath tail;
    tail.moveTo(-4, 50);
    tail.lineTo(-28, 66);
    tail.lineTo(-28, 72);
    tail.lineTo(-4, 66);
    tail.lineTo(4, 66);
    tail.lineTo(28, 72);
    tail.lineTo(28, 66);
    tail.lineTo(4, 50);
    tail.closeSubpath();
    plane = plane.united(tail);
    // Every point lies within about 77.3 pixels of the origin, with the wing tip (72, 28) and
    // tailplane tip (28, 72) farthest out. The shape therefore never leaves the 160 x 160 picture
    // at any rotation.
    return plane;
}

// The dot: a filled black circle.
class Dot : public QWidget {
public:
    explicit Dot(QWidget* parent)
        : QWidget(parent)
    {
        resize(frmRPT::DotSide, frmRPT::DotSide);
        // Clicks go through the dot to whatever lies beneath it.
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::black);
        // Inset by half a pixel so that the antialiased edge stays inside the 25 x 25 widget.
        p.drawEllipse(QRectF(0.5, 0.5, width() - 1, height() - 1));
    }
};

QFrame* panel(QWidget* parent, const QRect& geometry, const QString& title, int titleWidth)
{
    auto* frame = new QFrame(parent);
    frame->setGeometry(geometry);
    frame->setFrameShape(QFrame::Box);
    frame->setLineWidth(1);
    frame->setAutoFillBackground(true);
    QPalette palette = frame->palette();
    palette.setColor(QPalette::Window, kPanel);
    frame->setPalette(palette);
    auto* label = new QLabel(title, frame);
    label->setGeometry(16, 12, titleWidth, 25);
    label->setFont(panelFont());
    // Hidden until layoutTasks shows the panel of the chosen mode.
    frame->hide();
    return frame;
}

QPushButton* answerButton(QWidget* parent, int number, const QRect& geometry)
{
    auto* button = new QPushButton(QString::number(number), parent);
    button->setGeometry(geometry);
    button->setFont(panelFont());
    button->setAutoDefault(false);
    return button;
}

} // namespace

QPixmap RptAircraftPicture(int heading)
{
    // Keyed by heading. Tasks only give 0 to 355 in steps of 5, so they fill at most 72 entries.
    static QHash<int, QPixmap> cache;
    const auto found = cache.constFind(heading);
    if (found != cache.constEnd())
        return *found;
    QPixmap picture(frmRPT::AircraftSize);
    picture.fill(Qt::white);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    // The rotation is about the picture's centre, which is the origin of aircraftPath.
    p.translate(frmRPT::AircraftSize.width() / 2.0, frmRPT::AircraftSize.height() / 2.0);
    p.rotate(heading);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    p.drawPath(aircraftPath());
    // Painting is ended before the picture is cached and returned.
    p.end();
    cache.insert(heading, picture);
    return picture;
}

frmRPT::frmRPT(modRPT& module)
    : RunWindowBase(module)
    , m_rpt(module)
{
    setObjectName(QStringLiteral("frmRPT"));
    setBackgroundColour(Qt::white);
    MenuStripShape strip = MenuStripShape::sideBySide();
    strip.exitCaption = QStringLiteral("Beenden");
    setMenuStripShape(strip);

    picHintergrund = new QWidget(this);
    picHintergrund->resize(AreaSize);
    picHintergrund->setAutoFillBackground(true);
    QPalette area = picHintergrund->palette();
    area.setColor(QPalette::Window, Qt::white);
    picHintergrund->setPalette(area);

    picEingabefeld12 = panel(picHintergrund, { 544, 320, 195, 241 }, QStringLiteral("Eingabe"), 89);
    picEingabefeldUhr = panel(picHintergrund, { 528, 320, 231, 257 }, QStringLiteral("Eingabe"), 89);
    // The typed field and keyboard panels share one place; layoutTasks shows only one panel at a
    // time.
    picEingabefeldFeld = panel(picHintergrund, { 544, 416, 195, 145 }, QStringLiteral("Eingabe"), 89);
    picEingabefeldTastatur
        = panel(picHintergrund, { 544, 416, 195, 145 }, QStringLiteral("Eingabe über Tastatur"), 169);

    // The aircraft sits halfway between the task area's left edge and the answer panel.
    picFlugzeug = new QLabel(picHintergrund);
    // With the panels at x 544, the aircraft label sits at (192, 220) with its centre at (272,
    // 300). The 200-pixel circle then keeps the dot between x 60 and 485, clear of the panels, and
    // between y 88 and 513.
    picFlugzeug->setGeometry((picEingabefeld12->x() - AircraftSize.width()) / 2,
        (AreaSize.height() - AircraftSize.height()) / 2, AircraftSize.width(), AircraftSize.height());
    shpPunkt = new Dot(picHintergrund);
    shpPunkt->hide();

    // Entry i - 1 is the top-left corner of button i: 12 at the top, 3 at the right and 6 at the
    // bottom, as on a clock face.
    const QPoint clock[12] = { { 138, 45 }, { 173, 80 }, { 186, 120 }, { 173, 160 }, { 138, 195 }, { 98, 208 },
        { 58, 195 }, { 23, 160 }, { 10, 120 }, { 23, 80 }, { 58, 45 }, { 98, 32 } };
    for (int i = 1; i <= 12; ++i) {
        const int row = (i - 1) / 3;
        const int column = (i - 1) % 3;
        // Three columns and four rows: button 5 lands in row 1, column 1, at (72, 88).
        auto* sorted = answerButton(picEingabefeld12, i, { 16 + 56 * column, 40 + 48 * row, 49, 41 });
        // Both button sets call Eingabe with their own number.
        connect(sorted, &QPushButton::clicked, this, [this, i] { Eingabe(i); });
        cmdEingabe12.push_back(sorted);
        auto* onClock = answerButton(picEingabefeldUhr, i, QRect(clock[i - 1], QSize(33, 33)));
        connect(onClock, &QPushButton::clicked, this, [this, i] { Eingabe(i); });
        cmdEingabeUhr.push_back(onClock);
    }

    txtEingabefeldFeld = new QLineEdit(picEingabefeldFeld);
    txtEingabefeldFeld->setGeometry(16, 40, 105, 81);
    txtEingabefeldFeld->setFont(ArialPixelFont(48));
    cmdEingabeFeld = new QPushButton(QStringLiteral("OK"), picEingabefeldFeld);
    cmdEingabeFeld->setGeometry(128, 88, 49, 33);
    cmdEingabeFeld->setFont(panelFont());
    cmdEingabeFeld->setAutoDefault(false);
    connect(cmdEingabeFeld, &QPushButton::clicked, this, [this] { cmdEingabeFeld_Click(); });

    lblEingabeTastatur = new QLabel(picEingabefeldTastatur);
    lblEingabeTastatur->setGeometry(16, 40, 161, 73);
    lblEingabeTastatur->setFont(ArialPixelFont(36, true));
    lblEingabeTastatur->setAlignment(Qt::AlignCenter);
    auto* hint = new QLabel(QStringLiteral("(Eingabe mit ENTER abschließen)"), picEingabefeldTastatur);
    hint->setGeometry(8, 112, 177, 25);
    hint->setFont(dialogFont());
    hint->setAlignment(Qt::AlignCenter);

    // The keyboard is polled every 40 ms. The timer runs only in keyboard mode, where
    // AufgabeGenerieren starts it.
    tmrTastatur.setInterval(40);
    connect(&tmrTastatur, &RunTimer::timeout, this, &frmRPT::tmrTastatur_Timer);
    registerTimer(&tmrTastatur);
}

void frmRPT::layoutTasks()
{
    picHintergrund->move((width() - AreaSize.width()) / 2, (height() - AreaSize.height()) / 2);
    // Keeps the countdown above the task area.
    picHintergrund->stackUnder(picCountdown);
    m_counters = {};
    m_keyboard = {};
    m_taskShown = false;
    tmrTastatur.stop();
    // The dialog and a received configuration both give at least one position.
    m_positions = std::max<int>(1, m_rpt.RPTPositions());
    m_mode = m_rpt.RPTInputMode();
    // A mode outside 0..3 falls back to the sorted buttons.
    if (m_mode < SortedButtons || m_mode > Keyboard)
        m_mode = SortedButtons;
    picEingabefeld12->setVisible(m_mode == SortedButtons);
    picEingabefeldUhr->setVisible(m_mode == ClockButtons);
    picEingabefeldFeld->setVisible(m_mode == TypedField);
    picEingabefeldTastatur->setVisible(m_mode == Keyboard);
    // Positions without a button stay visible, disabled.
    for (int i = 1; i <= 12; ++i) {
        // With 8 positions, buttons 9 to 12 stay visible but disabled.
        cmdEingabe12[i - 1]->setEnabled(i <= m_positions);
        cmdEingabeUhr[i - 1]->setEnabled(i <= m_positions);
    }
    txtEingabefeldFeld->clear();
    lblEingabeTastatur->clear();
    picFlugzeug->clear();
    // The dot stays hidden until AufgabeAnzeigen places it.
    shpPunkt->hide();
}

void frmRPT::onRunStarted()
{
    AufgabeGenerieren();
}

void frmRPT::AufgabeGenerieren()
{
    m_task = GenerateRptTask(m_positions, random());
    AufgabeAnzeigen();
    if (m_mode == Keyboard) {
        if (!tmrTastatur.isActive())
            tmrTastatur.start();
        // Presses made before this task are dropped. A key that is still down keeps the keyboard
        // held until it is released.
        RptKeyboard::forgetPresses(keys());
    }
    if (m_mode == TypedField)
        txtEingabefeldFeld->setFocus();
}

void frmRPT::AufgabeAnzeigen()
{
    picFlugzeug->setPixmap(RptAircraftPicture(m_task.heading));
    // The aircraft picture's centre in task-area coordinates, the point the dot circles around.
    const QPoint centre(picFlugzeug->x() + AircraftSize.width() / 2, picFlugzeug->y() + AircraftSize.height() / 2);
    const QPoint dot = RptDotCentre(centre, m_task.heading, m_task.dotAngle);
    // Moved back by half the side (12), so that the dot's centre lands on the computed point.
    shpPunkt->move(dot.x() - DotSide / 2, dot.y() - DotSide / 2);
    shpPunkt->show();
    // Until this is set, Eingabe ignores every answer.
    m_taskShown = true;
}

void frmRPT::Eingabe(int zahl)
{
    // Answers are not counted before the first task, after the run or while input is blocked.
    if (runEnded() || inputBlocked() || !m_taskShown)
        return;
    if (zahl == m_task.position)
        ++m_counters.right;
    else
        ++m_counters.wrong;
    // The next task comes at once, whether the answer was right or wrong.
    AufgabeGenerieren();
}

void frmRPT::cmdEingabeFeld_Click()
{
    if (runEnded() || inputBlocked())
        return;
    const auto answer = RptTypedAnswer(txtEingabefeldFeld->text());
    if (!answer) {
        // Nothing is counted for a refused entry; the field is emptied and focus moves to OK.
        context().showMessage(this, BoxIcon::Warning, QStringLiteral("Eingabefehler"));
        txtEingabefeldFeld->clear();
        cmdEingabeFeld->setFocus();
        return;
    }
    // Any one- or two-digit number counts: with 12 positions, "0" or "99" is a wrong answer.
    Eingabe(*answer);
    txtEingabefeldFeld->clear();
}

void frmRPT::tmrTastatur_Timer()
{
    if (runEnded())
        return;
    const auto answer = m_keyboard.poll(keys());
    // The caption is refreshed on every poll, so digits and Backspace show at once.
    lblEingabeTastatur->setText(m_keyboard.caption());
    if (answer)
        Eingabe(*answer);
}

RunOutcome frmRPT::scoreRun()
{
    // The seconds left are passed in; RptOutcome turns them back into seconds used.
    return RptOutcome(m_counters, m_positions, clock().duration(), clock().duration() - clock().secondsUsed());
}

bool frmRPT::stageDetailsPicture()
{
    // layoutTasks first sets the mode, panel and position count used for the picture.
    layoutTasks();
    // The fixed seed 18 gives the same task each time the picture is staged.
    SeededRandom random(18);
    m_task = GenerateRptTask(m_positions, random);
    AufgabeAnzeigen();
    return true;
}

} // namespace cv
