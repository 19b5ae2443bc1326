/*
 * Runs the mental arithmetic test on screen and then shows its review. layoutTasks reads the
 * settings and makes a fresh generator; each problem passes through AufgabeGenerieren, which shows
 * or speaks it, openAnswerBox, which starts the time limit, and answerEntered, which records the
 * input, may give feedback and starts tmrNeueAufgabe for the next problem 50 ms later. The waiting
 * frame is up while a problem is made, and the exit button is ignored meanwhile. At the end
 * showOutcome switches to the review layout, whose list and filter options show the recorded
 * answers.
 */
#include "frmKRe.h"

#include "KreSpeech.h"
#include "modKRe.h"

#include "core/ProgramState.h"
#include "core/ui/DrawnButton.h"
#include "families/common/ClickLabel.h"
#include "families/common/FrameFonts.h"
#include "families/common/KnowledgeTitle.h"
#include "platform/AudioPlayer.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QRadioButton>

namespace cv {

namespace {

const QColor kBackground(192, 192, 255); // &HFFC0C0
const QColor kBand(3, 48, 152); // &H983003
const QColor kDarkBlue(0, 0, 128); // &H800000
const QColor kBoxColour(232, 248, 248); // &HF8F8E8

// Plain text keeps a problem or answer from being read as markup; the template lets the filter
// captions be ClickLabels.
template <class Label = QLabel>
Label* makeLabel(QWidget* parent, const QRect& place, const QFont& font, Qt::Alignment align = Qt::AlignLeft | Qt::AlignTop)
{
    auto* label = new Label(parent);
    label->setGeometry(place);
    label->setFont(font);
    label->setAlignment(align);
    label->setTextFormat(Qt::PlainText);
    return label;
}

// An invalid colour leaves its palette roles as they are; a background also turns on auto-fill,
// without which a child widget's background is not painted.
void setColours(QWidget* w, const QColor& background, const QColor& text)
{
    QPalette p = w->palette();
    if (background.isValid()) {
        p.setColor(QPalette::Window, background);
        p.setColor(QPalette::Base, background);
        w->setAutoFillBackground(true);
    }
    if (text.isValid()) {
        p.setColor(QPalette::WindowText, text);
        p.setColor(QPalette::Text, text);
    }
    w->setPalette(p);
}

} // namespace

frmKRe::frmKRe(modKRe& module)
    : RunWindowBase(module)
    , m_kre(module)
{
    setObjectName(QStringLiteral("frmKRe"));
    setMenuStripShape(MenuStripShape::stacked(PauseId, ExitId));
    setBackgroundColour(kBackground);

    // The knowledge tests' title band: logo, program title with its registered mark, the
    // test's title; this window's bands start at its left edge.
    const KnowledgeTitle title = BuildKnowledgeTitle(this, QStringLiteral("Mental Arithmetic"));
    title.bands[0]->move(0, 0);
    title.bands[1]->move(0, 736);
    imgCV = title.logo;
    lblCVTitle1 = title.programTitle;
    lblCVTitle2 = title.testTitle;
    lblCVTitle3 = title.mark;

    // The geometry here is a placeholder: layoutTasks centres the problem line, the answer box and
    // the waiting frame on the window's real size.
    lblAufgabe = makeLabel(this, { 0, 0, 1024, 49 }, ArialPixelFont(27.75, true), Qt::AlignHCenter | Qt::AlignTop);
    txtEingabe = new QLineEdit(this);
    txtEingabe->setFont(ArialPixelFont(27.75));
    txtEingabe->resize(120, 46);
    setColours(txtEingabe, kBoxColour, Qt::black);

    picWarten = new QFrame(this);
    picWarten->resize(297, 65);
    setColours(picWarten, kDarkBlue, QColor());
    auto* inner = new QLabel(picWarten);
    inner->setGeometry(4, 4, 289, 57);
    setColours(inner, Qt::white, QColor());
    lblWartenText = makeLabel(picWarten, { 16, 24, 265, 33 }, ArialPixelFont(9, true), Qt::AlignHCenter | Qt::AlignTop);
    setColours(lblWartenText, QColor(), kDarkBlue);

    lblPunktVorStrich = makeLabel(this, { 0, 712, 1024, 17 }, ArialPixelFont(9), Qt::AlignHCenter | Qt::AlignTop);
    setColours(lblPunktVorStrich, QColor(), kDarkBlue);

    const QFont review = ArialPixelFont(11.25);
    const QFont reviewBold = ArialPixelFont(11.25, true);
    lblLsgTextErgebnis = makeLabel(this, { 120, 200, 121, 25 }, reviewBold);
    lblLsgErgebnis = makeLabel(this, { 208, 200, 785, 25 }, review);
    const int optionLeft[] = { 208, 392, 576 };
    const int labelLeft[] = { 232, 416, 600 };
    const int labelWidth[] = { 121, 137, 121 };
    for (int i = 0; i < 3; ++i) {
        auto* option = new QRadioButton(this);
        option->setGeometry(optionLeft[i], 240, 17, 17);
        optLsgAufgabeAnzeigen[std::size_t(i)] = option;
        // Clicking a filter's caption clicks its option, and either way showList refills the list
        // with that filter: 0 all, 1 right, 2 wrong.
        connect(option, &QRadioButton::clicked, this, [this, i] { showList(i); });
        auto* filter = makeLabel<ClickLabel>(this, { labelLeft[i], 240, labelWidth[i], 25 }, review);
        connect(filter, &ClickLabel::clicked, option, &QRadioButton::click);
        lblLsgAufgabeAnzeigen[std::size_t(i)] = filter;
    }
    optLsgAufgabeAnzeigen[0]->setChecked(true);
    lstLsgAufgaben = new QListWidget(this);
    lstLsgAufgaben->setGeometry(208, 264, 649, 228);
    lstLsgAufgaben->setFont(ArialPixelFont(9.75));
    setColours(lstLsgAufgaben, kBoxColour, Qt::black);
    // Every change of the current row, including the one showList makes, fills the problem,
    // solution and input labels.
    connect(lstLsgAufgaben, &QListWidget::currentRowChanged, this, [this] { lstLsgAufgaben_Click(); });
    lblLsgTextFrage = makeLabel(this, { 120, 504, 121, 33 }, reviewBold);
    lblLsgFrage = makeLabel(this, { 208, 504, 529, 105 }, review);
    lblLsgTextAntwort = makeLabel(this, { 120, 616, 81, 33 }, reviewBold);
    lblLsgAntwort = makeLabel(this, { 208, 616, 400, 25 }, review);
    lblLsgTextEingabe = makeLabel(this, { 424, 616, 81, 33 }, reviewBold);
    lblLsgEingabe = makeLabel(this, { 504, 616, 400, 25 }, review);

    m_testLayout = { lblAufgabe, txtEingabe };
    m_reviewLayout = { lblLsgTextErgebnis, lblLsgErgebnis, lstLsgAufgaben, lblLsgTextFrage, lblLsgFrage,
        lblLsgTextAntwort, lblLsgAntwort, lblLsgTextEingabe, lblLsgEingabe };
    for (int i = 0; i < 3; ++i)
        m_reviewLayout << optLsgAufgabeAnzeigen[std::size_t(i)] << lblLsgAufgabeAnzeigen[std::size_t(i)];
    // Both layouts start hidden; SetScreenMode shows one of them.
    for (QWidget* w : m_testLayout + m_reviewLayout)
        w->hide();
    picWarten->hide();

    connect(txtEingabe, &QLineEdit::textChanged, this, &frmKRe::txtEingabe_Change);
    connect(txtEingabe, &QLineEdit::returnPressed, this, &frmKRe::answerEntered);

    for (RunTimer* t : { &tmrEingabezeit, &tmrSignal, &tmrNeueAufgabe, &tmrSignalEnde })
        registerTimer(t);
    // tmrEingabezeit repeats, one tick per operation, while the other three fire once.
    tmrNeueAufgabe.setInterval(50);
    tmrNeueAufgabe.setSingleShot(true);
    tmrSignal.setSingleShot(true);
    tmrSignalEnde.setSingleShot(true);
    connect(&tmrEingabezeit, &RunTimer::timeout, this, &frmKRe::tmrEingabezeit_Timer);
    connect(&tmrSignal, &RunTimer::timeout, this, &frmKRe::tmrSignal_Timer);
    connect(&tmrNeueAufgabe, &RunTimer::timeout, this, &frmKRe::AufgabeGenerieren);
    connect(&tmrSignalEnde, &RunTimer::timeout, this, [this] { endBlockingWait(); });
}

frmKRe::~frmKRe() = default;

void frmKRe::layoutTasks()
{
    lblWartenText->setText(QStringLiteral("New problem is being generated, please wait..."));
    lblPunktVorStrich->setText(QStringLiteral("Solve the problem straight from left to right. The rule to solve "
                                              "multiplications/divisions before additions/subtractions doesn't apply."));
    lblLsgTextErgebnis->setText(QStringLiteral("Ergebnis:"));
    const char* filters[] = { "show all", "show right", "show wrong" };
    for (int i = 0; i < 3; ++i)
        lblLsgAufgabeAnzeigen[std::size_t(i)]->setText(QString::fromLatin1(filters[i]));
    lblLsgTextFrage->setText(QStringLiteral("Problem:"));
    lblLsgTextAntwort->setText(QStringLiteral("Solution:"));
    lblLsgTextEingabe->setText(QStringLiteral("Input:"));
    if (picMenu) {
        setColours(picMenu, kBand, QColor());
        picMenu->raise(); // over the top band
    }

    const int w = width();
    const int h = height();
    lblAufgabe->setGeometry(0, (h - 49) / 2 - 30, w, 49);
    txtEingabe->move((w - txtEingabe->width()) / 2, (h - txtEingabe->height()) / 2 + 30);
    picWarten->move((w - picWarten->width()) / 2, (h - picWarten->height()) / 2);
    picWarten->raise();
    if (picCountdown)
        picCountdown->raise();

    // Each layout starts from the current settings with a new generator and an empty answer list.
    m_s = m_kre.current();
    m_generator = std::make_unique<KreGenerator>(m_s, random());
    m_answers = KreAnswers();
    m_viewMode = 0;
    m_inputTicks = 0;
    // Intervals in 32 bits; an interval of 0 leaves its timer off.
    const qint64 input = qint64(m_s.inputTime) * 1000;
    tmrEingabezeit.setInterval(input > 0 && input <= 0x7fffffff ? int(input) : 0);
    // The warning comes signalTime seconds before the whole problem's time is up: 15 s, 5 numbers
    // and a 5 s signal give (15 × 4 − 5) × 1000 = 55000 ms.
    const qint64 warning = (qint64(m_s.inputTime) * (m_s.numNumbers - 1) - m_s.signalTime) * 1000;
    tmrSignal.setInterval(m_s.signalTime != 0 && warning > 0 && warning <= 0x7fffffff ? int(warning) : 0);
}

void frmKRe::onRunStarted()
{
    AufgabeGenerieren();
}

void frmKRe::AufgabeGenerieren()
{
    // The 50 ms timer can fire after the run has ended; then nothing is made.
    if (runEnded())
        return;
    picWarten->show();
    lblAufgabe->clear();
    const std::optional<KreProblem> made = m_generator->generate();
    if (!made) {
        // After the message the pointer and runEnded tell whether the window and the run still
        // exist before the run is evaluated.
        QPointer<frmKRe> self(this);
        context().showMessage(this, BoxIcon::None, QStringLiteral("Error generating the calculation because of invalid settings."));
        if (!self || runEnded())
            return;
        picWarten->hide();
        Auswertung();
        return;
    }
    m_problem = *made;
    picWarten->hide();
    // The text is set even for spoken output, since answerEntered records the problem from this
    // label.
    lblAufgabe->setText(m_problem.text);
    if (m_s.output == 1) {
        // While the problem is spoken the pause and exit buttons are off; speakingDone turns them
        // on again and only then opens the answer box.
        setMenuButtonsEnabled(false);
        std::vector<PlayStep> steps;
        for (const KreSpoken& s : KreSpeechSteps(m_problem.numbers, m_problem.operators, m_s.speed)) {
            if (s.kind == KreSpoken::Kind::Pause)
                steps.push_back(PlayStep::pause(s.ms));
            else
                steps.push_back(PlayStep::play(program().paths.resolve(
                    (s.kind == KreSpoken::Kind::Number ? QStringLiteral("/snd/voice1e/num/") : QStringLiteral("/snd/voice1e/op/"))
                    + s.name + QStringLiteral(".wav"))));
        }
        sequence().start(std::move(steps), [this] { speakingDone(); });
        return;
    }
    lblAufgabe->show();
    openAnswerBox();
}

void frmKRe::speakingDone()
{
    if (runEnded())
        return;
    setMenuButtonsEnabled(true);
    openAnswerBox();
}

void frmKRe::openAnswerBox()
{
    txtEingabe->clear();
    txtEingabe->show();
    txtEingabe->setFocus();
    m_inputTicks = 0;
    // A timer whose interval layoutTasks left at 0 is not started.
    if (tmrEingabezeit.interval() > 0)
        tmrEingabezeit.start();
    if (m_s.signalTime != 0 && tmrSignal.interval() > 0)
        tmrSignal.start();
}

void frmKRe::setMenuButtonsEnabled(bool enabled)
{
    if (context().mode() == RunMode::Participant)
        return;
    SetButtonEnabled(this, PauseId, enabled);
    SetButtonEnabled(this, ExitId, enabled);
}

void frmKRe::txtEingabe_Change()
{
    // From the first change on the problem has no time limit of its own.
    tmrEingabezeit.stop();
    tmrSignal.stop();
    const QString text = txtEingabe->text();
    // Keeps only the digits 0 to 9; setting the filtered text fires this slot again, which then
    // finds nothing to remove.
    QString digits;
    for (QChar c : text)
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            digits += c;
    if (digits != text)
        txtEingabe->setText(digits);
    txtEingabe->setCursorPosition(int(txtEingabe->text().size()));
}

void frmKRe::tmrEingabezeit_Timer()
{
    ++m_inputTicks;
    // The answer is taken when the ticks reach the operation count: 5 numbers at 15 s each end
    // after 4 ticks, 60 s.
    if (m_inputTicks >= m_s.numNumbers - 1) {
        tmrEingabezeit.stop();
        answerEntered();
    }
}

void frmKRe::tmrSignal_Timer()
{
    tmrSignal.stop();
    if (runEnded())
        return;
    // Nothing of the run goes on while the tone plays, nor while its sound is read; what
    // is typed meanwhile reaches the answer box after it.
    const qint64 ms = playInBlockingWait(program().paths.resolve(QStringLiteral("/snd/tones/calctime.wav")));
    // A non-positive length starts no end timer; otherwise tmrSignalEnde calls endBlockingWait
    // once the tone's length has passed.
    if (ms <= 0 || runEnded())
        return;
    tmrSignalEnde.start(int(ms));
}

void frmKRe::answerEntered()
{
    // Return and the timer both arrive here; nothing is recorded while the box is hidden between
    // problems or the review is shown.
    if (runEnded() || !txtEingabe->isVisible() || m_viewMode != 0)
        return;
    tmrEingabezeit.stop();
    tmrSignal.stop();
    // A timeout with nothing typed is recorded like a typed 0.
    if (txtEingabe->text().isEmpty())
        txtEingabe->setText(QStringLiteral("0"));
    const bool right = m_answers.record(lblAufgabe->text(), m_problem.solution, txtEingabe->text());
    if (m_s.feedback) {
        // The box waits for the user while the clock goes on; a run that ended meanwhile
        // shows its review and nothing of the next problem.
        QPointer<frmKRe> self(this);
        if (right)
            context().showMessage(this, BoxIcon::Information, QStringLiteral("Your input is right!"));
        else
            context().showMessage(this, BoxIcon::Warning, QStringLiteral("Your input is wrong!\nSolution: %1").arg(m_problem.solution));
        if (!self || runEnded())
            return;
    }
    // The waiting frame stays up until the next problem is shown, so cmdBeenden_Click ignores the
    // exit button meanwhile.
    lblAufgabe->hide();
    txtEingabe->hide();
    tmrNeueAufgabe.start();
    picWarten->show();
}

void frmKRe::cmdBeenden_Click()
{
    // Ignored while a problem is being made; in the review the button closes the test instead of
    // ending a run.
    if (picWarten->isVisible())
        return;
    if (m_viewMode == 1) {
        m_kre.CloseTest();
        return;
    }
    RunWindowBase::cmdBeenden_Click();
}

RunOutcome frmKRe::scoreRun()
{
    picWarten->hide();
    return m_answers.outcome(m_s.duration);
}

void frmKRe::showOutcome(const RunOutcome&)
{
    // The review needs input and the menu buttons back, whatever state the run left them in.
    setInputBlocked(false);
    setMenuButtonsEnabled(true);
    lblLsgErgebnis->setText(m_answers.summary());
    SetScreenMode(1);
    optLsgAufgabeAnzeigen[0]->setChecked(true);
    showList(0);
}

void frmKRe::SetScreenMode(int mode)
{
    // Mode 0 shows the test layout, 1 the review, any other value hides both; the list is emptied
    // every time.
    m_viewMode = mode;
    for (QWidget* w : m_testLayout + m_reviewLayout)
        w->hide();
    lstLsgAufgaben->clear();
    if (mode == 0)
        for (QWidget* w : m_testLayout)
            w->show();
    else if (mode == 1)
        for (QWidget* w : m_reviewLayout)
            w->show();
}

void frmKRe::showList(int filter)
{
    // Signals are blocked while clearing so the emptying does not touch the detail labels;
    // selecting row 0 afterwards fills them.
    lstLsgAufgaben->blockSignals(true);
    lstLsgAufgaben->clear();
    lstLsgAufgaben->blockSignals(false);
    lblLsgFrage->clear();
    lblLsgAntwort->clear();
    lblLsgEingabe->clear();
    lstLsgAufgaben->addItems(m_answers.entries(filter));
    if (lstLsgAufgaben->count() > 0)
        lstLsgAufgaben->setCurrentRow(0);
}

void frmKRe::lstLsgAufgaben_Click()
{
    lblLsgFrage->clear();
    lblLsgAntwort->clear();
    lblLsgEingabe->clear();
    QListWidgetItem* item = lstLsgAufgaben->currentItem();
    if (!item)
        return;
    // The list holds text only; indexOfEntry reads the answer's index back from it, and an index
    // outside the recorded answers shows nothing.
    const int k = KreAnswers::indexOfEntry(item->text());
    if (k < 0 || k >= m_answers.solvedCount())
        return;
    const KreAnswer& a = m_answers.answers()[std::size_t(k)];
    lblLsgFrage->setText(a.problem + QLatin1Char('\n') + (a.right ? QStringLiteral("(right)") : QStringLiteral("(wrong)")));
    lblLsgAntwort->setText(QString::number(a.solution));
    lblLsgEingabe->setText(QString::number(a.input));
}

} // namespace cv
