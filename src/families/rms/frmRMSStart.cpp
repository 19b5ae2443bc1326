/*
 * Builds the running memory span settings dialog: duration, the interval between two announced
 * digits, and the no-zero box. The three controls are bound to the RMS keys, so the base dialog
 * loads and stores them. The restore button also clears the no-zero box, because that key has no
 * stored default.
 */
#include "frmRMSStart.h"

#include "modRMS.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace cv {

frmRMSStart::frmRMSStart(modRMS& module)
    : SettingsDialogBase(module, QSize(257, 241))
{
    setObjectName(QStringLiteral("frmRMSStart"));
    for (int top : { 19, 75, 147 })
        addBullet(16, top);
    lblDauer = addLabel(32, 16, 201, 17);
    txtDauer = addBox(32, 32);
    lblMinuten = addLabel(64, 35, 57, 17);
    lblZeitlicherAbstand = addLabel(32, 72, 217, 33, true);
    txtWartezeit = addBox(32, 102);
    lblSekunden = addLabel(64, 105, 89, 17);
    chkNull = new QCheckBox(this);
    chkNull->setGeometry(32, 144, 217, 17);
    chkNull->setFont(dialogFont());

    cmdOK = new QPushButton(this);
    cmdOK->setGeometry(16, 200, 65, 25);
    cmdOK->setFont(dialogFont(true));
    cmdOK->setDefault(true);
    cmdPreSet = new QPushButton(this);
    cmdPreSet->setGeometry(88, 200, 153, 25);
    cmdPreSet->setFont(dialogFont());
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    // The no-zero flag has no stored default; "Restore defaults" clears the box all the same.
    connect(cmdPreSet, &QPushButton::clicked, this, [this] {
        cmdPreSet_Click();
        // This runs after the base restore, so the box ends up unticked whatever the restore did
        // with it.
        chkNull->setChecked(false);
    });

    // The tab order is duration, interval, OK, no-zero and then restore, so OK comes before the
    // check box.
    setTabOrder(txtDauer, txtWartezeit);
    setTabOrder(txtWartezeit, cmdOK);
    setTabOrder(cmdOK, chkNull);
    setTabOrder(chkNull, cmdPreSet);

    // These bindings use the same keys that modRMS's getters and rmsSettingsTable read and check.
    bindBox(rms_keys::RMSDuration, txtDauer);
    bindBox(rms_keys::RMSPause, txtWartezeit);
    bindCheck(rms_keys::RMSNoNull, chkNull);
}

void frmRMSStart::setEnglishTexts()
{
    setWindowTitle(QStringLiteral("Running Memory Span Test"));
    lblDauer->setText(QStringLiteral("Duration"));
    lblMinuten->setText(QStringLiteral("minute(s)"));
    lblZeitlicherAbstand->setText(QStringLiteral("Time difference between announcement of two numbers:"));
    lblSekunden->setText(QStringLiteral("second(s)"));
    chkNull->setText(QStringLiteral("No zero within the series"));
    cmdOK->setText(QStringLiteral("OK"));
    cmdPreSet->setText(QStringLiteral("Restore defaults"));
}

} // namespace cv
