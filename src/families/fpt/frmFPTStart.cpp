/*
 * Builds the aircraft positioning settings dialog: one box for the duration and one for the turn
 * symbols per task, each bound to its fpt_keys setting. OK and the defaults button go to the base
 * dialog's handlers. setEnglishTexts fills every caption.
 */
#include "frmFPTStart.h"

#include "modFPT.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace cv {

frmFPTStart::frmFPTStart(modFPT& module)
    : SettingsDialogBase(module, QSize(257, 201))
{
    setObjectName(QStringLiteral("frmFPTStart"));
    addBullet(16, 19);
    lblTxtDauer = addLabel(32, 16, 201, 17);
    txtDauer = addBox(32, 32);
    lblTxtMinuten = addLabel(64, 35, 57, 17);
    addBullet(16, 75);
    // This label is 33 pixels high, twice the usual 17, so its box starts lower, at 104.
    lblTxtDrehungen = addLabel(32, 72, 201, 33, true);
    txtDrehungen = addBox(32, 104);

    cmdOK = new QPushButton(this);
    cmdOK->setGeometry(16, 160, 65, 25);
    cmdOK->setFont(dialogFont(true));
    // Both buttons have autoDefault turned off. Unlike the triangle dialog, OK is not made the
    // default button.
    cmdOK->setAutoDefault(false);
    cmdPreSet = new QPushButton(this);
    cmdPreSet->setGeometry(88, 160, 153, 25);
    cmdPreSet->setAutoDefault(false);
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    connect(cmdPreSet, &QPushButton::clicked, this, [this] { cmdPreSet_Click(); });

    // Tabbing runs from the duration box to the rotations box, then OK, then the defaults button.
    setTabOrder(txtDauer, txtDrehungen);
    setTabOrder(txtDrehungen, cmdOK);
    setTabOrder(cmdOK, cmdPreSet);

    bindBox(fpt_keys::Duration, txtDauer);
    bindBox(fpt_keys::Rotations, txtDrehungen);
}

void frmFPTStart::setEnglishTexts()
{
    setWindowTitle(QStringLiteral("Aircraft Positioning Test"));
    lblTxtDauer->setText(QStringLiteral("Duration:"));
    lblTxtMinuten->setText(QStringLiteral("minute(s)"));
    lblTxtDrehungen->setText(QStringLiteral("Number of rotations per round:"));
    cmdOK->setText(QStringLiteral("OK"));
    cmdPreSet->setText(QStringLiteral("Restore defaults"));
}

} // namespace cv
