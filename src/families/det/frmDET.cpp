/*
 * Shows the triangle test on screen: a chain of single-shot timers drives each rule block, while
 * DetRun decides what each answer means. A block opens with the attention banner for 3 s, then
 * shows the two rule captions for the configured display time, then the first triangle with only
 * the right button. Each click or timeout goes through EingabeVerarbeiten. That either shows the
 * next triangle under the time limit, or, at block end, hides everything and shows the banner
 * again 2 s later. Answer time runs from the first paint of each new triangle on the module's
 * monotonic clock.
 */
#include "frmDET.h"

#include "DetScoring.h"
#include "DetTriangleArt.h"
#include "modDET.h"

#include "families/common/FrameFonts.h"

#include "core/DrawnButtonStyle.h"
#include "core/Random.h"
#include "core/ui/DrawnButton.h"

#include <QLabel>
#include <QPushButton>

#include <functional>

namespace cv {

namespace {

// The display image; tells when it has painted, which is when the candidate sees the
// triangle.
class TrianglePicture : public QLabel {
public:
    TrianglePicture(QWidget* parent, std::function<void()> painted)
        : QLabel(parent)
        , m_painted(std::move(painted))
    {
    }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        // Painting the label first means the callback fires once the new pixmap is on the frame.
        // It fires on every repaint, and trianglePainted filters those.
        QLabel::paintEvent(event);
        m_painted();
    }

private:
    std::function<void()> m_painted;
};

} // namespace

namespace {
QLabel* captionLabel(QWidget* parent, QSize size, double points, const QColor& colour)
{
    auto* label = new QLabel(parent);
    label->resize(size);
    label->setFont(ArialPixelFont(points));
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    // Plain text keeps a caption from being read as rich text; the translucent background lets the
    // grey field show through.
    label->setTextFormat(Qt::PlainText);
    label->setAttribute(Qt::WA_TranslucentBackground);
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, colour);
    label->setPalette(pal);
    label->hide();
    return label;
}
} // namespace

frmDET::frmDET(modDET& module)
    : RunWindowBase(module)
    , m_det(module)
    , m_clock(module.answerClock())
{
    picHintergrund = new QWidget(this);
    picHintergrund->setObjectName(QStringLiteral("picHintergrund"));
    picHintergrund->resize(PlayingField);
    picHintergrund->setAutoFillBackground(true);
    QPalette pal = picHintergrund->palette();
    pal.setColor(QPalette::Window, QColor(224, 224, 224));
    picHintergrund->setPalette(pal);
    picHintergrund->stackUnder(picCountdown);

    for (QLabel*& label : lblAufgabe)
        label = captionLabel(picHintergrund, QSize(681, 70), 15.75, Qt::black);
    lblAchtung = captionLabel(picHintergrund, QSize(369, 97), 21.75, QColor(192, 0, 0));
    lblAchtung->setText(DetAttentionText());

    imgDreieck = new TrianglePicture(picHintergrund, [this] { trianglePainted(); });
    imgDreieck->resize(DetPictureSize, DetPictureSize);
    imgDreieck->setAttribute(Qt::WA_TranslucentBackground);
    imgDreieck->hide();

    auto answerButton = [this](const char* name) {
        auto* button = new QPushButton(picHintergrund);
        button->setObjectName(QLatin1String(name));
        button->resize(65, 65);
        // The answer buttons never take keyboard focus.
        button->setFocusPolicy(Qt::NoFocus);
        button->hide();
        return button;
    };
    cmdOben = answerButton("cmdOben");
    cmdRechts = answerButton("cmdRechts");
    cmdUnten = answerButton("cmdUnten");
    connect(cmdOben, &QPushButton::clicked, this, &frmDET::cmdOben_Click);
    connect(cmdRechts, &QPushButton::clicked, this, &frmDET::cmdRechts_Click);
    connect(cmdUnten, &QPushButton::clicked, this, &frmDET::cmdUnten_Click);

    tmrAchtung.setInterval(3000);
    tmrNeueRegeln.setInterval(2000);
    // Every timer is single shot, because each step of a block starts the next one itself.
    // tmrAnzeigedauer and tmrMaxAnzeigezeit get their intervals from the settings in layoutTasks.
    for (RunTimer* timer : { &tmrAchtung, &tmrAnzeigedauer, &tmrMaxAnzeigezeit, &tmrNeueRegeln }) {
        timer->setSingleShot(true);
        registerTimer(timer);
    }
    connect(&tmrAchtung, &RunTimer::timeout, this, &frmDET::tmrAchtung_Timer);
    connect(&tmrAnzeigedauer, &RunTimer::timeout, this, &frmDET::tmrAnzeigedauer_Timer);
    connect(&tmrMaxAnzeigezeit, &RunTimer::timeout, this, &frmDET::tmrMaxAnzeigezeit_Timer);
    connect(&tmrNeueRegeln, &RunTimer::timeout, this, &frmDET::tmrNeueRegeln_Timer);
}

void frmDET::layoutTasks()
{
    const int w = PlayingField.width();
    const int h = PlayingField.height();
    picHintergrund->move((width() - w) / 2, (height() - h) / 2);
    lblAufgabe[0]->move((w - lblAufgabe[0]->width()) / 2, 30);
    lblAufgabe[1]->move((w - lblAufgabe[1]->width()) / 2, h - lblAufgabe[1]->height() - 30);
    for (QLabel* label : lblAufgabe) {
        label->clear();
        label->hide();
    }
    lblAchtung->move((w - lblAchtung->width()) / 2, (h - lblAchtung->height()) / 2);
    // In the 705 x 505 field the 180-pixel triangle sits at (262, 162), and the buttons stand 60
    // px off it. So cmdOben's top is 162 - 65 - 60 = 37, cmdUnten's top is 341 + 1 + 60 = 402, and
    // cmdRechts's left is 441 + 1 + 60 = 502.
    imgDreieck->move((w - imgDreieck->width()) / 2, (h - imgDreieck->height()) / 2);
    const QRect triangle = imgDreieck->geometry();
    cmdOben->move((w - cmdOben->width()) / 2, triangle.top() - cmdOben->height() - 60);
    cmdUnten->move((w - cmdUnten->width()) / 2, triangle.bottom() + 1 + 60);
    cmdRechts->move(triangle.right() + 1 + 60, (h - cmdRechts->height()) / 2);

    tmrAnzeigedauer.setInterval(m_det.DETShowDuration() * 1000);
    tmrMaxAnzeigezeit.setInterval(m_det.DETMaxShowTime() * 1000);
    // Building a fresh DetRun here resets the counters and phase, taking the features, block
    // length and time limit from the module.
    m_run = DetRun(m_det.properties(), m_det.DETNewRules(), m_det.DETMaxShowTime());
}

bool frmDET::takesInput() const
{
    return !runEnded() && !inputBlocked();
}

qint64 frmDET::shownForMs() const
{
    return m_clock->nowMs() - m_shownAt;
}

void frmDET::trianglePainted()
{
    // The first frame with the new triangle starts its answer time.
    if (!m_awaitingPaint)
        return;
    m_awaitingPaint = false;
    // Only the first paint after a new triangle restamps, so later repaints cannot shorten the
    // answer time.
    m_shownAt = m_clock->nowMs();
}

void frmDET::Achtung()
{
    if (runEnded())
        return;
    cmdOben->hide();
    cmdRechts->hide();
    cmdUnten->hide();
    lblAchtung->show();
    m_run.beginAttention();
    tmrAchtung.start();
}

void frmDET::tmrAchtung_Timer()
{
    tmrAchtung.stop();
    // A timeout arriving after the run has ended changes nothing on screen.
    if (runEnded())
        return;
    lblAchtung->hide();
    Aufgabenstellung();
}

void frmDET::Aufgabenstellung()
{
    m_run.drawRules(random());
    for (int rule = 0; rule < 2; ++rule) {
        // Caption 0 is rule 1, placed above the triangle, and caption 1 is rule 2, placed below
        // it, matching the buttons the captions name.
        lblAufgabe[std::size_t(rule)]->setText(
            DetRuleText(rule + 1, m_run.rules().merkmal[std::size_t(rule)]));
        lblAufgabe[std::size_t(rule)]->show();
    }
    tmrAnzeigedauer.start();
}

void frmDET::tmrAnzeigedauer_Timer()
{
    tmrAnzeigedauer.stop();
    if (runEnded())
        return;
    for (QLabel* label : lblAufgabe)
        label->hide();
    // The block's first triangle: only the right button, no time limit, no time taken.
    m_run.showFirstTriangle(random());
    // There is no paint wait and no time-limit timer here, because DetRun books no time for the
    // first triangle.
    DreieckGenerieren();
    cmdRechts->show();
    imgDreieck->show();
}

void frmDET::DreieckGenerieren()
{
    imgDreieck->setPixmap(DetTrianglePicture(m_run.akt()));
}

void frmDET::EingabeVerarbeiten(DetInput input)
{
    if (runEnded())
        return;
    // An answer is timed at its click, the release over the button, from the show of the
    // triangle it answers: a press held over the time limit answers the next triangle.
    const DetRun::After after = m_run.input(input, shownForMs(), random());
    // Ignored covers inputs outside the triangle phases and anything but Rechts on the first
    // triangle; the timers then keep running untouched.
    if (after == DetRun::After::Ignored)
        return;
    // Stopping before any restart makes the limit count from the new triangle, not from the one
    // just answered.
    tmrMaxAnzeigezeit.stop();
    if (after == DetRun::After::NextTriangle) {
        DreieckGenerieren();
        cmdOben->show();
        cmdUnten->show();
        cmdRechts->show();
        // Stamped again when the triangle has been painted.
        m_shownAt = m_clock->nowMs();
        m_awaitingPaint = true;
        tmrMaxAnzeigezeit.start();
        return;
    }
    cmdOben->hide();
    cmdUnten->hide();
    cmdRechts->hide();
    imgDreieck->hide();
    tmrNeueRegeln.start();
}

void frmDET::tmrMaxAnzeigezeit_Timer()
{
    tmrMaxAnzeigezeit.stop();
    // This timer runs only after a timed triangle is shown, so its timeout reaches DetRun in the
    // Triangle phase.
    EingabeVerarbeiten(DetInput::Timeout);
}

void frmDET::tmrNeueRegeln_Timer()
{
    tmrNeueRegeln.stop();
    if (runEnded())
        return;
    // The answer buttons were already hidden at block end, so the banner is shown directly rather
    // than through Achtung.
    lblAchtung->show();
    m_run.beginAttention();
    tmrAchtung.start();
}

void frmDET::cmdOben_Click()
{
    // Clicks are dropped after the run has ended or while inputBlocked() holds.
    if (takesInput())
        EingabeVerarbeiten(DetInput::Oben);
}

void frmDET::cmdRechts_Click()
{
    if (takesInput())
        EingabeVerarbeiten(DetInput::Rechts);
}

void frmDET::cmdUnten_Click()
{
    if (takesInput())
        EingabeVerarbeiten(DetInput::Unten);
}

RunOutcome frmDET::scoreRun()
{
    // Ending first books the time of a triangle still on show; a repeated call adds nothing.
    m_run.end(shownForMs());
    const RunOutcome outcome
        = DetOutcome(m_run.counters(), m_run.features(), clock().secondsUsed(), m_det.DETDuration());
    // A run that ran out of time leaves only its result window; after Exit the window
    // stays behind the result window until the test closes.
    if (clock().remaining() < 1)
        UnloadWindow(this);
    return outcome;
}

bool frmDET::stageDetailsPicture()
{
    layoutTasks();
    // A fixed seed and all three features make the staged picture the same each time. One Rechts
    // answer on the first triangle does not reach the block length of 40, so the run moves on to
    // its second triangle.
    SeededRandom random(12);
    m_run = DetRun(DetFeatures {}, 40, 8);
    m_run.drawRules(random);
    m_run.showFirstTriangle(random);
    m_run.input(DetInput::Rechts, 0, random);
    DreieckGenerieren();
    imgDreieck->show();
    cmdOben->show();
    cmdRechts->show();
    cmdUnten->show();
    return true;
}

} // namespace cv
