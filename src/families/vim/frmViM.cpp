/*
 * Runs the visual memory test on screen. The window owns a VimRun that it builds anew in
 * layoutTasks. TestAblauf starts a round and the round timer ends each one. After each of these
 * steps the pictures and number texts of the run's four boxes are copied into four images and
 * labels. A second timer polls the keys every 150 ms and feeds each typed character to the run
 * through Taste. scoreRun reads the run's counts into ScoreVim and VimOutcome.
 */
#include "frmViM.h"

#include "VimPictures.h"
#include "VimScoring.h"
#include "modViM.h"

#include "core/DrawnButtonStyle.h"
#include "core/Random.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPainter>

namespace cv {

namespace {

const QSize PanelSize(880, 580);
// Indexes 0 and 1 are the top and bottom boxes left of the bar, and 2 and 3 the ones right of it.
// Each number cell sits in the grid column beside its box.
const QPoint BoxPlaces[] = { { 136, 144 }, { 136, 312 }, { 496, 144 }, { 496, 312 } };
const QPoint NumberPlaces[] = { { 344, 183 }, { 344, 351 }, { 704, 183 }, { 704, 351 } };

// The white panel with the grid that frames each box and its number cell.
class Panel : public QWidget {
public:
    explicit Panel(QWidget* parent)
        : QWidget(parent)
    {
        setAutoFillBackground(true);
        QPalette p = palette();
        p.setColor(QPalette::Window, Qt::white);
        setPalette(p);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setPen(QPen(Qt::black, 2));
        for (int y : { 128, 296, 464 })
            p.drawLine(88, y, 800, y);
        for (int x : { 88, 312, 672, 800 })
            p.drawLine(x, 128, x, 464);
        // The bar between the left and the right pair of boxes.
        p.fillRect(QRect(440, 128, 8, 337), Qt::black);
    }
};

// An item box: shows the image that Bild drew last.
class PictureBox : public QWidget {
public:
    PictureBox(QWidget* parent, const QImage& image)
        : QWidget(parent)
        , m_image(image)
    {
        resize(VimBoxSize);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.drawImage(0, 0, m_image);
    }

private:
    // A reference into frmViM's m_pictures, not a copy, so a redraw through Bild shows on this
    // box's next paint.
    const QImage& m_image;
};

// The keypad's decimal point clears like Delete.
int keyOf(const QKeyEvent* event)
{
    // Only the keypad's point or comma is changed; the main keyboard's period passes through as
    // itself.
    if ((event->modifiers() & Qt::KeypadModifier) && (event->key() == Qt::Key_Period || event->key() == Qt::Key_Comma))
        return Qt::Key_Delete;
    return event->key();
}

} // namespace

frmViM::frmViM(modViM& module)
    : RunWindowBase(module)
    , m_vim(module)
{
    setBackgroundColour(Qt::white);
    picHintergrund = new Panel(this);
    picHintergrund->resize(PanelSize);
    QFont numbers(drawnButtonFontFamily(QStringLiteral("Verdana")));
    numbers.setPixelSize(fontPixelsForPoints(32.25));
    for (std::size_t i = 0; i < 4; ++i) {
        m_pictures[i] = QImage(VimBoxSize, QImage::Format_RGB32);
        m_pictures[i].fill(Qt::white);
        picBild[i] = new PictureBox(picHintergrund, m_pictures[i]);
        picBild[i]->move(BoxPlaces[i]);
        auto* label = new QLabel(picHintergrund);
        label->setGeometry(QRect(NumberPlaces[i], QSize(64, 57)));
        label->setFont(numbers);
        label->setAlignment(Qt::AlignCenter);
        label->setTextFormat(Qt::PlainText);
        label->setAutoFillBackground(true);
        QPalette p = label->palette();
        p.setColor(QPalette::Window, Qt::white);
        p.setColor(QPalette::WindowText, Qt::black);
        label->setPalette(p);
        lblZahl[i] = label;
    }
    // Keeps the countdown widget in front of the panel.
    picHintergrund->stackUnder(picCountdown);

    registerTimer(&tmrWeiter);
    connect(&tmrWeiter, &RunTimer::timeout, this, &frmViM::tmrWeiter_Timer);
    tmrTasten.setInterval(150);
    registerTimer(&tmrTasten);
    connect(&tmrTasten, &RunTimer::timeout, this, &frmViM::tmrTasten_Timer);
}

frmViM::~frmViM() = default;

void frmViM::layoutTasks()
{
    picHintergrund->move((width() - PanelSize.width()) / 2, (height() - PanelSize.height()) / 2);
    for (std::size_t i = 0; i < 4; ++i) {
        m_pictures[i].fill(Qt::white);
        lblZahl[i]->clear();
    }
    // A round time the timer cannot hold (a hand-edited file) is kept to 1 to 60 s.
    tmrWeiter.setInterval(qBound(1, int(m_vim.ViMSpeed()), 60) * 1000);
    // A new run for every layout, with the picture kinds and the degree read from the module's
    // settings.
    m_run = std::make_unique<VimRun>(int(m_vim.ViMImageTypes()), m_vim.ViMLevel(), random());
    // The keys are polled from the window's loading on.
    tmrTasten.start();
}

void frmViM::onRunStarted()
{
    TestAblauf();
}

void frmViM::TestAblauf()
{
    if (runEnded() || !m_run)
        return;
    m_run->nextRound();
    showRound();
    // The timer is started only if it is not already running, so a call during a run does not
    // restart the period.
    if (!tmrWeiter.isActive())
        tmrWeiter.start();
}

void frmViM::tmrWeiter_Timer()
{
    if (runEnded() || !m_run)
        return;
    // The timer's step ends the current round; TestAblauf is the step that begins a new one.
    m_run->endRound();
    showRound();
}

void frmViM::showRound()
{
    for (int i = 0; i < 4; ++i)
        Bild(i, m_run->box(i).picture);
    showNumbers();
}

void frmViM::showNumbers()
{
    for (int i = 0; i < 4; ++i)
        lblZahl[std::size_t(i)]->setText(m_run->box(i).numberText);
}

void frmViM::Bild(int index, const VimPicture& picture)
{
    if (index < 0 || index > 3)
        return;
    cv::Bild(m_pictures[std::size_t(index)], picture);
    picBild[std::size_t(index)]->update();
}

void frmViM::tmrTasten_Timer()
{
    if (runEnded())
        return;
    KeyState& k = keys();
    // A key counts when it is down or was pressed since the last poll; every key's
    // latch is read on each poll.
    auto counts = [&k](int key) {
        const bool pressed = k.pressedSinceLastRead(key);
        return pressed || k.isDown(key);
    };
    QString typed;
    // Characters are gathered in a fixed order: digits from 0 to 9, then confirm, back and clear.
    // So a 5 and Return caught in the same poll type "5" before confirming.
    for (int d = 0; d <= 9; ++d)
        if (counts(Qt::Key_0 + d))
            typed += QChar('0' + d);
    const bool ret = counts(Qt::Key_Return);
    const bool enter = counts(Qt::Key_Enter);
    if (ret || enter)
        typed += VimConfirm;
    if (counts(Qt::Key_Backspace))
        typed += VimBack;
    if (counts(Qt::Key_Delete))
        typed += VimClear;
    for (const QChar c : typed) {
        // Stops handing on the remaining characters as soon as the run has ended.
        if (runEnded())
            return;
        Taste(c);
    }
}

void frmViM::Taste(QChar zeichen)
{
    if (runEnded() || !m_run)
        return;
    m_run->Taste(zeichen);
    showNumbers();
}

void frmViM::keyPressEvent(QKeyEvent* event)
{
    // Keys are stored after keyOf's mapping, so a keypad point is later polled as Delete, both on
    // press and on release.
    keys().press(keyOf(event), event->isAutoRepeat());
    QWidget::keyPressEvent(event);
}

void frmViM::keyReleaseEvent(QKeyEvent* event)
{
    keys().release(keyOf(event), event->isAutoRepeat());
    QWidget::keyReleaseEvent(event);
}

RunOutcome frmViM::scoreRun()
{
    // Without a run, every count is 0, so the score is 0 percent.
    const int16 right = m_run ? m_run->anzahlRichtig() : int16(0);
    const int16 wrong = m_run ? m_run->anzahlFalsch() : int16(0);
    const int16 unanswered = m_run ? m_run->anzahlUnbeantwortet() : int16(0);
    const int speed = int(m_vim.ViMSpeed());
    const VimScore score = ScoreVim(right, wrong, unanswered, speed);
    // The seconds actually used and the configured duration are passed separately to VimOutcome.
    return VimOutcome(score, clock().secondsUsed(), clock().duration(), speed, m_vim.ViMLevel());
}

bool frmViM::stageDetailsPicture()
{
    picHintergrund->move((width() - PanelSize.width()) / 2, (height() - PanelSize.height()) / 2);
    // A fixed seed gives the same sample picture every time. The third round is the first that
    // asks questions, so the sample shows them.
    SeededRandom sample(16);
    VimRun run(0, 0, sample);
    for (int round = 0; round < 3; ++round)
        run.nextRound();
    for (int i = 0; i < 4; ++i) {
        Bild(i, run.box(i).picture);
        lblZahl[std::size_t(i)]->setText(run.box(i).numberText);
    }
    return true;
}

} // namespace cv
