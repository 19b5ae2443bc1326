/*
 * Builds the settings dialog of the character memory test at fixed pixel positions: duration, a
 * drawn mode table with five option buttons, display time, probes per set, and two check boxes.
 * The mode buttons enable the two free-size boxes only for the free mode. Each control is bound to
 * its setting key so that loading and restoring defaults fill it. A view-only configuration also
 * disables the option buttons and check boxes. The English texts are set apart from the layout, in
 * setEnglishTexts.
 */
#include "frmBGTStart.h"

#include "BgtSettings.h"
#include "modBGT.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace cv {

namespace {

// A band is a grey filled strip without an outline, used for the table header; otherwise the frame
// is a box outline, which at a width or height of 1 draws a single line.
QFrame* addRule(QWidget* parent, const QRect& geometry, bool band = false)
{
    auto* rule = new QFrame(parent);
    rule->setGeometry(geometry);
    rule->setFrameShape(band ? QFrame::NoFrame : QFrame::Box);
    if (band) {
        rule->setAutoFillBackground(true);
        QPalette p = rule->palette();
        p.setColor(QPalette::Window, QColor(192, 192, 192));
        rule->setPalette(p);
    }
    return rule;
}

} // namespace

frmBGTStart::frmBGTStart(modBGT& module)
    : SettingsDialogBase(module, QSize(297, 521))
{
    setObjectName(QStringLiteral("frmBGTStart"));
    // Each heading is a bullet, moved 3 pixels down to line up with the text, followed by a bold
    // label.
    auto heading = [this](int top, int width = 249) {
        addBullet(16, top + 3);
        QLabel* label = addLabel(32, top, width, 17);
        label->setFont(dialogFont(true));
        return label;
    };
    lblTxtDauer = heading(16);
    txtDauer = addBox(32, 34);
    lblTxtMinuten = addLabel(64, 37, 81, 17);

    // The mode table: a column of options, the memory-set column and the probe column.
    lblTxtModus = heading(64);
    const int tableTop = 84;
    // The header band is 21 high and the outer box 145 high; the two column lines are 103 high,
    // ending at y 187, where the free-size row begins.
    addRule(this, QRect(32, tableTop, 249, 21), true);
    addRule(this, QRect(32, tableTop, 249, 145));
    addRule(this, QRect(56, tableTop, 1, 103));
    addRule(this, QRect(168, tableTop, 1, 103));
    lblTxtMenge = addLabel(57, tableTop + 3, 110, 17);
    lblTxtAbfrage = addLabel(169, tableTop + 3, 111, 17);
    for (QLabel* label : { lblTxtMenge, lblTxtAbfrage })
        label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    for (int i = 0; i < 5; ++i) {
        // Rows start at 107, 127, 147, 167 and 187; each gets a rule 2 pixels above it and an
        // option button.
        const int top = tableTop + 23 + 20 * i;
        addRule(this, QRect(32, top - 2, 249, 1));
        auto* option = new QRadioButton(this);
        option->setGeometry(37, top, 17, 17);
        optModus[std::size_t(i)] = option;
        // Only the button being switched on reports; the one being switched off is ignored.
        connect(option, &QRadioButton::toggled, this, [this, i](bool on) {
            if (on)
                optModus_Click(i);
        });
        // The fifth row, the free mode, has no fixed sizes; its caption and the two boxes are
        // placed below it.
        if (i == 4)
            break;
        lblTxtMengeN[std::size_t(i)] = addLabel(57, top, 110, 17);
        lblTxtAbfrageN[std::size_t(i)] = addLabel(169, top, 111, 17);
    }
    lblBuchstabenanzahl = addLabel(57, tableTop + 103, 223, 17);
    txtGedaechtnismenge = addBox(64, tableTop + 122);
    // The free row's unit labels sit beside the boxes, not in the columns.
    lblTxtMengeN[4] = addLabel(93, tableTop + 125, 73, 17);
    txtAbfrage = addBox(176, tableTop + 122);
    lblTxtAbfrageN[4] = addLabel(205, tableTop + 125, 73, 17);
    for (std::size_t i = 0; i < 4; ++i)
        for (QLabel* label : { lblTxtMengeN[i], lblTxtAbfrageN[i] })
            label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    lblBuchstabenanzahl->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    // Checking mode 0 also runs optModus_Click(0) through the connection above; the boxes are then
    // disabled again explicitly.
    optModus[0]->setChecked(true);
    txtGedaechtnismenge->setEnabled(false);
    txtAbfrage->setEnabled(false);

    lblTxtEinblendedauer = heading(248);
    txtEinblendedauer = addBox(32, 266);
    lblTxtSekunden = addLabel(64, 269, 81, 17);
    lblTxtAnzahlAbfragen = heading(298);
    txtAbfrageanzahl = addBox(32, 316, 41);
    lblTxtAbfragen = addLabel(80, 319, 121, 17);
    lblTxtOptionen = heading(348);
    chkVokale = new QCheckBox(this);
    chkVokale->setGeometry(32, 368, 249, 17);
    chkFeedback = new QCheckBox(this);
    chkFeedback->setGeometry(32, 390, 249, 17);
    for (QCheckBox* box : { chkVokale, chkFeedback })
        box->setFont(dialogFont());
    // Vowels are barred by default, matching the setting's default of 1.
    chkVokale->setChecked(true);

    cmdOK = new QPushButton(this);
    cmdOK->setGeometry(16, 480, 81, 25);
    cmdOK->setFont(dialogFont(true));
    cmdOK->setDefault(true);
    cmdPreSet = new QPushButton(this);
    cmdPreSet->setGeometry(104, 480, 177, 25);
    cmdPreSet->setFont(dialogFont());
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    connect(cmdPreSet, &QPushButton::clicked, this, [this] { cmdPreSet_Click(); });

    // Loading and "Restore defaults" fill the boxes in this order.
    bindBox(bgt_keys::Duration, txtDauer);
    bindOptions(bgt_keys::Mode, { optModus[0], optModus[1], optModus[2], optModus[3], optModus[4] });
    bindBox(bgt_keys::ShowDuration, txtEinblendedauer);
    bindBox(bgt_keys::QuestsPerGiven, txtAbfrageanzahl);
    bindBox(bgt_keys::NumGiven, txtGedaechtnismenge);
    bindBox(bgt_keys::NumQuest, txtAbfrage);
    bindCheck(bgt_keys::NoVowels, chkVokale);
    bindCheck(bgt_keys::Feedback, chkFeedback);
}

void frmBGTStart::optModus_Click(int index)
{
    txtGedaechtnismenge->setEnabled(index == BgtFreeMode);
    txtAbfrage->setEnabled(index == BgtFreeMode);
}

void frmBGTStart::SetACConfig(const QStringList& configs, bool onlyViewConfig)
{
    SettingsDialogBase::SetACConfig(configs, onlyViewConfig);
    // In view-only mode, the option buttons and check boxes are disabled here on top of what the
    // base class does.
    if (onlyViewConfig) {
        for (QRadioButton* option : optModus)
            option->setEnabled(false);
        chkVokale->setEnabled(false);
        chkFeedback->setEnabled(false);
    }
}

void frmBGTStart::setEnglishTexts()
{
    setWindowTitle(QStringLiteral("Character Memory Test"));
    lblTxtDauer->setText(QStringLiteral("Duration:"));
    lblTxtMinuten->setText(QStringLiteral("minute(s)"));
    lblTxtModus->setText(QStringLiteral("Mode:"));
    lblTxtMenge->setText(QStringLiteral("Memory amount:"));
    lblTxtAbfrage->setText(QStringLiteral("Interrogation"));
    // There is one pair per table row, memory set first and then probe; the last pair labels the
    // free-size boxes.
    const char* const amounts[][2] = { { "5 charcaters", "1 character" }, { "5 characters", "5 characters" },
        { "7 characters", "5 characters" }, { "7 characters", "7 characters" }, { "characters", "characters" } };
    for (std::size_t i = 0; i < 5; ++i) {
        lblTxtMengeN[i]->setText(QString::fromLatin1(amounts[i][0]));
        lblTxtAbfrageN[i]->setText(QString::fromLatin1(amounts[i][1]));
    }
    lblBuchstabenanzahl->setText(QStringLiteral("Number of characters freely selectable"));
    lblTxtEinblendedauer->setText(QStringLiteral("Display duration of the memory set"));
    lblTxtSekunden->setText(QStringLiteral("seconds"));
    lblTxtAnzahlAbfragen->setText(QStringLiteral("Number of interrogations per memory set:"));
    lblTxtAbfragen->setText(QStringLiteral("interrogations"));
    lblTxtOptionen->setText(QStringLiteral("More options"));
    chkVokale->setText(QStringLiteral("don't use vowels"));
    chkFeedback->setText(QStringLiteral("show feedback after each input"));
    cmdOK->setText(QStringLiteral("OK"));
    cmdPreSet->setText(QStringLiteral("Restore defaults"));
}

} // namespace cv
