/*
 * Builds the result window for the instrument coordination run: a light grey graph box with a
 * title and a level label for each of three bands, two group boxes of score and count rows, an
 * overall row and a close button. After a run, showRun passes the three series to MicGraphView,
 * which turns each one into line segments once, sized by the view's width at that moment, and
 * paints them over fixed band frames. showRun also keeps the run's own score texts. m_haveRun
 * makes the overridden setResultLabels show those texts whatever list it is given, until
 * SetResultValues clears the flag, empties the graphs and shows a notice in their place.
 */
#include "frmMICAuswertung.h"

#include "modMIC.h"

#include "core/DrawnButtonStyle.h"

#include <QGroupBox>
#include <QLabel>
#include <QPainter>

namespace cv {

namespace {
// Verdana, looked up through drawnButtonFontFamily, at 8.25 pt converted to pixels; the graph's
// title and level labels share it.
QFont verdana(bool bold)
{
    QFont font(drawnButtonFontFamily(QStringLiteral("Verdana")));
    font.setPixelSize(fontPixelsForPoints(8.25));
    font.setBold(bold);
    return font;
}

// Plain text format keeps level strings from being read as rich text; the given horizontal
// alignment is always combined with top alignment.
QLabel* graphLabel(QWidget* parent, const QString& text, const QRect& geometry, bool bold, Qt::Alignment align)
{
    auto* label = new QLabel(text, parent);
    label->setGeometry(geometry);
    label->setFont(verdana(bold));
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(align | Qt::AlignTop);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, QColor(64, 64, 64));
    label->setPalette(palette);
    return label;
}
} // namespace

// Auto fill with a light grey window colour gives the box its background, so paintEvent only has
// to draw lines.
MicGraphView::MicGraphView(QWidget* parent)
    : QWidget(parent)
{
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, QColor(240, 240, 240));
    setPalette(palette);
}

// A null series leaves its band empty. Segments are computed from width() at call time and stored
// in m_lines, so they are not recomputed when the view is later resized.
void MicGraphView::setSeries(const MicSeries* heading, const MicSeries* altitude, const MicSeries* speed)
{
    const MicSeries* series[3] = { heading, altitude, speed };
    const MicInstrument instruments[3] = { MicInstrument::Heading, MicInstrument::Altitude, MicInstrument::Speed };
    for (std::size_t i = 0; i < 3; ++i)
        m_lines[i] = series[i] ? MicGraphSegments(*series[i], MicGraphBandOf(instruments[i]), width())
                               : std::vector<QLineF>();
    update();
}

void MicGraphView::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // Each frame runs from x 10 to 12 px short of the right edge; at the constructor's width of
    // 569 that puts right at 557.
    const int right = width() - 12;
    const MicInstrument instruments[3] = { MicInstrument::Heading, MicInstrument::Altitude, MicInstrument::Speed };
    for (std::size_t i = 0; i < 3; ++i) {
        // Each band is 60 px tall from its top, with a dark line through the middle at top + 30
        // and a light grey frame around it.
        const int top = MicGraphBandOf(instruments[i]).top;
        p.setPen(QColor(64, 64, 64));
        p.drawLine(10, top + 30, right, top + 30);
        p.setPen(QColor(192, 192, 192));
        p.drawLine(10, top, right, top);
        p.drawLine(10, top + 60, right, top + 60);
        p.drawLine(10, top, 10, top + 60);
        p.drawLine(right, top, right, top + 60);
        // The series segments are drawn last, in blue, so they lie over the band lines.
        p.setPen(QColor(0, 0, 192));
        for (const QLineF& line : m_lines[i])
            p.drawLine(line);
    }
}

frmMICAuswertung::frmMICAuswertung(modMIC& module)
    : ResultWindowBase(module, QSize(601, 470))
{
    setObjectName(QStringLiteral("frmMICAuswertung"));
    auto* lblTxtErgebnis = new QLabel(QStringLiteral("Result"), this);
    lblTxtErgebnis->setFont(resultFont(true));
    lblTxtErgebnis->setGeometry(16, 16, 129, 17);
    auto* lblTxtAbweichung
        = new QLabel(QStringLiteral("Difference of instrument values from specified values:"), this);
    lblTxtAbweichung->setFont(resultFont());
    lblTxtAbweichung->setGeometry(16, 40, 345, 17);

    picGraph = new MicGraphView(this);
    picGraph->setGeometry(16, 56, 569, 280);
    const char* titles[3] = { "Compass", "Altimeter", "Airspeed indicator" };
    std::array<QLabel*, 3> levels {};
    // Bands are 90 px apart: for i = 2 both labels sit at y 190, the title at x 10 and the
    // right-aligned level label at x 380.
    for (int i = 0; i < 3; ++i) {
        graphLabel(picGraph, QString::fromLatin1(titles[i]), { 10, 10 + 90 * i, 177, 25 }, true, Qt::AlignLeft);
        levels[std::size_t(i)] = graphLabel(picGraph, QString(), { 380, 10 + 90 * i, 177, 25 }, false, Qt::AlignRight);
    }
    lblKompassStufen = levels[0];
    lblHoehenmesserStufen = levels[1];
    lblFahrtmesserStufen = levels[2];
    // Centred across the graph at y 128 and hidden until SetResultValues shows the notice there.
    lblGraphAC = new QLabel(picGraph);
    lblGraphAC->setFont(resultFont(true));
    lblGraphAC->setAlignment(Qt::AlignCenter);
    lblGraphAC->setGeometry(8, 128, 553, 25);
    lblGraphAC->hide();

    auto* fraInstrumente = new QGroupBox(QStringLiteral("Instruments"), this);
    fraInstrumente->setGeometry(16, 352, 185, 99);
    fraInstrumente->setFont(resultFont());
    auto* fraAkustikaufgabe = new QGroupBox(QStringLiteral("Acoustic task"), this);
    fraAkustikaufgabe->setGeometry(216, 352, 185, 99);
    fraAkustikaufgabe->setFont(resultFont());
    // Captions go at x 16 and values at x 96 inside the given frame; the rows are 24 px apart.
    const auto row = [this](QWidget* frame, const char* caption, int top, const char* value) {
        return addResultRow(frame, QString::fromLatin1(caption), { 16, top, 160, 17 }, QString::fromLatin1(value),
            { 96, top, 65, 17 });
    };
    lblKompass = row(fraInstrumente, "Compass", 24, "0 %");
    lblHoehenmesser = row(fraInstrumente, "Altimeter", 48, "0 %");
    lblFahrtmesser = row(fraInstrumente, "Airspeed indicator", 72, "0 %");
    lblRichtig = row(fraAkustikaufgabe, "Right inputs:", 24, "0");
    lblFalsch = row(fraAkustikaufgabe, "Wrong inputs:", 48, "0");
    lblVerpasst = row(fraAkustikaufgabe, "Missed inputs:", 72, "0");
    lblGesamt = addResultRow(this, QStringLiteral("Overall result:"), { 432, 376, 105, 17 }, QStringLiteral("0 %"),
        { 520, 376, 65, 17 }, true);
    // This label order is the order of the texts that showRun puts into m_runTexts.
    setResultValueLabels(
        { lblGesamt, lblKompass, lblHoehenmesser, lblFahrtmesser, lblRichtig, lblFalsch, lblVerpasst });
    createCloseButton({ 432, 424, 153, 25 });
}

void frmMICAuswertung::showRun(const MicResult& result, const MicSeries& heading, const MicSeries& altitude,
    const MicSeries& speed)
{
    // The series are only read inside setSeries, which copies their segments into the view.
    picGraph->setSeries(&heading, &altitude, &speed);
    lblKompassStufen->setText(MicLevelLabel(heading));
    lblHoehenmesserStufen->setText(MicLevelLabel(altitude));
    lblFahrtmesserStufen->setText(MicLevelLabel(speed));
    // Set before setResultLabels is called, so that the override below chooses m_runTexts.
    m_haveRun = true;
    m_runTexts = { MicScoreLabel(result.overall, result.overallPart), MicScoreLabel(result.heading, result.headingPart),
        MicScoreLabel(result.altitude, result.altitudePart), MicScoreLabel(result.speed, result.speedPart),
        MicCountLabel(result.right, result.rightPercent), MicCountLabel(result.wrong, result.wrongPercent),
        MicCountLabel(result.missed, result.missedPercent) };
    setResultLabels(m_runTexts);
}

// Stays in effect until SetResultValues clears m_haveRun; until then every call gets the run
// texts.
void frmMICAuswertung::setResultLabels(const QStringList& results)
{
    // After a run the window shows its own forms of the scores and counts.
    ResultWindowBase::setResultLabels(m_haveRun ? m_runTexts : results);
}

void frmMICAuswertung::SetResultValues(const QStringList& results)
{
    // Cleared before the base call so that setResultLabels passes the given results through
    // instead of the stored run texts.
    m_haveRun = false;
    ResultWindowBase::SetResultValues(results);
    // Values set this way come without series, so the graphs are emptied and the notice is shown
    // instead.
    picGraph->setSeries(nullptr, nullptr, nullptr);
    lblGraphAC->setText(QStringLiteral("(Chart in seminar mode not presentable)"));
    lblGraphAC->show();
}

} // namespace cv
