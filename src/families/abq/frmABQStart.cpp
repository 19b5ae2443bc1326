/*
 * Builds the a/b/q settings dialog of 257 x 249. Three bullets mark its groups: duration and
 * clock, average distance, and the three target letters. Every box and the check box is bound to
 * its settings key, so the base class fills them from the settings and stores what is typed.
 * setEnglishTexts supplies all captions; the constructor sets none. runSeconds reads the stored
 * duration back from the module.
 */
#include "frmABQStart.h"

#include "modABQ.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>

namespace cv {

frmABQStart::frmABQStart(modABQ& module)
    : SettingsDialogBase(module, QSize(257, 249))
    , m_abq(module)
{
    setObjectName(QStringLiteral("frmABQStart"));
    // Every caption label goes through addLabel with the same flag set to true.
    auto label = [this](int l, int t, int w, int h) { return addLabel(l, t, w, h, true); };

    addBullet(16, 19);
    addBullet(16, 73);
    addBullet(16, 139);
    lblTxtDauer = label(32, 16, 201, 17);
    txtDauer = addBox(32, 32, 25, 19);
    lblTxtMinuten = label(64, 35, 57, 17);
    chkZeitAnzeigen = new QCheckBox(this);
    chkZeitAnzeigen->setGeometry(136, 35, 105, 17);
    lblTxtAbstand = label(32, 70, 217, 33);
    txtHaeufigkeit = addBox(32, 102, 25, 19);
    lblTxtBuchstaben = label(64, 105, 73, 17);
    lblTxtErkennen = label(32, 136, 177, 17);
    // Three narrow boxes, one letter each, at left 32, 64 and 96.
    for (int k = 0; k < 3; ++k)
        txtErkennen[std::size_t(k)] = addBox(32 + 32 * k, 152, 17, 19);

    cmdOK = new QPushButton(this);
    cmdOK->setGeometry(16, 208, 65, 25);
    cmdOK->setFont(dialogFont(true));
    cmdOK->setDefault(true);
    cmdPreSet = new QPushButton(this);
    cmdPreSet->setGeometry(88, 208, 153, 25);
    // The buttons only forward their clicks; what OK and Restore defaults do lies in the handlers.
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    connect(cmdPreSet, &QPushButton::clicked, this, [this] { cmdPreSet_Click(); });

    // The tab order follows the layout from top to bottom, then the two buttons.
    setTabOrder(txtDauer, chkZeitAnzeigen);
    setTabOrder(chkZeitAnzeigen, txtHaeufigkeit);
    setTabOrder(txtHaeufigkeit, txtErkennen[0]);
    setTabOrder(txtErkennen[0], txtErkennen[1]);
    setTabOrder(txtErkennen[1], txtErkennen[2]);
    setTabOrder(txtErkennen[2], cmdOK);
    setTabOrder(cmdOK, cmdPreSet);

    bindBox(abq_keys::Dauer, txtDauer);
    bindCheck(abq_keys::ZeitAnzeigen, chkZeitAnzeigen);
    // The box named for frequency holds the Abstand setting, which the run window passes to the
    // sheet generator.
    bindBox(abq_keys::Abstand, txtHaeufigkeit);
    bindBox(abq_keys::Buchstabe1, txtErkennen[0]);
    bindBox(abq_keys::Buchstabe2, txtErkennen[1]);
    bindBox(abq_keys::Buchstabe3, txtErkennen[2]);
}

void frmABQStart::setEnglishTexts()
{
    setWindowTitle(QStringLiteral("a/b/q Test"));
    lblTxtDauer->setText(QStringLiteral("Duration:"));
    lblTxtMinuten->setText(QStringLiteral("minute(s)"));
    chkZeitAnzeigen->setText(QStringLiteral("Show time"));
    lblTxtAbstand->setText(QStringLiteral("Average distance between two appropriate characters:"));
    lblTxtBuchstaben->setText(QStringLiteral("characters"));
    lblTxtErkennen->setText(QStringLiteral("Characters to recognize:"));
    cmdOK->setText(QStringLiteral("OK"));
    cmdPreSet->setText(QStringLiteral("Restore defaults"));
}

int frmABQStart::runSeconds() const
{
    // The stored value is taken as seconds, so a duration sent from elsewhere need not be a whole
    // number of minutes.
    return m_abq.ABQDauer();
}

} // namespace cv
