/*
 * Runs the bend counting task. layoutTasks reads the bend count and mode from the module and
 * resets the counters and path, onRunStarted makes the first path, and each answer button click
 * scores the current path and makes the next one. KurDrawing only points at the path, so the path
 * must stay alive in m_path while it is shown. scoreRun hands the counters to KurOutcome.
 */
#include "frmKur.h"

#include "modKur.h"

#include "core/Random.h"

#include <QFont>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>

#include <algorithm>

namespace cv {

namespace {
const QColor kGrey(224, 224, 224);
}

KurDrawing::KurDrawing(QWidget* parent)
    : QWidget(parent)
{
    resize(Side, Side);
}

void KurDrawing::setPath(const KurPath* path)
{
    m_path = path;
    update();
}

void KurDrawing::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    p.setPen(QColor(128, 128, 128));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
    // Only the frame is drawn while no path is set or the path has fewer than two points, as
    // between layoutTasks and the first path.
    if (!m_path || m_path->points.size() < 2)
        return;
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    const auto& pts = m_path->points;
    for (std::size_t i = 0; i + 1 < pts.size(); ++i)
        p.drawLine(pts[i], pts[i + 1]);
    // The arrowhead, about 36 x 36, centred on the end and pointing `arrowAngle` degrees
    // from straight down towards the right.
    QPainterPath head;
    head.moveTo(0, 16);
    head.lineTo(-12, -14);
    head.lineTo(0, -6);
    head.lineTo(12, -14);
    head.closeSubpath();
    QTransform t;
    t.translate(pts.back().x(), pts.back().y());
    // A negative rotation turns counter-clockwise on screen, which swings the downward tip towards
    // the right.
    t.rotate(-m_path->arrowAngle);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    p.drawPath(t.map(head));
}

frmKur::frmKur(modKur& module)
    : RunWindowBase(module)
    , m_kur(module)
{
    setObjectName(QStringLiteral("frmKur"));
    setBackgroundColour(kGrey);
    picHintergrund = new QWidget(this);
    picHintergrund->resize(PanelSize);
    picDarstellung = new KurDrawing(picHintergrund);
    // Placed 70 pixels left of centre to leave room for the letter and the buttons at x 648: (840
    // - 560) / 2 - 70 = 70 and (640 - 560) / 2 = 40.
    picDarstellung->move((PanelSize.width() - KurDrawing::Side) / 2 - 70, (PanelSize.height() - KurDrawing::Side) / 2);
    lblKurvenart = new QLabel(picHintergrund);
    lblKurvenart->setGeometry(648, 32, 161, 113);
    lblKurvenart->setAlignment(Qt::AlignCenter);
    QFont letter(QStringLiteral("Liberation Sans"));
    letter.setPixelSize(91); // Arial 68.25
    letter.setBold(true);
    lblKurvenart->setFont(letter);
    lblKurvenart->setStyleSheet(QStringLiteral("color: black; background: transparent;"));
    picEingabefeld = new QWidget(picHintergrund);
    picEingabefeld->setGeometry(QRect(QPoint(648, 152), AnswerPanelSize));
}

void frmKur::createAnswerButtons(int count)
{
    // Buttons from an earlier layout are deleted before the list is cleared, so repeated layouts
    // neither leak buttons nor stack them.
    qDeleteAll(cmdEingabe);
    cmdEingabe.clear();
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(15); // Arial 11.25
    font.setBold(true);
    // The column's 470 pixels less 48 are split evenly. Example: 8 bends give 9 buttons and a
    // pitch of 422 / 9 = 46.9, so buttons 40 pixels high start at y 32, 78, 125 and so on.
    const double pitch = double(AnswerPanelSize.height() - 48) / count;
    for (int k = 0; k < count; ++k) {
        auto* button = new QPushButton(QString::number(k), picEingabefeld);
        button->setFont(font);
        button->setAutoDefault(false);
        button->setGeometry(32, int(32 + k * pitch), 105, int(pitch - 6));
        button->show();
        // Each lambda captures its own k, the bend count that the button stands for.
        connect(button, &QPushButton::clicked, this, [this, k] { cmdEingabe_Click(k); });
        cmdEingabe.push_back(button);
    }
}

void frmKur::layoutTasks()
{
    picHintergrund->move((width() - PanelSize.width()) / 2, (height() - PanelSize.height()) / 2 + 20);
    // Keeps the countdown above the task panel.
    picHintergrund->stackUnder(picCountdown);
    // Only the dialog's range reaches here; the clamp keeps a path within the grid.
    m_bends = std::clamp<int>(m_kur.KurCurves(), KurMinCurves, KurMaxCurves);
    const int mode = m_kur.KurMode();
    // Any mode other than 0 or 1 means random.
    m_kind = mode == 0 ? KurBendKind::Left : mode == 1 ? KurBendKind::Right : KurBendKind::Random;
    m_counters = {};
    m_path = {};
    // The drawing still points at m_path; clearing its pointer keeps it from showing the emptied
    // path until the first path is made.
    picDarstellung->setPath(nullptr);
    lblKurvenart->clear();
    createAnswerButtons(m_bends + 1);
}

void frmKur::onRunStarted()
{
    LinienGenerieren();
}

void frmKur::LinienGenerieren()
{
    m_path = GenerateKurPath(m_bends, m_kind, random());
    picDarstellung->setPath(&m_path);
    lblKurvenart->setText(QString(m_path.count));
}

void frmKur::cmdEingabe_Click(int index)
{
    // The empty-path check ignores clicks made before onRunStarted has produced a path.
    if (runEnded() || inputBlocked() || m_path.points.empty())
        return;
    if (KurAnswerIsRight(m_path, index))
        ++m_counters.correct;
    // A round counts whether the answer was right or wrong, and the next path is shown at once.
    ++m_counters.rounds;
    LinienGenerieren();
}

RunOutcome frmKur::scoreRun()
{
    // KurOutcome subtracts the remaining seconds from the duration again, so the elapsed time it
    // scores equals secondsUsed.
    return KurOutcome(m_counters, m_bends, clock().duration(), clock().duration() - clock().secondsUsed());
}

bool frmKur::stageDetailsPicture()
{
    layoutTasks();
    // The fixed seed makes the details picture show the same path every time; layoutTasks first
    // resets the counters and reads the current settings.
    SeededRandom random(5);
    m_path = GenerateKurPath(m_bends, m_kind, random);
    picDarstellung->setPath(&m_path);
    lblKurvenart->setText(QString(m_path.count));
    return true;
}

} // namespace cv
