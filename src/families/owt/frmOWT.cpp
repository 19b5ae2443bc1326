/*
 * Builds and drives the run window of the optical perception test. A light grey instrument area
 * sits centred on the screen. Inside it are a cover, which hides the instruments and carries the
 * round's message, and an answer panel with nine buttons. layoutTasks turns the settings into the
 * display interval, the round options and the digit options, builds an OwtArrangement and arranges
 * the first round. After that, tmrWarten uncovers the instruments, tmrAnzeigen covers them and
 * opens the questions, and the fourth answer arranges the next round and restarts tmrWarten.
 * scoreRun hands the right and wrong tallies, the digit count, the zero-point mode and the display
 * interval used to OwtOutcome.
 */
#include "frmOWT.h"

#include "OwtInstrumentArt.h"
#include "OwtScoring.h"
#include "modOWT.h"

#include "families/common/FrameFonts.h"
#include "families/common/NumberText.h"

#include "core/ProgramState.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>

namespace cv {

// The light grey instrument area with a flat one-pixel border; paints the nine
// instruments of the round under the cover and the answer panel.
class OwtInstrumentArea : public QWidget {
public:
    explicit OwtInstrumentArea(QWidget* parent)
        : QWidget(parent)
    {
        setObjectName(QStringLiteral("picHintergrund"));
        // Without auto-fill the palette colour would not be painted, and the window's darker grey
        // would show through.
        setAutoFillBackground(true);
        QPalette pal = palette();
        pal.setColor(QPalette::Window, QColor(192, 192, 192));
        setPalette(pal);
    }

    // Setting m_hasRound lets paintEvent draw instruments from now on; before the first round only
    // the border is painted.
    void setInstruments(std::array<OwtInstrumentPicture, 9> pictures, std::array<QPointF, 9> places)
    {
        m_pictures = std::move(pictures);
        m_places = places;
        m_hasRound = true;
        update();
    }
    // Without a cover, paints are never counted as uncovered, so uncoveredPaints stays zero.
    void setCover(QWidget* cover) { m_cover = cover; }
    int uncoveredPaints() const { return m_uncoveredPaints; }

protected:
    // The uncovered count goes up once per painted frame while the cover is hidden, not once per
    // round.
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setPen(Qt::black);
        // Shrinking by one pixel keeps the right and bottom edges of the border inside the widget.
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
        if (!m_hasRound)
            return;
        for (std::size_t i = 0; i < m_pictures.size(); ++i)
            OwtPaintInstrument(painter, m_pictures[i], m_places[i]);
        if (m_cover && !m_cover->isVisible())
            ++m_uncoveredPaints;
    }

private:
    std::array<OwtInstrumentPicture, 9> m_pictures {};
    std::array<QPointF, 9> m_places {};
    bool m_hasRound = false;
    QWidget* m_cover = nullptr;
    int m_uncoveredPaints = 0;
};

namespace {
void setColours(QWidget* widget, const QColor& background, const QColor& text = Qt::black)
{
    widget->setAutoFillBackground(true);
    QPalette pal = widget->palette();
    pal.setColor(QPalette::Window, background);
    pal.setColor(QPalette::WindowText, text);
    widget->setPalette(pal);
}
} // namespace

frmOWT::frmOWT(modOWT& module)
    : RunWindowBase(module)
    , m_owt(module)
{
    setBackgroundColour(QColor(128, 128, 128));
    m_area = new OwtInstrumentArea(this);
    // picHintergrund and m_area are the same widget; it is parented to the window, so the window
    // owns it.
    picHintergrund = m_area;
    picHintergrund->resize(AreaSize, AreaSize);
    // This keeps the base window's countdown above the instrument area.
    picHintergrund->stackUnder(picCountdown);

    picVerdeck = new QWidget(picHintergrund);
    picVerdeck->setObjectName(QStringLiteral("picVerdeck"));
    // The cover is inset by 15 pixels, leaving a 530 x 530 cover and a 15-pixel strip of the area
    // on every side.
    picVerdeck->setGeometry(15, 15, AreaSize - 30, AreaSize - 30);
    setColours(picVerdeck, QColor(192, 192, 192));
    m_area->setCover(picVerdeck);

    lblText = new QLabel(picVerdeck);
    // In cover coordinates this gives x = 255 / 2 - 12 = 115 and y = 399 / 2 + 4 = 203.
    lblText->setGeometry((AreaSize - 305) / 2 - 12, (AreaSize - 161) / 2 + 4, 305, 161);
    lblText->setFont(ArialPixelFont(20.25, true));
    lblText->setAlignment(Qt::AlignCenter);
    lblText->setTextFormat(Qt::PlainText);
    lblText->hide();

    picAntwort = new QWidget(picHintergrund);
    picAntwort->setObjectName(QStringLiteral("picAntwort"));
    // This centres the panel in the area at 175, 115.
    picAntwort->setGeometry((AreaSize - 209) / 2, (AreaSize - 329) / 2, 209, 329);
    setColours(picAntwort, QColor(0x80, 0x80, 0xFF));
    // The frame is created before the label and buttons, so those later siblings stack above it.
    auto* border = new QWidget(picAntwort);
    border->setGeometry(picAntwort->rect());
    border->setStyleSheet(QStringLiteral("border: 1px solid black;"));
    lblAbfrage = new QLabel(picAntwort);
    lblAbfrage->setGeometry(8, 8, 193, 57);
    lblAbfrage->setFont(ArialPixelFont(15.75, true));
    lblAbfrage->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Button 0 spans the bottom row. Buttons 1 to 4 fill the left column and 5 to 8 the right,
    // with rows chosen by (i - 1) % 4; for example, button 6 lands at 112, 136.
    for (int i = 0; i < 9; ++i) {
        auto* button = new QPushButton(picAntwort);
        button->setObjectName(QStringLiteral("cmdAntwort%1").arg(i));
        button->setFont(ArialPixelFont(15.75, true));
        // Without focus, a button cannot be pressed from the keyboard, so only clicks give
        // answers.
        button->setFocusPolicy(Qt::NoFocus);
        if (i == 0)
            button->setGeometry(8, 280, 193, 41);
        else
            button->setGeometry(i <= 4 ? 8 : 112, 88 + 48 * ((i - 1) % 4), 89, 41);
        button->setText(i == 0 ? QStringLiteral("Not seen") : QString::number(i));
        // i is captured by value, so each button reports its own index.
        connect(button, &QPushButton::clicked, this, [this, i] { cmdAntwort_Click(i); });
        cmdAntwort[std::size_t(i)] = button;
    }
    picAntwort->hide();

    // The message stays up for 3 seconds. tmrAnzeigen gets its interval from the settings in
    // layoutTasks.
    tmrWarten.setInterval(3000);
    for (RunTimer* timer : { &tmrWarten, &tmrAnzeigen }) {
        timer->setSingleShot(true);
        registerTimer(timer);
    }
    connect(&tmrWarten, &RunTimer::timeout, this, &frmOWT::tmrWarten_Timer);
    connect(&tmrAnzeigen, &RunTimer::timeout, this, &frmOWT::tmrAnzeigen_Timer);
}

int frmOWT::uncoveredPaints() const
{
    return m_area->uncoveredPaints();
}

void frmOWT::layoutTasks()
{
    picHintergrund->move((width() - AreaSize) / 2, (height() - AreaSize) / 2);
    picVerdeck->show();
    picVerdeck->raise();
    lblText->hide();
    picAntwort->hide();
    m_right = 0;
    m_wrong = 0;
    m_questionIndex = 0;

    // The run's options as the settings dialog left them (in participant mode, as the
    // instructor sent them).
    const SettingValues& s = m_owt.settings();
    // The slider value is rounded half to even, so 4.5 gives 4. A position outside 0..10 leaves
    // the interval at its previous value.
    const int position = int(RoundHalfEven(s.real(owt_keys::ShowDuration)));
    if (position >= 0 && position <= 10)
        tmrAnzeigen.setInterval(OwtDisplayMs(position));
    OwtRoundOptions options;
    // Rounded takes precedence over cornered; with neither set, both shapes are used.
    options.shapeOption = s.flag(owt_keys::ShapeRounded) ? OwtRound
        : s.flag(owt_keys::ShapeCornered)                ? OwtSquare
                                                         : OwtBothShapes;
    options.shapeDecides = s.flag(owt_keys::OnlyShape);
    options.colorDecides = s.flag(owt_keys::OnlyColor);
    options.alternate = s.flag(owt_keys::ShapeAndColor);
    // A ticked FreezeZero means one shared zero point, so the per-instrument zero is its negation.
    options.zeroPerInstrument = !s.flag(owt_keys::FreezeZero);
    options.successiveDiffer = s.flag(owt_keys::TwoTargetInstrumentsNotSame);
    // Kept here because scoreRun needs it and the arrangement's options are not read back.
    m_zeroPerInstrument = options.zeroPerInstrument;
    m_arrangement = std::make_unique<OwtArrangement>(options);

    const bool behind = s.flag(owt_keys::DigitPast);
    const bool inFront = s.flag(owt_keys::DigitPrev);
    // The stored count is clamped, so 0 becomes 1 and 12 becomes 8.
    m_digits.visibleDigits = int16(std::clamp(int(s.number(owt_keys::NumDigits)), 1, 8));
    m_digits.twoAway = behind || inFront;
    // Both boxes give mode 2, DigitPrev alone gives 1, and DigitPast alone gives 0. With neither
    // box, twoAway is false.
    m_digits.twoAwayMode = int16(behind && inFront ? 2 : inFront ? 1 : 0);
    m_digits.thirdDigit = s.flag(owt_keys::DigitAdditional);

    // The first round is arranged before the run starts, so its message can be shown straight
    // away.
    InstrumenteAnordnen();
    // A participant never sees the dialog: the first message stands during the countdown.
    if (context().flags().ACClientMode)
        OWT_Textmeldung();
}

void frmOWT::InstrumenteAnordnen()
{
    arrangeRound(*m_arrangement, random());
}

void frmOWT::arrangeRound(OwtArrangement& arrangement, RandomSource& source)
{
    // The plan and every instrument picture draw from the same source, so a seeded source
    // reproduces the whole round.
    m_round = arrangement.arrange(source);
    std::array<OwtInstrumentPicture, 9> pictures;
    std::array<QPointF, 9> places;
    for (std::size_t i = 0; i < 9; ++i) {
        const OwtInstrument& in = m_round.instruments[i];
        pictures[i] = OwtBuildInstrument(in, m_digits, source);
        places[i] = QPointF(in.x, in.y);
    }
    m_area->setInstruments(pictures, places);
    // This overwrites the zero set in layoutTasks; tmrAnzeigen_Timer resets it to 0 before the
    // questions are asked.
    m_questionIndex = int16(m_round.recorded);
}

bool frmOWT::stageDetailsPicture()
{
    // A round of the default settings, uncovered.
    picHintergrund->move((width() - AreaSize) / 2, (height() - AreaSize) / 2);
    // The fixed seed gives the same picture each time it is staged.
    SeededRandom sample(7);
    OwtArrangement arrangement { OwtRoundOptions {} };
    // This replaces the run's digit options until layoutTasks reads the settings again.
    m_digits = OwtDigitOptions {};
    arrangeRound(arrangement, sample);
    picVerdeck->hide();
    lblText->hide();
    picAntwort->hide();
    return true;
}

// The text depends only on the current round's critical features, so it must follow arrangeRound.
void frmOWT::OWT_Textmeldung()
{
    lblText->setText(
        OwtMessage(m_round.shapeDecides, m_round.colorDecides, m_round.criticalShape, m_round.criticalColour));
    lblText->show();
    lblText->raise();
}

void frmOWT::onRunStarted()
{
    OWT_Textmeldung();
    tmrWarten.start();
}

void frmOWT::tmrWarten_Timer()
{
    // The runEnded check lets a timeout that arrives after the evaluation do nothing.
    tmrWarten.stop();
    if (runEnded())
        return;
    lblText->hide();
    picVerdeck->hide();
    // The display time counts from the frame that shows the instruments.
    picHintergrund->repaint();
    tmrAnzeigen.start();
}

void frmOWT::tmrAnzeigen_Timer()
{
    tmrAnzeigen.stop();
    if (runEnded())
        return;
    // The cover is shown before the answer panel, so the instruments are never visible while a
    // question is asked.
    picVerdeck->show();
    picVerdeck->raise();
    // Questions always start at instrument 1, whatever the arrangement recorded.
    m_questionIndex = 0;
    picAntwort->show();
    picAntwort->raise();
    showQuestion();
}

void frmOWT::showQuestion()
{
    // An index of 0 shows "Value of instrument\n1?".
    lblAbfrage->setText(QStringLiteral("Value of instrument\n%1?").arg(m_questionIndex + 1));
}

void frmOWT::cmdAntwort_Click(int index)
{
    // Nothing counts once the run has been evaluated, nor outside the questions.
    if (runEnded() || inputBlocked() || !picAntwort->isVisible() || m_questionIndex >= 4)
        return;
    // An answer is right when the button index equals the critical value plus one; for example,
    // value 3 needs button 4, and button 0 matches only a value of -1.
    if (index == m_round.criticalValues[std::size_t(m_questionIndex)] + 1)
        ++m_right;
    else
        ++m_wrong;
    ++m_questionIndex;
    // After the fourth answer the panel closes, the next round's message is shown and tmrWarten
    // starts again, so rounds repeat until the run ends.
    if (m_questionIndex >= 4) {
        m_questionIndex = 0;
        InstrumenteAnordnen();
        OWT_Textmeldung();
        tmrWarten.start();
        picAntwort->hide();
        return;
    }
    showQuestion();
}

RunOutcome frmOWT::scoreRun()
{
    OwtRunFacts facts;
    facts.right = m_right;
    facts.wrong = m_wrong;
    facts.visibleDigits = m_digits.visibleDigits;
    facts.zeroPerInstrument = m_zeroPerInstrument;
    // This is the interval actually used, which may be a leftover if the stored position was out
    // of range.
    facts.displayMs = tmrAnzeigen.interval();
    return OwtOutcome(facts, clock().secondsUsed(), m_owt.OWTDuration());
}

} // namespace cv
