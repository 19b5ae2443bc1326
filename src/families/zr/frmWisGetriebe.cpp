/*
 * Builds and runs the gear-train run window. The constructor lays out a title band, a drawing area
 * on the left, a grey task panel on the right holding six answer panels (one per task type), a
 * wait hint and a hidden result panel. A run starts in TestStarten, which applies the level
 * presets, collects the enabled task types and calls GeneriereAufgabe. That resets the panels and
 * lets the generator work in slices through continueGeneration, requeued on the event loop until a
 * task is ready or the generator gives up. taskReady draws the task and shows its panel, and each
 * answer goes to EingabeAuswerten, which counts it and either waits for Next or starts the next
 * task. showOutcome fills the result panel, whose OK closes the test after Exit or reopens the
 * settings.
 */
#include "frmWisGetriebe.h"

#include "ZrAnswers.h"
#include "ZrSettings.h"
#include "modWisGetriebe.h"

#include "core/ProgramState.h"
#include "families/common/FrameFonts.h"
#include "families/common/WrappingButton.h"
#include "families/common/KnowledgeTitle.h"
#include "families/common/NumberText.h"

#include <QCheckBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>

#include <cmath>
#include <limits>

namespace cv {

namespace {

// RightColour and WrongColour tint feedback texts and check boxes in EingabeAuswerten; the two
// greys fill gearwheel and pulley bodies.
const QColor PanelGrey(192, 192, 192);
const QColor RightColour(0, 192, 0);
const QColor WrongColour(192, 0, 0);
const QColor DarkGrey(0x40, 0x40, 0x40);
const QColor LightGrey(0xC0, 0xC0, 0xC0);
// Each six-entry table below is indexed by task type 0 to 5. It gives that type's answer panel
// size, its background colour in taskReady, its question height and its feedback place.
const QSize PanelSizes[6]
    = { { 209, 369 }, { 209, 545 }, { 209, 289 }, { 217, 500 }, { 209, 561 }, { 209, 553 } };
const QColor PanelColours[6] = { { 255, 255, 192 }, { 192, 255, 192 }, { 192, 192, 255 }, { 255, 192, 192 },
    { 255, 192, 128 }, { 255, 255, 128 } };
// The question labels end above each panel's first answer control.
const int QuestionHeights[6] = { 84, 54, 84, 100, 84, 118 };
// Types 1 and 5 move their feedback label below the controls they add for each task, so only the
// other types keep these places.
const QPoint FeedbackPlaces[6] = { { 0, 208 }, { 0, 304 }, { 0, 208 }, { 0, 248 }, { 0, 440 }, { 0, 448 } };
// The ratio buttons by index: column (0 left, 1 right) and row.
const QPoint RatioPlaces[16] = { { 0, 0 }, { 0, 1 }, { 0, 2 }, { 0, 3 }, { 0, 4 }, { 0, 5 }, { 1, 1 },
    { 1, 2 }, { 1, 3 }, { 1, 4 }, { 1, 5 }, { 1, 0 }, { 0, 6 }, { 1, 6 }, { 0, 7 }, { 1, 7 } };

// All three text roles are set, so one call colours labels, button captions and check box texts
// alike.
void textColour(QWidget* widget, const QColor& colour)
{
    QPalette p = widget->palette();
    p.setColor(QPalette::WindowText, colour);
    p.setColor(QPalette::ButtonText, colour);
    p.setColor(QPalette::Text, colour);
    widget->setPalette(p);
}

// The new label is owned by parent and deleted with it, so callers keep only the pointers they
// need later.
QLabel* label(QWidget* parent, const QRect& place, const QFont& font, const QString& text = {})
{
    auto* l = new QLabel(text, parent);
    l->setGeometry(place);
    l->setFont(font);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    l->setWordWrap(true);
    return l;
}

// The window's texts break lines with a carriage return.
QString shown(QString text)
{
    // Each carriage return becomes a line feed, where QLabel breaks the line; setUpWheelButtons
    // builds its question with such a carriage return.
    return text.replace(QChar(13), QLatin1Char('\n'));
}

} // namespace

// ---------------------------------------------------------------------------------------

GearPicture::GearPicture(QWidget* parent)
    : QWidget(parent)
    , m_image(807, 611, QImage::Format_RGB32)
{
    // The image is fixed at 807 by 611 pixels, matching the geometry set in buildTaskPanel (1024 -
    // 217 = 807 wide), so it is drawn unscaled.
    clear();
}

void GearPicture::clear()
{
    // Only the image changes here; update() schedules a repaint so the widget shows the white
    // picture.
    m_image.fill(Qt::white);
    update();
}

void GearPicture::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // The task is drawn into the image once by drawTask; painting only copies that image.
    p.drawImage(0, 0, m_image);
}

// ---------------------------------------------------------------------------------------

frmWisGetriebe::frmWisGetriebe(modWisGetriebe& module)
    : RunWindowBase(module)
    , m_zr(module)
{
    setBackgroundColour(Qt::black);
    // picHintergrund is a fixed 1024 by 768 canvas that parents every other panel, so all later
    // geometries are in its coordinates.
    picHintergrund = new QWidget(this);
    picHintergrund->setGeometry(0, 0, 1024, 768);
    FillWindowColour(picHintergrund, QGuiApplication::palette().color(QPalette::Window));
    // buildTitle must run before the end of the constructor, which enables its Exit and Re-start
    // buttons.
    buildTitle();
    buildTaskPanel();
    buildResultPanel();

    picWarten = new QWidget(picHintergrund);
    // Centres the 297 by 65 hint: x = (1024 - 297) / 2 = 363 and y = (768 - 65) / 2 = 351 in
    // integer division.
    picWarten->setGeometry((1024 - 297) / 2, (768 - 65) / 2, 297, 65);
    FillWindowColour(picWarten, QColor(0, 0, 128));
    // The white inner label, inset by 4 pixels on each side (297 - 2 * 4 = 289), leaves a dark
    // blue frame.
    auto* inner = new QLabel(picWarten);
    inner->setGeometry(4, 4, 289, 57);
    FillWindowColour(inner, Qt::white);
    lblWartenText = label(inner, QRect(12, 20, 265, 33), ArialPixelFont(9, true),
        QStringLiteral("New problem is being generated, please wait..."));
    lblWartenText->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    textColour(lblWartenText, QColor(0, 0, 128));
    picWarten->hide();

    // With ACClientMode set, Exit and Re-start start disabled; TestStarten later re-evaluates only
    // Exit.
    const bool participant = module.context().flags().ACClientMode;
    cmdBeenden->setEnabled(!participant);
    cmdNeuStarten->setEnabled(!participant);
}

frmWisGetriebe::~frmWisGetriebe() = default;

void frmWisGetriebe::buildTitle()
{
    const KnowledgeTitle title = BuildKnowledgeTitle(picHintergrund, QStringLiteral("Random Generated Gears"));
    lblCVTitle1 = title.programTitle;
    lblCVTitle2 = title.testTitle;

    cmdBeenden = new QPushButton(QStringLiteral("Exit"), picHintergrund);
    cmdBeenden->setGeometry(904, 24, 105, 33);
    cmdBeenden->setFont(ArialPixelFont(12, true));
    // The lambdas route clicks to the private handlers; Esc also reaches Re-start through
    // keyPressEvent.
    connect(cmdBeenden, &QPushButton::clicked, this, [this] { exitClicked(); });
    cmdNeuStarten = new QPushButton(QStringLiteral("Re-start"), picHintergrund);
    cmdNeuStarten->setGeometry(904, 72, 105, 33);
    cmdNeuStarten->setFont(ArialPixelFont(12, true));
    connect(cmdNeuStarten, &QPushButton::clicked, this, [this] { restartClicked(); });
}

QPushButton* frmWisGetriebe::answerButton(QWidget* parent, const QRect& place, const QString& caption)
{
    // The direction buttons' captions wrap at blanks.
    auto* button = new WrappingPushButton(caption, parent);
    button->setGeometry(place);
    button->setFont(ArialPixelFont(12, true));
    return button;
}

void frmWisGetriebe::buildTaskPanel()
{
    // The picture takes the 807 pixels left of the 217-wide task panel and starts 122 pixels down,
    // below the title band.
    picScreen = new GearPicture(picHintergrund);
    picScreen->setGeometry(0, 122, 1024 - 217, 611);

    picAufgabenstellung = new QWidget(picHintergrund);
    picAufgabenstellung->setGeometry(808, 122, 217, 611);
    FillWindowColour(picAufgabenstellung, PanelGrey);
    const QFont bold = ArialPixelFont(12, true);
    lblTextAufgabe = label(picAufgabenstellung, QRect(8, 24, 200, 25), bold, QStringLiteral("Problem:"));
    lblTextAufgabe->hide();

    // Type 1's question is empty here because setUpWheelBoxes sets it for each task;
    // setUpWheelButtons likewise replaces type 5's.
    const char* questions[6] = { "In which direction does the last wheel rotate?", "",
        "Does the construction work?", "Does the last wheel rotate faster or slower than the first one?",
        "How fast does the last wheel rotate in comparison to the first one?",
        "Which wheel is the fastest one? If there are considered several wheels, select the last one!" };
    // All six panels start hidden; taskReady colours, moves and shows only the panel of the
    // current task.
    for (int k = 0; k < 6; ++k) {
        picAufgabe[k] = new QWidget(picAufgabenstellung);
        picAufgabe[k]->setGeometry(QRect(QPoint(0, 48), PanelSizes[k]));
        FillWindowColour(picAufgabe[k], PanelGrey);
        lblAufgabe[k] = label(
            picAufgabe[k], QRect(0, 0, 200, QuestionHeights[k]), bold, QString::fromLatin1(questions[k]));
        // Feedback labels start hidden and are shown only in training mode, by EingabeAuswerten.
        lblLoesung[k] = label(picAufgabe[k], QRect(FeedbackPlaces[k], QSize(205, 80)), bold);
        lblLoesung[k]->hide();
        picAufgabe[k]->hide();
    }

    cmdAufgabe1Links
        = answerButton(picAufgabe[0], QRect(16, 88, 73, 65), QStringLiteral("anti- clock- wise"));
    cmdAufgabe1Rechts = answerButton(picAufgabe[0], QRect(104, 88, 73, 65), QStringLiteral("clock- wise"));
    // Type 0 answers with the code L or R, handed to zr::checkAnswer together with the task's
    // solution.
    connect(cmdAufgabe1Links, &QPushButton::clicked, this, [this] { EingabeAuswerten(QStringLiteral("L")); });
    connect(
        cmdAufgabe1Rechts, &QPushButton::clicked, this, [this] { EingabeAuswerten(QStringLiteral("R")); });

    cmdAufgabe2OK = answerButton(picAufgabe[1], QRect(16, 112, 169, 33), QStringLiteral("OK"));
    // Type 1 sends an empty value, because its answer is the set of ticked check boxes, read in
    // EingabeAuswerten.
    connect(cmdAufgabe2OK, &QPushButton::clicked, this, [this] { EingabeAuswerten(QString()); });

    // Type 3 answers S, L or G. The letter L also answers type 0, and the two are told apart by
    // the type passed along with it.
    cmdAufgabe3Schneller = answerButton(picAufgabe[3], QRect(16, 104, 169, 33), QStringLiteral("faster"));
    cmdAufgabe3Langsamer = answerButton(picAufgabe[3], QRect(16, 144, 169, 33), QStringLiteral("slower"));
    cmdAufgabe3Gleich = answerButton(picAufgabe[3], QRect(16, 184, 169, 33), QStringLiteral("equal"));
    connect(
        cmdAufgabe3Schneller, &QPushButton::clicked, this, [this] { EingabeAuswerten(QStringLiteral("S")); });
    connect(
        cmdAufgabe3Langsamer, &QPushButton::clicked, this, [this] { EingabeAuswerten(QStringLiteral("L")); });
    connect(
        cmdAufgabe3Gleich, &QPushButton::clicked, this, [this] { EingabeAuswerten(QStringLiteral("G")); });
    // The speed list stays hidden until a wrong type-3 answer fills and shows it.
    lblAufgabe3Geschwindigkeiten
        = label(picAufgabe[3], QRect(0, 320, 195, 14), ArialPixelFont(8.25, true), QStringLiteral("Speed of wheels:"));
    lblAufgabe3Geschwindigkeiten->hide();
    lstAufgabe3Geschwindigkeiten = new QListWidget(picAufgabe[3]);
    lstAufgabe3Geschwindigkeiten->setGeometry(0, 336, 185, 116);
    lstAufgabe3Geschwindigkeiten->setFont(ArialPixelFont(8.25, false));
    QPalette listColours = lstAufgabe3Geschwindigkeiten->palette();
    listColours.setColor(QPalette::Base, PanelGrey);
    lstAufgabe3Geschwindigkeiten->setPalette(listColours);
    lstAufgabe3Geschwindigkeiten->hide();

    for (int i = 0; i < 16; ++i) {
        const QPoint place = RatioPlaces[i];
        // Button i goes to x 16 or 112 by column and to y 88 + 40 * row; for example index 6 at
        // (1, 1) sits at (112, 128), and index 11 at (1, 0) sits at (112, 88).
        cmdAufgabe4[i] = answerButton(picAufgabe[4],
            QRect(place.x() == 0 ? 16 : 112, 88 + 40 * place.y(), 65, 33), zr::ratioCaptions()[i]);
        connect(cmdAufgabe4[i], &QPushButton::clicked, this,
            [this, i] { EingabeAuswerten(zr::ratioAnswer(cmdAufgabe4[i]->text())); });
    }

    // Next sits on the task panel itself and is moved to its bottom centre when it is shown in
    // training mode.
    cmdAufgabeGenerieren = answerButton(picAufgabenstellung, QRect(8, 432, 161, 33), QStringLiteral("Next"));
    connect(cmdAufgabeGenerieren, &QPushButton::clicked, this, [this] { nextClicked(); });
    cmdAufgabeGenerieren->hide();
}

void frmWisGetriebe::buildResultPanel()
{
    picAuswertung = new QWidget(picHintergrund);
    // Centred like the hint: x = (1024 - 385) / 2 = 319 and y = (768 - 217) / 2 = 275.
    picAuswertung->setGeometry((1024 - 385) / 2, (768 - 217) / 2, 385, 217);
    FillWindowColour(picAuswertung, QColor(208, 208, 255));
    const QFont bold = ArialPixelFont(12, true);
    const QFont plain = ArialPixelFont(12, false);
    label(picAuswertung, QRect(24, 24, 200, 25), bold, QStringLiteral("Analysis:"));
    label(picAuswertung, QRect(48, 64, 190, 25), plain, QStringLiteral("Correct inputs:"));
    label(picAuswertung, QRect(48, 96, 190, 25), plain, QStringLiteral("Wrong inputs:"));
    lblRichtigAnz = label(picAuswertung, QRect(240, 64, 57, 25), plain);
    lblFalschAnz = label(picAuswertung, QRect(240, 96, 57, 25), plain);
    lblRichtigProz = label(picAuswertung, QRect(280, 64, 73, 25), plain);
    lblFalschProz = label(picAuswertung, QRect(280, 96, 73, 25), plain);
    // The share texts keep to one line in their 73-pixel labels.
    for (QLabel* l : { lblRichtigProz, lblFalschProz })
        l->setWordWrap(false);
    cmdAuswertungOK = answerButton(picAuswertung, QRect(280, 160, 81, 33), QStringLiteral("OK"));
    connect(cmdAuswertungOK, &QPushButton::clicked, this, [this] { resultOkClicked(); });
    picAuswertung->hide();
}

// ---------------------------------------------------------------------------------------
// The road of a run

void frmWisGetriebe::onRunStarted()
{
    TestStarten();
}

void frmWisGetriebe::TestStarten()
{
    SettingValues& settings = m_zr.settings();
    // The presets must be written before GeneriereAufgabe reads the chain numbers from the same
    // values.
    applyZrLevelPresets(settings);
    m_richtig = 0;
    m_falsch = 0;
    // With no task, EingabeAuswerten ignores clicks until the first task is ready.
    m_task.reset();
    const bool participant = m_zr.context().flags().ACClientMode;
    cmdBeenden->setEnabled(!participant);
    m_typen.clear();
    // m_typen holds the indexes of the ticked task flags in ascending order; for example, Typ0 and
    // Typ4 ticked give {0, 4}.
    for (int i = 0; i < 6; ++i)
        if (settings.flag(zr_keys::Types[std::size_t(i)]))
            m_typen.push_back(int16(i));
    // The generator is made once per window, from random(), and reused by later runs.
    if (!m_generator)
        m_generator = std::make_unique<zr::GearGenerator>(random());
    picScreen->clear();
    picAufgabenstellung->show();
    GeneriereAufgabe();
}

void frmWisGetriebe::resetAnswerPanels()
{
    for (int k = 0; k < 6; ++k) {
        picAufgabe[k]->hide();
        lblLoesung[k]->hide();
        // Clearing the text matters because EingabeAuswerten shows feedback only when its text is
        // non-empty.
        lblLoesung[k]->clear();
    }
    lblTextAufgabe->hide();
    cmdAufgabeGenerieren->hide();
    cmdAufgabe1Links->setEnabled(true);
    cmdAufgabe1Rechts->setEnabled(true);
    // Check boxes and wheel buttons are made per task, so they are deleted and the vectors
    // emptied; the fixed buttons are only re-enabled.
    for (QCheckBox* box : chkRad)
        delete box;
    chkRad.clear();
    for (QPushButton* button :
        { cmdAufgabe2OK, cmdAufgabe3Schneller, cmdAufgabe3Langsamer, cmdAufgabe3Gleich })
        button->setEnabled(true);
    lblAufgabe3Geschwindigkeiten->hide();
    lstAufgabe3Geschwindigkeiten->clear();
    lstAufgabe3Geschwindigkeiten->hide();
    for (QPushButton* button : cmdAufgabe4)
        button->setEnabled(true);
    for (QPushButton* button : cmdAufgabe5)
        delete button;
    cmdAufgabe5.clear();
}

void frmWisGetriebe::GeneriereAufgabe()
{
    // The panels are reset and the task dropped before generating, so no answer can reach the
    // previous task while the next one is made.
    resetAnswerPanels();
    picScreen->clear();
    m_task.reset();
    const ZrLevelNumbers n = zrLevelNumbers(m_zr.settings());
    zr::ChainParams params { n.raeder, n.raederVar, n.radius, n.radiusVar, n.zaehne, n.zaehneVar, {} };
    for (int i = 0; i < 3; ++i)
        params.kinds[std::size_t(i)] = m_zr.settings().flag(zr_keys::Elements[std::size_t(i)]);
    m_generator->begin(params, m_typen);
    m_generating = true;
    Hinweis(true);
    // Pre-incrementing m_generation tags this task, so queued slices of an earlier one return at
    // once.
    continueGeneration(++m_generation);
}

void frmWisGetriebe::continueGeneration(int generation)
{
    // A stale generation, or m_generating cleared by showOutcome, ends the chain of queued calls.
    if (generation != m_generation || !m_generating)
        return;
    // Once the run has ended, generation stops without a task and the hint is hidden.
    if (runEnded()) {
        m_generating = false;
        Hinweis(false);
        return;
    }
    // Each call does one slice of zr::SliceWork and then returns to the event loop.
    switch (m_generator->resume(zr::SliceWork)) {
    case zr::GearGenerator::Progress::Working:
        // The next slice after the events that came in meanwhile (clock, Exit, paints).
        QMetaObject::invokeMethod(
            this, [this, generation] { continueGeneration(generation); }, Qt::QueuedConnection);
        return;
    case zr::GearGenerator::Progress::GaveUp:
        m_generating = false;
        Hinweis(false);
        m_zr.context().showMessage(this, BoxIcon::Critical, QStringLiteral("The task couldn't be generated."));
        return;
    case zr::GearGenerator::Progress::Ready:
        m_generating = false;
        // m_task must be set before taskReady, which draws from it; the hint hides only after
        // drawing.
        m_task = m_generator->takeTask();
        taskReady();
        Hinweis(false);
        return;
    }
}

void frmWisGetriebe::Hinweis(bool anzeigen)
{
    if (anzeigen) {
        lblWartenText->setText(QStringLiteral("New problem is being generated, please wait..."));
        picWarten->show();
        // raise keeps the hint above the sibling panels created after it.
        picWarten->raise();
    } else {
        picWarten->hide();
    }
}

void frmWisGetriebe::taskReady()
{
    // Drawing comes first, then the per-task controls; both read the task's wheels.
    drawTask();
    if (m_task->type == 1)
        setUpWheelBoxes();
    else if (m_task->type == 5)
        setUpWheelButtons();
    // The clamp keeps the index in 0..5 for any type; an out-of-range type shows no panel, only
    // the Problem: heading.
    QWidget* panel = picAufgabe[std::size_t(std::clamp<int>(m_task->type, 0, 5))];
    if (m_task->type >= 0 && m_task->type <= 5) {
        FillWindowColour(panel, PanelColours[m_task->type]);
        // The panel goes 40 pixels below the Problem: label, at (8, 64) inside the task panel.
        panel->move(lblTextAufgabe->x(), lblTextAufgabe->y() + 40);
        panel->show();
    }
    lblTextAufgabe->show();
}

void frmWisGetriebe::setUpWheelBoxes()
{
    // gefragteRichtung 1 asks for clockwise wheels; any other value asks for anticlockwise ones.
    lblAufgabe[1]->setText(m_task->gefragteRichtung == 1
            ? QStringLiteral("Which wheels turn clockwise?")
            : QStringLiteral("Which wheels turn anticlockwise?"));
    const std::vector<zr::Rad>& w = m_task->wheels;
    const int count = int(w.size());
    for (int i = 0; i < count; ++i) {
        QString caption = QStringLiteral(" wheel ") + QString::number(i + 1);
        // Neighbours on one axle get (behind) on the first and (in front) on the second; a wheel
        // between two such neighbours gets both.
        if (i + 1 < count && w[i + 1].Achse == w[i].Achse)
            caption += QStringLiteral(" (behind)");
        if (i > 0 && w[i - 1].Achse == w[i].Achse)
            caption += QStringLiteral(" (in front)");
        auto* box = new QCheckBox(caption, picAufgabe[1]);
        box->setGeometry(16, 56 + 24 * i, 192, 23);
        box->setFont(ArialPixelFont(12, true));
        textColour(box, Qt::black);
        box->show();
        chkRad.push_back(box);
    }
    // With 4 wheels the last box ends at 56 + 72 + 23 = 151, so OK moves to y 175 and feedback to
    // 175 + 33 - 1 + 1 + 24 = 232.
    const int lastBottom = 56 + 24 * (count - 1) + 23;
    cmdAufgabe2OK->move(16, lastBottom + 24);
    lblLoesung[1]->move(0, cmdAufgabe2OK->geometry().bottom() + 1 + 24);
}

void frmWisGetriebe::setUpWheelButtons()
{
    // gefragtSchnellstes 1 asks for the fastest wheel; the carriage return becomes a line break
    // through shown.
    lblAufgabe[5]->setText(
        shown((m_task->gefragtSchnellstes == 1 ? QStringLiteral("Which wheel is the fastest one?")
                                               : QStringLiteral("Which wheel is the slowest one?"))
            + QChar(13) + QStringLiteral("If there are considered several wheels, select the last one!")));
    const int count = int(m_task->wheels.size());
    for (int i = 0; i < count; ++i) {
        // Four buttons per row, 48 pixels apart; index 5 (caption 6) goes to column 1, row 1, at
        // (56, 160).
        QPushButton* button = answerButton(
            picAufgabe[5], QRect(8 + 48 * (i % 4), 120 + 40 * (i / 4), 40, 33), QString::number(i + 1));
        // The value sent is the zero-based index, while the caption is one-based.
        connect(button, &QPushButton::clicked, this, [this, i] { EingabeAuswerten(QString::number(i)); });
        button->show();
        cmdAufgabe5.push_back(button);
    }
    if (!cmdAufgabe5.empty())
        lblLoesung[5]->move(0, cmdAufgabe5.back()->geometry().bottom() + 1 + 24);
}

// ---------------------------------------------------------------------------------------
// Drawing

namespace {

void circle(QPainter& p, const QPointF& centre, double radius, const QColor& colour)
{
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawEllipse(centre, radius, radius);
}

void drawGearwheel(QPainter& p, const zr::Rad& w, float zahnHoehe)
{
    // A wheel with fewer than four teeth draws nothing, not even its hub.
    if (w.Zaehne < 4)
        return;
    // rF is the circle the teeth stand on; for Radius 60 and zahnHoehe 10 it is 60 - 5 - 2 = 53.
    const float rF = w.Radius - zahnHoehe / 2 - 2;
    // Each tooth spans t degrees, 30 for 12 teeth; starting half a tooth early puts tooth 0's tip
    // at Anschlusswinkel.
    const float t = 360.0f / float(w.Zaehne);
    const float s = w.Anschlusswinkel - t / 2;
    p.setPen(Qt::NoPen);
    p.setBrush(DarkGrey);
    for (int i = 0; i < w.Zaehne; ++i) {
        const float a = float(i) * t + s;
        const QPointF p1 = zr::compassPoint(w.X, w.Y, rF, a);
        const QPointF p2 = zr::compassPoint(w.X, w.Y, rF, a + t);
        const QPointF mid = (p1 + p2) / 2;
        // The tip is placed from the chord's midpoint at distance zahnHoehe, at the tooth's middle
        // angle.
        const QPointF tip = zr::compassPoint(float(mid.x()), float(mid.y()), zahnHoehe, a + t / 2);
        const QPointF tooth[] = { p1, p2, tip };
        p.drawPolygon(tooth, 3);
    }
    const QPointF centre(w.X, w.Y);
    // Rings from outside in: dark rim, light face 4 pixels inside, a dark hub of radius 12 and a
    // white bore of 8.
    circle(p, centre, rF, DarkGrey);
    circle(p, centre, rF - 4, LightGrey);
    circle(p, centre, 12, DarkGrey);
    circle(p, centre, 8, Qt::white);
}

void drawPulley(QPainter& p, const zr::Rad& w)
{
    const QPointF centre(w.X, w.Y);
    // The pulley has the same hub and bore as a gearwheel but a 5-pixel rim at its full radius.
    circle(p, centre, w.Radius, DarkGrey);
    circle(p, centre, w.Radius - 5, LightGrey);
    circle(p, centre, 12, DarkGrey);
    circle(p, centre, 8, Qt::white);
}

void drawArc(QPainter& p, const zr::Arc& arc)
{
    const QRectF box(
        arc.centre.x() - arc.radius, arc.centre.y() - arc.radius, 2 * arc.radius, 2 * arc.radius);
    // QPainter::drawArc takes sixteenths of a degree, so a 90-degree span becomes 1440.
    p.drawArc(box, int(std::lround(arc.startDeg * 16)), int(std::lround(arc.spanDeg * 16)));
}

void drawBelt(QPainter& p, const zr::BeltGeometry& belt)
{
    // The belt is its straight runs plus one arc on each pulley, 5 pixels wide with round caps so
    // the joins close.
    p.setPen(QPen(Qt::black, 5, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    for (const QLineF& run : belt.runs)
        p.drawLine(run);
    drawArc(p, belt.bigArc);
    drawArc(p, belt.smallArc);
}

void drawDrive(QPainter& p, float x, float y, float r, float pfeilBeiGrad, int richtung)
{
    const QColor red(255, 0, 0);
    p.setPen(QPen(red, 2));
    p.setBrush(Qt::NoBrush);
    // The red quarter arc starts at 225 - pfeilBeiGrad and spans 90 degrees.
    drawArc(p, { QPointF(x, y), r, 225 - pfeilBeiGrad, 90 });
    // richtung 1 puts the head 225 degrees past pfeilBeiGrad and any other value 135; the barb
    // angles mirror with it.
    const float a = pfeilBeiGrad + (richtung == 1 ? 225 : 135);
    const QPointF tip = zr::compassPoint(x, y, r, a);
    const float barbs[2]
        = { richtung == 1 ? a + 90 + 20 : a - 90 + 30, richtung == 1 ? a + 90 - 30 : a - 90 - 20 };
    for (float b : barbs)
        p.drawLine(tip, zr::compassPoint(float(tip.x()), float(tip.y()), 15, b + 180));
    const double back = double(zr::compassPoint(0, 0, 1, pfeilBeiGrad + 180).x());
    const double backUp = -double(zr::compassPoint(0, 0, 1, pfeilBeiGrad + 180).y());
    // back and backUp are unit components of the direction pfeilBeiGrad + 180; the label sits r +
    // 12 beyond the arc in that direction, shifted 22 left.
    const double tx = x - 22 + (r + 12 + 22) * back;
    const double ty = y - (r + 12 + 8) * backUp;
    p.setPen(red);
    // drawText takes the baseline, so adding the ascent makes ty the top of the text.
    p.drawText(QPointF(tx, ty + p.fontMetrics().ascent()), QStringLiteral("drive"));
}

} // namespace

void frmWisGetriebe::drawTask()
{
    QImage& image = picScreen->image();
    // The image is cleared even when there are no wheels; only the drawing is skipped.
    image.fill(Qt::white);
    std::vector<zr::Rad>& w = m_task->wheels;
    const int count = int(w.size());
    if (count > 0) {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.setFont(ArialPixelFont(8.25, false));
        // Wheel coordinates are relative to zr::OriginX and zr::OriginY.
        p.translate(zr::OriginX, zr::OriginY);
        auto body = [&](int i) {
            if (w[i].Art == zr::Gearwheel)
                drawGearwheel(p, w[i], m_task->zahnHoehe);
            else
                drawPulley(p, w[i]);
        };
        auto extras = [&](int i) {
            // A belt is drawn with the second wheel of its pair, to the wheel before it; that
            // second wheel's Art picks open or crossed.
            if (zr::isSecondOfBeltPair(w, i)) {
                const zr::BeltGeometry belt = w[i].Art == zr::OpenBelt
                    ? zr::openBelt(w[i].X, w[i].Y, w[i].Radius, w[i - 1].X, w[i - 1].Y, w[i - 1].Radius)
                    : zr::crossedBelt(w[i].X, w[i].Y, w[i].Radius, w[i - 1].X, w[i - 1].Y, w[i - 1].Radius);
                drawBelt(p, belt);
            }
            // A wheel sharing the axle of the one before it gets a black dot of radius 5 over the
            // joint axle.
            if (i > 0 && w[i].Achse == w[i - 1].Achse)
                circle(p, QPointF(w[i].X, w[i].Y), 5, Qt::black);
        };
        // The larger wheel of an axle first, the smaller over it.
        for (int i = 0; i < count; ++i) {
            // For example, wheels 2 and 3 on one axle with radii 40 and 70: 3 is drawn, then 2
            // over it, then the extras of both, and the loop skips 3.
            if (i + 1 < count && w[i].Achse == w[i + 1].Achse && w[i].Radius < w[i + 1].Radius) {
                body(i + 1);
                body(i);
                extras(i);
                extras(i + 1);
                ++i;
            } else {
                body(i);
                extras(i);
            }
        }
        // The drive arrow circles 12 pixels outside the first wheel, at its Winkel, turning as
        // antrieb says.
        drawDrive(p, w[0].X, w[0].Y, w[0].Radius + 12, w[0].Winkel, m_task->antrieb);
    }
    picScreen->update();
}

// ---------------------------------------------------------------------------------------
// Answers

void frmWisGetriebe::EingabeAuswerten(const QString& wert)
{
    // Clicks after the run ended, while no task is present, or for type 2 or an unknown type are
    // ignored; panel 2 has no answer control.
    if (runEnded() || !m_task || m_task->type == 2 || m_task->type < 0 || m_task->type > 5)
        return;
    const int type = m_task->type;
    std::vector<bool> ticked;
    // ticked stays empty for every type but 1, since only setUpWheelBoxes fills chkRad.
    for (QCheckBox* box : chkRad)
        ticked.push_back(box->checkState() == Qt::Checked);
    const zr::AnswerCheck check = zr::checkAnswer(type, m_task->solution, wert, ticked);

    QLabel* feedback = lblLoesung[std::size_t(type)];
    feedback->setText(shown(check.feedback));
    textColour(feedback, check.right ? RightColour : WrongColour);
    // The counters stop at the int16 maximum, 32767.
    constexpr int maxCount = std::numeric_limits<int16>::max();
    int& counter = check.right ? m_richtig : m_falsch;
    if (counter < maxCount)
        ++counter;

    switch (type) {
    case 0:
        cmdAufgabe1Links->setEnabled(false);
        cmdAufgabe1Rechts->setEnabled(false);
        break;
    case 1:
        // The loop stops at the shorter of the box list and check.boxRight.
        for (std::size_t k = 0; k < chkRad.size() && k < check.boxRight.size(); ++k) {
            textColour(chkRad[k], check.boxRight[k] ? RightColour : WrongColour);
            if (!check.boxRight[k]) {
                // A wrongly answered box turns red and partially checked, so it stands apart from
                // the right ones.
                chkRad[k]->setTristate(true);
                chkRad[k]->setCheckState(Qt::PartiallyChecked);
            }
        }
        cmdAufgabe2OK->setEnabled(false);
        break;
    case 3:
        // Type 3 lists the wheel speeds only after a wrong answer.
        if (!check.right) {
            for (int k = 0; k < int(m_task->speeds.size()); ++k)
                lstAufgabe3Geschwindigkeiten->addItem(zr::speedLine(k, m_task->speeds[std::size_t(k)]));
            lblAufgabe3Geschwindigkeiten->show();
            lstAufgabe3Geschwindigkeiten->show();
        }
        for (QPushButton* b : { cmdAufgabe3Schneller, cmdAufgabe3Langsamer, cmdAufgabe3Gleich })
            b->setEnabled(false);
        break;
    case 4:
        for (QPushButton* b : cmdAufgabe4)
            b->setEnabled(false);
        break;
    case 5:
        for (QPushButton* b : cmdAufgabe5)
            b->setEnabled(false);
        break;
    default:
        break;
    }

    // Modus 0 is training: feedback and Next show and the task waits. Any other value keeps
    // feedback hidden and starts the next task.
    const bool training = m_zr.settings().number(zr_keys::Modus) == 0;
    feedback->setVisible(training && !feedback->text().isEmpty());
    if (training) {
        // Next is centred at the bottom: (217 - 161) / 2 = 28 across and 611 - 33 - 24 = 554 down.
        cmdAufgabeGenerieren->move((picAufgabenstellung->width() - cmdAufgabeGenerieren->width()) / 2,
            picAufgabenstellung->height() - cmdAufgabeGenerieren->height() - 24);
        cmdAufgabeGenerieren->show();
        cmdAufgabeGenerieren->raise();
    } else {
        // In exam mode GeneriereAufgabe resets the answered panel at once.
        GeneriereAufgabe();
    }
}

void frmWisGetriebe::nextClicked()
{
    cmdAufgabeGenerieren->hide();
    // After the run has ended, Next only hides itself.
    if (!runEnded())
        GeneriereAufgabe();
}

// ---------------------------------------------------------------------------------------
// The end of a run

void frmWisGetriebe::exitClicked()
{
    // The flag makes resultOkClicked close the test instead of reopening the settings; disabling
    // Re-start also blocks Esc meanwhile.
    m_beendenGedrueckt = true;
    cmdNeuStarten->setEnabled(false);
    RunWindowBase::cmdBeenden_Click();
}

void frmWisGetriebe::restartClicked()
{
    // Re-start ends the run through the same base handler as Exit but leaves the flag unset, so
    // the result's OK goes back to the settings.
    RunWindowBase::cmdBeenden_Click();
}

void frmWisGetriebe::keyPressEvent(QKeyEvent* event)
{
    // Esc presses "Re-start".
    if (event->key() == Qt::Key_Escape && cmdNeuStarten->isEnabled() && !inputBlocked()) {
        cmdNeuStarten->click();
        return;
    }
    // Esc while Re-start is disabled or input is blocked, and every other key, go to the base
    // class.
    RunWindowBase::keyPressEvent(event);
}

RunOutcome frmWisGetriebe::scoreRun()
{
    // The score uses only the two counters and the seconds used on the run's clock.
    return zr::gearOutcome(m_richtig, m_falsch, clock().secondsUsed());
}

void frmWisGetriebe::showOutcome(const RunOutcome&)
{
    // The right and wrong shares come from zr::sharesOf and are formatted by zr::shareText.
    const zr::Shares shares = zr::sharesOf(m_richtig, m_falsch);
    lblRichtigAnz->setText(QString::number(m_richtig));
    lblFalschAnz->setText(QString::number(m_falsch));
    lblRichtigProz->setText(zr::shareText(shares.right));
    lblFalschProz->setText(zr::shareText(shares.wrong));
    picScreen->clear();
    picAufgabenstellung->hide();
    // Clearing m_generating makes any queued generation slice return, and the hint goes with it.
    m_generating = false;
    Hinweis(false);
    picAuswertung->show();
    picAuswertung->raise();
    // Exit stays disabled while the result panel is up; resultOkClicked enables it again on the
    // way back to the settings.
    cmdBeenden->setEnabled(false);
}

void frmWisGetriebe::resultOkClicked()
{
    picAuswertung->hide();
    if (m_beendenGedrueckt) {
        // The flag is cleared before closing so it cannot carry over into a later run.
        m_beendenGedrueckt = false;
        m_zr.CloseTest();
        return;
    }
    // Back to the settings for a new run in this window.
    picAufgabenstellung->show();
    // Exit is enabled here even in client mode; TestStarten decides it again at the next run.
    cmdBeenden->setEnabled(true);
    m_zr.openSettingsOverRunWindow();
}

} // namespace cv
