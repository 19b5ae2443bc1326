/*
 * Builds the gear-train test's settings dialog from fixed twip positions and binds each control to
 * a ZR settings key, so the base dialog loads and stores them in bind order. The difficulty radio
 * buttons enable the six user-defined number boxes and their labels only for the user-defined
 * level. OK checks the inputs and the seminar duration before the base dialog takes over, except
 * in the instructor-view and client modes. The duration panel shows only in server mode.
 */
#include "frmWisGetriebeStart.h"

#include "ZrSettings.h"
#include "modWisGetriebe.h"

#include "core/Helpers.h"
#include "core/ProgramState.h"
#include "families/common/NumberText.h"
#include "families/common/Twips.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>

namespace cv {

// Integer division gives the base dialog a size of 489 x 505.
frmWisGetriebeStart::frmWisGetriebeStart(modWisGetriebe& module)
    : SettingsDialogBase(module, QSize(7335 / 15, 7575 / 15))
    , m_zr(module)
{
    using namespace zr_keys;
    // Labels default to normal weight and top-left alignment; bold is used for the section
    // headings.
    auto label = [](QWidget* parent, const QRect& place, bool bold = false) {
        auto* l = new QLabel(parent);
        l->setGeometry(place);
        l->setFont(dialogFont(bold));
        l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        return l;
    };
    auto box = [](QWidget* parent, const QRect& place) {
        auto* b = new QLineEdit(parent);
        b->setGeometry(place);
        return b;
    };
    // Unlike label and box, check boxes always take the dialog itself as parent.
    auto checkBox = [this](const QRect& place) {
        auto* c = new QCheckBox(this);
        c->setGeometry(place);
        return c;
    };

    lblModus = label(this, TwipsRect(360, 360, 1575, 255), true);
    // The two mode buttons get their own parent because Qt radio buttons are exclusive among
    // siblings; this keeps mode and level choices independent.
    auto* picContainerModus = new QWidget(this);
    picContainerModus->setGeometry(TwipsRect(600, 660, 6015, 375));
    optModus[0] = new QRadioButton(picContainerModus);
    optModus[0]->setGeometry(TwipsRect(120, 0, 1815, 255));
    optModus[1] = new QRadioButton(picContainerModus);
    optModus[1]->setGeometry(TwipsRect(2040, 0, 2655, 255));
    // Training mode is the preset until loading sets a stored value.
    optModus[0]->setChecked(true);

    lblRaederArt = label(this, TwipsRect(360, 1200, 1575, 255), true);
    chkArt[0] = checkBox(TwipsRect(720, 1500, 1935, 255));
    chkArt[1] = checkBox(TwipsRect(2640, 1500, 2175, 255));
    chkArt[2] = checkBox(TwipsRect(2640, 1860, 2415, 255));
    chkArtGemischt = checkBox(TwipsRect(5280, 1560, 6495, 255));
    // The hidden box stays bound below, so its stored value is loaded and saved even though the
    // user never sees it.
    chkArtGemischt->setChecked(true);
    chkArtGemischt->hide();

    lblAufgabentypen = label(this, TwipsRect(360, 2400, 2175, 255), true);
    // Index 2 is placed apart: for i == 2 the loop builds TwipsRect(5640, 2760, 1335, 615), to the
    // right of the other task types.
    const int typeTops[] = { 2700, 3000, 2760, 3300, 3600, 3900 };
    const int typeWidths[] = { 6255, 6615, 1335, 6255, 6255, 6255 };
    for (int i = 0; i < 6; ++i)
        chkTyp[i] = checkBox(TwipsRect(i == 2 ? 5640 : 720, typeTops[i], typeWidths[i], i == 2 ? 615 : 255));
    chkTyp[2]->hide();

    lblSchwierigkeitsgrad = label(this, TwipsRect(360, 4500, 2295, 255), true);
    // Parent of the four level buttons, so they are exclusive only among themselves, and of the
    // user-defined labels and boxes.
    auto* picture1 = new QWidget(this);
    picture1->setGeometry(TwipsRect(600, 4800, 6615, 1815));
    const QRect levelPlaces[] = { TwipsRect(120, 0, 1695, 255), TwipsRect(2040, 0, 1575, 255),
        TwipsRect(3960, 0, 1575, 255), TwipsRect(120, 360, 2535, 255) };
    for (int i = 0; i < 4; ++i) {
        optLevel[i] = new QRadioButton(picture1);
        optLevel[i]->setGeometry(levelPlaces[i]);
        // toggled fires for the button turning off as well as the one turning on; the `on` filter
        // makes optLevel_Click run once, with the new index.
        connect(optLevel[i], &QRadioButton::toggled, this, [this, i](bool on) {
            if (on)
                optLevel_Click(i);
        });
    }
    // Labels: wheels, deviation, radius, pixel, deviation, pixel, cogs, deviation; then the boxes.
    const QRect labelPlaces[] = { TwipsRect(390, 660, 3255, 255), TwipsRect(3960, 660, 1335, 255),
        TwipsRect(390, 960, 1695, 255), TwipsRect(2790, 960, 495, 255), TwipsRect(3960, 960, 1335, 255),
        TwipsRect(5910, 960, 615, 255), TwipsRect(390, 1260, 1575, 255), TwipsRect(3960, 1260, 1335, 255) };
    // The array order must match the text order in setEnglishTexts.
    for (int i = 0; i < 8; ++i)
        m_userLabels[i] = label(picture1, labelPlaces[i]);
    txtRaeder = box(picture1, TwipsRect(2040, 615, 735, 285));
    txtRaederAbweichung = box(picture1, TwipsRect(5160, 615, 735, 285));
    txtRadius = box(picture1, TwipsRect(2040, 915, 735, 285));
    txtRadiusAbweichung = box(picture1, TwipsRect(5160, 915, 735, 285));
    txtZaehne = box(picture1, TwipsRect(2040, 1215, 735, 285));
    txtZaehneAbweichung = box(picture1, TwipsRect(5160, 1215, 735, 285));
    // This must come after the six boxes exist: checking it emits toggled, and optLevel_Click then
    // disables the boxes, which would still be null pointers if this line came first.
    optLevel[0]->setChecked(true);

    picAC = new QWidget(this);
    picAC->setGeometry(TwipsRect(5160, 240, 2415, 1215));
    label(picAC, TwipsRect(120, 120, 2295, 255), true)->setText(QStringLiteral("Seminaroptionen:"));
    label(picAC, TwipsRect(120, 450, 1455, 255))->setText(QStringLiteral("Dauer:"));
    txtDauer = box(picAC, TwipsRect(750, 420, 375, 285));
    txtDauer->setText(QStringLiteral("5"));
    label(picAC, TwipsRect(1200, 450, 1455, 255))->setText(QStringLiteral("Minuten"));
    // The duration panel appears only in server mode.
    picAC->setVisible(module.context().flags().ACServerMode);

    cmdOK = new QPushButton(this);
    cmdOK->setGeometry(TwipsRect(1440, 6960, 1215, 375));
    cmdOK->setFont(dialogFont(true));
    // Makes Enter trigger OK.
    cmdOK->setDefault(true);
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    cmdPreSet = new QPushButton(this);
    cmdPreSet->setGeometry(TwipsRect(2880, 6960, 3015, 375));
    connect(cmdPreSet, &QPushButton::clicked, this, [this] { cmdPreSet_Click(); });

    // The order in which loading sets the controls.
    bindOptions(Modus, { optModus[0], optModus[1] });
    for (int i = 0; i < 3; ++i)
        bindCheck(Elements[std::size_t(i)], chkArt[i]);
    bindCheck(Gemischt, chkArtGemischt);
    for (int i = 0; i < 6; ++i)
        bindCheck(Types[std::size_t(i)], chkTyp[i]);
    bindOptions(Level, { optLevel[0], optLevel[1], optLevel[2], optLevel[3] });
    bindBox(Raeder, txtRaeder);
    bindBox(RaederVar, txtRaederAbweichung);
    bindBox(Radius, txtRadius);
    bindBox(RadiusVar, txtRadiusAbweichung);
    bindBox(Zaehne, txtZaehne);
    bindBox(ZaehneVar, txtZaehneAbweichung);
    bind(Dauer, std::make_unique<MinutesDurationControl>(txtDauer, picAC));
    // Puts the user-defined fields into the easy level's disabled state once more, after binding.
    optLevel_Click(0);
}

// The two German texts belong to chkArtGemischt and chkTyp[2], both of which the constructor
// hides.
void frmWisGetriebeStart::setEnglishTexts()
{
    setWindowTitle(QStringLiteral("Gears Problems"));
    lblModus->setText(QStringLiteral("Mode:"));
    optModus[0]->setText(QStringLiteral("training mode"));
    optModus[1]->setText(QStringLiteral("exam mode"));
    lblRaederArt->setText(QStringLiteral("Type of wheels:"));
    chkArt[0]->setText(QStringLiteral("gearwheels"));
    chkArt[1]->setText(QStringLiteral("open belt gear"));
    chkArt[2]->setText(QStringLiteral("crossed belt gear"));
    chkArtGemischt->setText(
        QStringLiteral("Zahnräder und Riemenscheiben können gleichzeitig in einer Aufgabe vorkommen"));
    lblAufgabentypen->setText(QStringLiteral("Types of problems:"));
    chkTyp[0]->setText(QStringLiteral("In which direction does the last wheel rotate?"));
    chkTyp[1]->setText(QStringLiteral("Which wheels are anticlockwise respectively clockwise?"));
    chkTyp[2]->setText(QStringLiteral("Funktioniert die Konstruktion?"));
    chkTyp[3]->setText(QStringLiteral("Does the last wheel rotate faster or slower than the first one?"));
    chkTyp[4]->setText(QStringLiteral("How fast does the last wheel rotate in comparison to the first one?"));
    chkTyp[5]->setText(QStringLiteral("Which wheel is the fastest one respectively the slowest one?"));
    lblSchwierigkeitsgrad->setText(QStringLiteral("degree of difficulty:"));
    optLevel[0]->setText(QStringLiteral("easy"));
    optLevel[1]->setText(QStringLiteral("normal"));
    optLevel[2]->setText(QStringLiteral("difficult"));
    optLevel[3]->setText(QStringLiteral("user-defined:"));
    // Same order as the label positions in the constructor: wheels, deviation, radius, pixel,
    // deviation, pixel, cogs, deviation.
    const char* userTexts[] = { "Number of wheels:", "Deviation: +/-", "Average radius:", "pixel",
        "Deviation: +/-", "pixel", "Number of cogs:", "Deviation: +/-" };
    for (int i = 0; i < 8; ++i)
        m_userLabels[i]->setText(QString::fromLatin1(userTexts[i]));
    cmdOK->setText(QStringLiteral("OK"));
    cmdPreSet->setText(QStringLiteral("Restore defaults"));
}

// For example, index 1 disables all eight labels and six boxes, and index 3 enables them.
void frmWisGetriebeStart::optLevel_Click(int index)
{
    // Indexes outside 0 to 3 change nothing.
    if (index < 0 || index > 3)
        return;
    const bool open = index == 3;
    for (QLabel* l : m_userLabels)
        l->setEnabled(open);
    for (QLineEdit* b :
        { txtRaeder, txtRaederAbweichung, txtRadius, txtRadiusAbweichung, txtZaehne, txtZaehneAbweichung })
        b->setEnabled(open);
}

// Supplies the ZR family's text for the base dialog's digits-only message.
QString frmWisGetriebeStart::digitsOnlyMessage() const
{
    return zr_messages::DigitsOnly;
}

void frmWisGetriebeStart::cmdOK_Click()
{
    RunContext& context = m_zr.context();
    const RunFlags& flags = context.flags();
    // In instructor-view or client mode the checks are skipped and OK goes straight to the base
    // dialog.
    if (!flags.ACConfigViewMode && !flags.ACClientMode) {
        // The table's check runs first; its first problem is shown and the dialog stays open.
        if (const auto problem = m_zr.settingsTable().checkInputs(inputs())) {
            context.showMessage(this, BoxIcon::Information, problem->message);
            return;
        }
        // The duration is checked only after the table's checks pass; on failure the dialog stays
        // open.
        if (!takeSeminarDuration(zr_keys::Dauer, BoxIcon::Information))
            return;
    }
    SettingsDialogBase::cmdOK_Click();
}

} // namespace cv
