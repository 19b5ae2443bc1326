/*
 * Builds the settings dialog by hand with fixed positions: the duration box, five option buttons
 * for the block pattern, two check boxes and a three-step speed slider. The bind calls at the end
 * tie each control to its key in the AkM settings table. setEnglishTexts sets the captions
 * separately. Option 3 and slider value 2 start set, which matches the table's defaults "3" and
 * "2".
 */
#include "frmAkMStart.h"

#include "AkmSeries.h"
#include "modAkM.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>

namespace cv {

frmAkMStart::frmAkMStart(modAkM& module)
    : SettingsDialogBase(module, QSize(257, 377))
{
    setObjectName(QStringLiteral("frmAkMStart"));
    // The bullets sit 3 pixels below the top of each setting's label or check box: 16, 64, 184,
    // 216 and 248.
    for (int top : { 19, 67, 187, 219, 251 })
        addBullet(16, top);
    lblTxtDauer = addLabel(32, 16, 201, 17);
    txtDauer = addBox(32, 32);
    lblTxtMinuten = addLabel(64, 35, 57, 17);
    lblTxtGroesse = addLabel(32, 64, 201, 17);
    for (int i = 0; i < 5; ++i) {
        auto* option = new QRadioButton(AkmBlockText(i), this);
        // The options are 18 pixels apart from y 80; the first two are narrower than the rest.
        option->setGeometry(32, 80 + 18 * i, i < 2 ? 81 : 105, 17);
        option->setFont(dialogFont());
        // Index i stands for pattern i, from 0 to 4, the range of the Groesse setting.
        optModus[std::size_t(i)] = option;
    }
    optModus[3]->setChecked(true);

    chkZiffern = new QCheckBox(this);
    chkZiffern->setGeometry(32, 184, 209, 17);
    chkVokale = new QCheckBox(this);
    chkVokale->setGeometry(32, 216, 209, 17);
    for (QCheckBox* box : { chkZiffern, chkVokale })
        box->setFont(dialogFont());

    lblTxtGeschwindigkeit = addLabel(32, 248, 201, 17);
    sldGeschwindigkeit = new QSlider(Qt::Horizontal, this);
    sldGeschwindigkeit->setGeometry(80, 264, 105, 41);
    // The range 1 to 3 matches the speed setting's limits; with a page step of 1, a click on the
    // groove moves one position.
    sldGeschwindigkeit->setRange(1, 3);
    sldGeschwindigkeit->setPageStep(1);
    sldGeschwindigkeit->setTickPosition(QSlider::TicksBelow);
    sldGeschwindigkeit->setTickInterval(1);
    sldGeschwindigkeit->setValue(2);
    lblTxtSchnell = addLabel(32, 277, 49, 17);
    lblTxtLangsam = addLabel(184, 277, 49, 17);
    // Right alignment puts "slow" flush with the slider's right end.
    lblTxtLangsam->setAlignment(Qt::AlignRight | Qt::AlignTop);

    cmdOK = new QPushButton(this);
    cmdOK->setGeometry(16, 336, 65, 25);
    cmdOK->setFont(dialogFont(true));
    cmdOK->setDefault(true);
    cmdPreSet = new QPushButton(this);
    cmdPreSet->setGeometry(88, 336, 153, 25);
    cmdPreSet->setFont(dialogFont());
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    connect(cmdPreSet, &QPushButton::clicked, this, [this] { cmdPreSet_Click(); });

    // Of the options, only optModus[3] is placed in the tab chain.
    setTabOrder(txtDauer, optModus[3]);
    setTabOrder(optModus[3], chkZiffern);
    setTabOrder(chkZiffern, chkVokale);
    setTabOrder(chkVokale, sldGeschwindigkeit);
    setTabOrder(sldGeschwindigkeit, cmdOK);
    setTabOrder(cmdOK, cmdPreSet);

    bindBox(akm_keys::Dauer, txtDauer);
    // A stored pattern without an option selects nothing new; the selected one stays.
    bindOptions(akm_keys::Groesse, { optModus[0], optModus[1], optModus[2], optModus[3], optModus[4] });
    bindCheck(akm_keys::Ziffern, chkZiffern);
    bindCheck(akm_keys::KeineVokale, chkVokale);
    bindSlider(akm_keys::Geschwindigkeit, sldGeschwindigkeit);
}

int frmAkMStart::selectedPattern() const
{
    // The loop continues after a match, so when several options are set the last one wins; -1
    // stays when none is set.
    int selected = -1;
    for (int i = 0; i < 5; ++i)
        if (optModus[std::size_t(i)]->isChecked())
            selected = i;
    return selected;
}

void frmAkMStart::setEnglishTexts()
{
    setWindowTitle(QStringLiteral("Accoustical Memory Test"));
    lblTxtDauer->setText(QStringLiteral("Duration:"));
    lblTxtMinuten->setText(QStringLiteral("minute(s)"));
    lblTxtGroesse->setText(QStringLiteral("Size of interrogated blocks:"));
    chkZiffern->setText(QStringLiteral("also use digits"));
    chkVokale->setText(QStringLiteral("don't use vowels"));
    lblTxtGeschwindigkeit->setText(QStringLiteral("Announcement speed"));
    lblTxtSchnell->setText(QStringLiteral("fast"));
    lblTxtLangsam->setText(QStringLiteral("slow"));
    cmdOK->setText(QStringLiteral("OK"));
    cmdPreSet->setText(QStringLiteral("Restore defaults"));
}

} // namespace cv
