/*
 * Builds the instruments test's settings dialog at fixed twip positions, converted to pixels, and
 * connects its controls to the module's settings through the base class's bindBox and bindOptions.
 * Every widget is created and given its initial state before the bindings run. The two
 * display-mode options drive whether the display-time box can be edited. When a stored
 * configuration is only viewed, SetACConfig defers to the base class first and then disables both
 * lists.
 */
#include "frmInSStart.h"

#include "modInS.h"

#include "families/common/Twips.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace cv {

frmInSStart::frmInSStart(modInS& module)
    : SettingsDialogBase(module, QSize(TwipsToPixels(4095), TwipsToPixels(4335)))
{
    setObjectName(QStringLiteral("frmInSStart"));
    // Unpacks a rectangle already converted by TwipsRect into addLabel's four pixel arguments, so
    // each label can be placed with one call.
    auto label = [this](const QRect& r) { return addLabel(r.left(), r.top(), r.width(), r.height()); };
    addBullet(TwipsToPixels(240), TwipsToPixels(285));
    lblTxtDauer = label(TwipsRect(480, 240, 3015, 255));
    txtDauer = addBox(TwipsToPixels(1200), TwipsToPixels(210), TwipsToPixels(375), TwipsToPixels(285));
    lblTxtMinuten = label(TwipsRect(1680, 240, 855, 255));
    addBullet(TwipsToPixels(240), TwipsToPixels(825));
    lblTxtInstrumente = label(TwipsRect(480, 780, 3015, 255));
    lblTxtAnzahlInstrumente = label(TwipsRect(480, 1200, 1935, 255));
    // The lists are editable with NoInsert, so a value outside the list can be typed into the line
    // edit that bindBox reads. Pressing Enter does not add that value to the items.
    auto combo = [this](const QRect& r, const QStringList& items) {
        auto* box = new QComboBox(this);
        box->setEditable(true);
        box->setInsertPolicy(QComboBox::NoInsert);
        box->addItems(items);
        box->setGeometry(r);
        box->setFont(dialogFont());
        return box;
    };
    cmbAnzInstrumente = combo(TwipsRect(3000, 1170, 615, 315),
        { QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("5"), QStringLiteral("6"),
            QStringLiteral("7"), QStringLiteral("8") });
    lblTxtAnzahlZeigerstellungen = label(TwipsRect(480, 1560, 2535, 255));
    cmbAnzZahlen = combo(TwipsRect(3000, 1530, 615, 315),
        { QStringLiteral("2"), QStringLiteral("4"), QStringLiteral("8"), QStringLiteral("12"), QStringLiteral("16") });
    addBullet(TwipsToPixels(240), TwipsToPixels(2205));
    lblTxtAnzeigemodus = label(TwipsRect(480, 2160, 3015, 255));

    // The options, the display-time box and its unit label share one parent widget. Their geometry
    // is therefore relative to that widget, and the two radio buttons, being siblings, are
    // exclusive with each other.
    picModusBox = new QWidget(this);
    picModusBox->setGeometry(TwipsRect(480, 2400, 3615, 735));
    optModus[0] = new QRadioButton(picModusBox);
    optModus[0]->setGeometry(TwipsRect(0, 60, 3135, 255));
    optModus[1] = new QRadioButton(picModusBox);
    optModus[1]->setGeometry(TwipsRect(0, 360, 2415, 255));
    txtEinblendedauer = new QLineEdit(picModusBox);
    txtEinblendedauer->setGeometry(TwipsRect(2520, 330, 360, 285));
    txtEinblendedauer->setFont(dialogFont());
    lblTxtSek = new QLabel(picModusBox);
    lblTxtSek->setGeometry(TwipsRect(2910, 390, 495, 255));
    lblTxtSek->setFont(dialogFont());
    for (QRadioButton* option : optModus)
        option->setFont(dialogFont());
    // The first option is checked before the toggled handlers are connected, so no handler runs
    // here. The box is disabled by hand to match that option.
    optModus[0]->setChecked(true);
    txtEinblendedauer->setEnabled(false);
    // The handler acts only on the toggle that turns a button on. A switch between the options
    // therefore calls optModus_Click once, with the index of the newly chosen option.
    for (int i = 0; i < 2; ++i)
        connect(optModus[std::size_t(i)], &QRadioButton::toggled, this, [this, i](bool on) {
            if (on)
                optModus_Click(i);
        });

    cmdOK = new QPushButton(this);
    cmdOK->setGeometry(TwipsRect(240, 3720, 1095, 375));
    cmdOK->setFont(dialogFont(true));
    // With auto-default off, gaining focus does not make either button the default one.
    cmdOK->setAutoDefault(false);
    cmdPreSet = new QPushButton(this);
    cmdPreSet->setGeometry(TwipsRect(1440, 3720, 2415, 375));
    cmdPreSet->setFont(dialogFont());
    cmdPreSet->setAutoDefault(false);
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    connect(cmdPreSet, &QPushButton::clicked, this, [this] { cmdPreSet_Click(); });

    // Tab goes from the duration straight to OK, then through the lists, the options and the
    // display time, with Restore defaults last.
    setTabOrder(txtDauer, cmdOK);
    setTabOrder(cmdOK, cmbAnzInstrumente);
    setTabOrder(cmbAnzInstrumente, cmbAnzZahlen);
    setTabOrder(cmbAnzZahlen, optModus[0]);
    setTabOrder(optModus[0], optModus[1]);
    setTabOrder(optModus[1], txtEinblendedauer);
    setTabOrder(txtEinblendedauer, cmdPreSet);

    // The lists are bound through their line edits, so the settings receive the typed or chosen
    // text, not a list index.
    bindBox(ins_keys::Duration, txtDauer);
    bindBox(ins_keys::NumInstruments, cmbAnzInstrumente->lineEdit());
    bindBox(ins_keys::NumbersPerInstrument, cmbAnzZahlen->lineEdit());
    bindOptions(ins_keys::Mode, { optModus[0], optModus[1] });
    bindBox(ins_keys::ShowDuration, txtEinblendedauer);
}

void frmInSStart::optModus_Click(int index)
{
    // The box is only disabled, not cleared, so its value survives a switch back to the first
    // option.
    txtEinblendedauer->setEnabled(index == 1);
}

void frmInSStart::SetACConfig(const QStringList& configs, bool onlyViewConfig)
{
    // The base class applies the configuration first. The lists are then disabled as whole
    // widgets, which removes their drop-downs as well as their text.
    SettingsDialogBase::SetACConfig(configs, onlyViewConfig);
    if (onlyViewConfig) {
        cmbAnzInstrumente->setEnabled(false);
        cmbAnzZahlen->setEnabled(false);
    }
}

void frmInSStart::setEnglishTexts()
{
    setWindowTitle(QStringLiteral("Instruments Concentration Test"));
    lblTxtDauer->setText(QStringLiteral("Duration:"));
    lblTxtMinuten->setText(QStringLiteral("minute(s)"));
    lblTxtInstrumente->setText(QStringLiteral("Instruments:"));
    lblTxtAnzahlInstrumente->setText(QStringLiteral("Number of instruments:"));
    lblTxtAnzahlZeigerstellungen->setText(QStringLiteral("Number of possible hand positions: "));
    lblTxtAnzeigemodus->setText(QStringLiteral("Display mode:"));
    optModus[0]->setText(QStringLiteral("show instruments until input"));
    optModus[1]->setText(QStringLiteral("limit display period"));
    lblTxtSek->setText(QStringLiteral("sec."));
    cmdOK->setText(QStringLiteral("OK"));
    cmdPreSet->setText(QStringLiteral("Restore defaults"));
}

} // namespace cv
