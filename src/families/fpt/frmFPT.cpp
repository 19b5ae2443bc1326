/*
 * Draws the aircraft positioning pictures and runs a task round. The constructor creates four
 * hidden answer buttons. layoutTasks reads the rotation count, clears the counters and task, and
 * rebuilds the row of picture labels. onRunStarted shows the first task, and each accepted click
 * counts the answer and draws the next one. scoreRun passes the counters and the clock to
 * FptOutcome, and the details picture shows a task from a fixed seed.
 */
#include "frmFPT.h"

#include "FptScoring.h"
#include "modFPT.h"

#include "core/Random.h"

#include <QFont>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>

namespace cv {

namespace {

// The path is filled white with a 2.5-pixel dark round-jointed outline on a transparent picture of
// PictureSize.
QPixmap outlined(const QPainterPath& path)
{
    QPixmap picture(frmFPT::PictureSize);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(20, 20, 20), 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::white);
    p.drawPath(path);
    return picture;
}

} // namespace

QPixmap FptArrowPicture(FptArrow arrow)
{
    // An arrow pointing right, 60 x 32 about the origin; upright ones are shortened to fit.
    QPainterPath right;
    right.moveTo(-30, -6);
    right.lineTo(8, -6);
    right.lineTo(8, -16);
    right.lineTo(30, 0);
    right.lineTo(8, 16);
    right.lineTo(8, 6);
    right.lineTo(-30, 6);
    right.closeSubpath();
    // QTransform applies these steps to points in reverse order: scale, then rotate, then move to
    // the centre. Upright arrows are shrunk along their length first, from 60 to 39, so they fit
    // the 44-pixel height.
    QTransform turn;
    turn.translate(frmFPT::PictureSize.width() / 2.0, frmFPT::PictureSize.height() / 2.0);
    switch (arrow) {
    case FptArrow::Up:
        turn.rotate(-90);
        turn.scale(0.65, 1);
        break;
    case FptArrow::Down:
        turn.rotate(90);
        turn.scale(0.65, 1);
        break;
    case FptArrow::Left:
        turn.rotate(180);
        break;
    case FptArrow::Right:
        break;
    }
    return outlined(turn.map(right));
}

QPixmap FptTurnPicture(FptTurn turn)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(26);
    font.setBold(true);
    QPainterPath text;
    // The text is laid out at the origin, then shifted so its bounding box is centred in the
    // picture.
    text.addText(0, 0, font, FptTurnText(turn));
    const QRectF bounds = text.boundingRect();
    text.translate(
        (frmFPT::PictureSize.width() - bounds.width()) / 2 - bounds.left(),
        (frmFPT::PictureSize.height() - bounds.height()) / 2 - bounds.top());
    return outlined(text);
}

frmFPT::frmFPT(modFPT& module)
    : RunWindowBase(module)
    , m_fpt(module)
{
    setObjectName(QStringLiteral("frmFPT"));
    setBackgroundColour(QColor(37, 37, 37));
    QFont buttonFont(QStringLiteral("DejaVu Sans"));
    buttonFont.setPixelSize(19); // Verdana 14.25
    for (int i = 0; i < FptAnswerCount; ++i) {
        auto* button = new QPushButton(FptAnswerText(i), this);
        button->setFont(buttonFont);
        button->resize(ButtonSize);
        button->setAutoDefault(false);
        button->hide();
        // Each button passes its own index, which cmdEingabe_Click turns back into the answer
        // text.
        connect(button, &QPushButton::clicked, this, [this, i] { cmdEingabe_Click(i); });
        cmdEingabe.push_back(button);
    }
}

void frmFPT::layoutTasks()
{
    // The count is read here, so a changed setting takes effect at the next layout.
    m_rotations = m_fpt.FPTRotations();
    m_counters = {};
    m_task = {};
    // The old labels are deleted so that a repeated layout does not stack new pictures over them.
    qDeleteAll(imgZeichen);
    imgZeichen.clear();
    // Two extra slots hold the start and target arrows. For example, 5 rotations give 7 slots of
    // 85 pixels, a 595-pixel row centred in the window. Each picture is 5 pixels in from its
    // slot's left edge, centring the 75-pixel picture in the 85-pixel slot.
    const int n = std::max(0, m_rotations) + 2;
    const int slot = PictureSize.width() + 10;
    for (int i = 0; i < n; ++i) {
        auto* picture = new QLabel(this);
        picture->setGeometry((width() - slot * n) / 2 + slot * i + 5,
            (height() - PictureSize.height()) / 2 - 50, PictureSize.width(), PictureSize.height());
        picture->show();
        imgZeichen.push_back(picture);
    }
    // Four buttons, 30 pixels apart, the group centred.
    const int shift[FptAnswerCount] = { -45, -15, 15, 45 };
    for (int i = 0; i < FptAnswerCount; ++i) {
        cmdEingabe[i]->move((width() - ButtonSize.width() * 4) / 2 + ButtonSize.width() * i + shift[i],
            (height() - ButtonSize.height()) / 2 + 50);
        cmdEingabe[i]->show();
    }
}

void frmFPT::onRunStarted()
{
    GeneriereAufgabe();
}

void frmFPT::GeneriereAufgabe()
{
    m_task = GenerateFptTask(m_rotations, random());
    showTask();
}

void frmFPT::showTask()
{
    // The guard covers a call made before layoutTasks has built the row.
    if (imgZeichen.isEmpty())
        return;
    imgZeichen.front()->setPixmap(FptArrowPicture(m_task.start));
    // Both limits bound the loop, so turns beyond the available labels are not drawn.
    for (int i = 0; i < int(m_task.turns.size()) && i + 1 < imgZeichen.size(); ++i)
        imgZeichen[i + 1]->setPixmap(FptTurnPicture(m_task.turns[std::size_t(i)]));
    imgZeichen.back()->setPixmap(FptArrowPicture(m_task.target));
}

void frmFPT::cmdEingabe_Click(int index)
{
    // Clicks are ignored after the end, while input is blocked, and before any task exists (an
    // empty expected text).
    if (runEnded() || inputBlocked() || m_task.expected.isEmpty())
        return;
    m_counters.answer(FptAnswerText(index), m_task.expected);
    GeneriereAufgabe();
}

RunOutcome frmFPT::scoreRun()
{
    // The seconds left are passed as duration minus secondsUsed. FptOutcome subtracts them from
    // the duration again to book the seconds used.
    return FptOutcome(
        m_counters, m_rotations, clock().duration(), clock().duration() - clock().secondsUsed());
}

bool frmFPT::stageDetailsPicture()
{
    layoutTasks();
    // The fixed seed 3 makes this picture the same every time.
    SeededRandom random(3);
    m_task = GenerateFptTask(m_rotations, random);
    showTask();
    return true;
}

} // namespace cv
