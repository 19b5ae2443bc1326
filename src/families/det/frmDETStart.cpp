/*
 * Builds the triangle test's settings dialog: a duration box, three property check boxes and three
 * number boxes. Each control is bound to its det_keys setting through the base dialog. OK first
 * checks the property choice here and then defers to the base dialog's OK handling. The run length
 * is taken from the stored duration rather than from the box.
 */
#include "frmDETStart.h"

#include "modDET.h"

#include "core/ProgramState.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>

namespace cv {

frmDETStart::frmDETStart(modDET& module)
    : SettingsDialogBase(module, QSize(257, 401))
    , m_det(module)
{
    setObjectName(QStringLiteral("frmDETStart"));
    // Every property box sits in the same column, 217 wide, and starts checked.
    auto checkBox = [this](int t) {
        auto* box = new QCheckBox(this);
        box->setGeometry(32, t, 217, 17);
        box->setChecked(true);
        return box;
    };

    // Each bullet is 3 pixels below the top of the label it marks: 19 for 16, 80 for 77, 179 for
    // 176, 235 for 232 and 291 for 288.
    for (int top : { 19, 80, 179, 235, 291 })
        addBullet(16, top);
    lblTxtDauer = addLabel(32, 16, 201, 17);
    txtDauer = addBox(32, 32);
    lblTxtMinuten = addLabel(64, 35, 57, 17);
    lblTxtEigenschaften = addLabel(32, 77, 209, 17);
    chkAusrichtung = checkBox(96);
    chkFarbe = checkBox(116);
    chkPunkte = checkBox(136);
    lblTxtAnzeigedauerRegeln = addLabel(32, 176, 217, 17);
    txtAnzeigedauer = addBox(32, 192);
    lblTxtSekunden1 = addLabel(64, 195, 57, 17);
    lblTxtAnzeigedauerDreieck = addLabel(32, 232, 217, 17);
    txtMaxAnzeigezeit = addBox(32, 248);
    lblTxtSekunden2 = addLabel(64, 251, 57, 17);
    lblTxtNeueRegeln = addLabel(32, 288, 217, 17);
    txtNeueRegeln = addBox(32, 304);
    lblTxtDurchgaenge = addLabel(64, 307, 89, 17);

    cmdOK = new QPushButton(this);
    cmdOK->setGeometry(16, 360, 65, 25);
    cmdOK->setFont(dialogFont(true));
    cmdOK->setDefault(true);
    cmdPreSet = new QPushButton(this);
    cmdPreSet->setGeometry(88, 360, 153, 25);
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    connect(cmdPreSet, &QPushButton::clicked, this, [this] { cmdPreSet_Click(); });

    // One chain runs from the duration box through the three check boxes and the three number
    // boxes to OK and then the defaults button. Labels are not part of it.
    setTabOrder(txtDauer, chkAusrichtung);
    setTabOrder(chkAusrichtung, chkFarbe);
    setTabOrder(chkFarbe, chkPunkte);
    setTabOrder(chkPunkte, txtAnzeigedauer);
    setTabOrder(txtAnzeigedauer, txtMaxAnzeigezeit);
    setTabOrder(txtMaxAnzeigezeit, txtNeueRegeln);
    setTabOrder(txtNeueRegeln, cmdOK);
    setTabOrder(cmdOK, cmdPreSet);

    // The duration box and the three check boxes are bound without a view lock. The comment below
    // covers the view lock on the remaining boxes.
    bindBox(det_keys::Duration, txtDauer);
    bindCheck(det_keys::PropAlignment, chkAusrichtung);
    bindCheck(det_keys::PropColor, chkFarbe);
    bindCheck(det_keys::PropDots, chkPunkte);
    // Viewing a configuration: the duration is read-only, the three other boxes disabled.
    bindBox(det_keys::ShowDuration, txtAnzeigedauer, TextBoxControl::ViewLock::Disable);
    bindBox(det_keys::MaxShowTime, txtMaxAnzeigezeit, TextBoxControl::ViewLock::Disable);
    bindBox(det_keys::NewRules, txtNeueRegeln, TextBoxControl::ViewLock::Disable);
}

void frmDETStart::setEnglishTexts()
{
    setWindowTitle(QStringLiteral("Triangle Test"));
    lblTxtDauer->setText(QStringLiteral("Duration:"));
    lblTxtMinuten->setText(QStringLiteral("minute(s)"));
    lblTxtEigenschaften->setText(QStringLiteral("Properties to practice:"));
    chkAusrichtung->setText(QStringLiteral("Direction (top, right, bottom, left)"));
    chkFarbe->setText(QStringLiteral("Color (red, yellow, green, blue)"));
    chkPunkte->setText(QStringLiteral("Number of dots (0, 1, 2, 3, 4)"));
    lblTxtAnzeigedauerRegeln->setText(QStringLiteral("Display duration of rules:"));
    lblTxtSekunden1->setText(QStringLiteral("second(s)"));
    lblTxtAnzeigedauerDreieck->setText(QStringLiteral("Maximal duration to show a triangle:"));
    lblTxtSekunden2->setText(QStringLiteral("second(s)"));
    lblTxtNeueRegeln->setText(QStringLiteral("Show new rules after"));
    lblTxtDurchgaenge->setText(QStringLiteral("rounds"));
    cmdOK->setText(QStringLiteral("OK"));
    cmdPreSet->setText(QStringLiteral("Restore defaults"));
}

// The inputs are checked only when neither ACConfigViewMode nor ACClientMode is set. In either of
// those modes, OK goes straight to the base handler.
void frmDETStart::cmdOK_Click()
{
    const RunFlags& flags = module().context().flags();
    if (!flags.ACConfigViewMode && !flags.ACClientMode) {
        const auto problem = m_det.settingsTable().checkInputs(inputs());
        // Only the problem whose message matches detPropertiesMessage() is handled here. It is
        // matched by its text. No problem, or any other problem, falls through to
        // SettingsDialogBase::cmdOK_Click.
        if (problem && problem->message == detPropertiesMessage()) {
            module().context().showMessage(this, BoxIcon::None, problem->message);
            // All three boxes are checked again, so a second OK passes this check.
            chkAusrichtung->setChecked(true);
            chkFarbe->setChecked(true);
            chkPunkte->setChecked(true);
            return;
        }
    }
    SettingsDialogBase::cmdOK_Click();
}

// The value is DETDuration(), the setting read as int16.
int frmDETStart::runSeconds() const
{
    return m_det.DETDuration();
}

} // namespace cv
