/*
 * Builds the TOM settings dialog: a bullet, the duration box with its two labels, and an OK button
 * and a restore-defaults button. The box is tied to the TOMDuration setting through bindBox.
 * setEnglishTexts supplies every caption, and runSeconds reads the duration back from the module
 * rather than from the box.
 */
#include "frmTOMStart.h"

#include "modTOM.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace cv {

frmTOMStart::frmTOMStart(modTOM& module)
    : SettingsDialogBase(module, QSize(257, 129))
    , m_tom(module)
{
    setObjectName(QStringLiteral("frmTOMStart"));
    // The bullet sits at the level of the duration label, with the box below the label and the
    // minutes caption to the box's right.
    addBullet(16, 19);
    lblDauer = addLabel(32, 16, 201, 17);
    txtDauer = addBox(32, 32);
    lblMinuten = addLabel(64, 35, 57, 17);

    // Neither button is the default: Enter and Escape do nothing special here.
    cmdOK = new QPushButton(this);
    cmdOK->setGeometry(16, 88, 65, 25);
    cmdOK->setFont(dialogFont(true));
    // Auto-default is switched off on both buttons, so neither one takes Enter through focus
    // alone.
    cmdOK->setAutoDefault(false);
    cmdPreSet = new QPushButton(this);
    cmdPreSet->setGeometry(88, 88, 153, 25);
    cmdPreSet->setFont(dialogFont());
    cmdPreSet->setAutoDefault(false);
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    connect(cmdPreSet, &QPushButton::clicked, this, [this] { cmdPreSet_Click(); });

    // Tab moves from the box to OK and then to restore defaults.
    setTabOrder(txtDauer, cmdOK);
    setTabOrder(cmdOK, cmdPreSet);

    // The box is bound after the widgets and tab order exist, under the same key the module reads
    // in TOMDuration.
    bindBox(tom_keys::TOMDuration, txtDauer);
}

void frmTOMStart::setEnglishTexts()
{
    setWindowTitle(QStringLiteral("TOM Test"));
    lblDauer->setText(QStringLiteral("Duration:"));
    lblMinuten->setText(QStringLiteral("minute(s)"));
    cmdOK->setText(QStringLiteral("OK"));
    cmdPreSet->setText(QStringLiteral("Restore defaults"));
}

int frmTOMStart::runSeconds() const
{
    // The module's stored TOMDuration is passed through with no conversion.
    return m_tom.TOMDuration();
}

} // namespace cv
