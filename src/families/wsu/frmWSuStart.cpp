/*
 * Builds the dice arithmetic settings dialog at fixed pixel positions. It holds a duration box,
 * six dice-count options inside Frame1, two marking-side options, a feedback check box, and OK and
 * restore buttons. Each control is bound to its settings key. selectedAnzahl and selectedMarkieren
 * read back the index of the checked option in each group.
 */
#include "frmWSuStart.h"

#include "modWSu.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace cv {

frmWSuStart::frmWSuStart(modWSu& module)
    : SettingsDialogBase(module, QSize(257, 329))
    , m_wsu(module)
{
    setObjectName(QStringLiteral("frmWSuStart"));
    // One bullet for each of the four setting rows: duration, dice count, marking side and
    // feedback.
    for (int top : { 19, 75, 179, 236 })
        addBullet(16, top);
    lblTxtDauer = addLabel(32, 16, 201, 17);
    txtDauer = addBox(32, 32);
    lblTxtMinuten = addLabel(64, 35, 57, 17);
    lblTxtAnzahlWuerfel = addLabel(32, 72, 217, 17);

    // The dice-count options share the borderless frame; the marking sides sit on the
    // dialog itself, so the two groups are independent.
    Frame1 = new QWidget(this);
    Frame1->setGeometry(24, 88, 233, 73);
    // Indices 0 and 1 are the two varying options, placed below the others. Indices 2 to 5 sit in
    // one row along the top of the frame, and setEnglishTexts labels each with its own index as
    // the dice count.
    const QRect anzahlRect[6] = { { 8, 24, 201, 13 }, { 8, 46, 217, 17 }, { 8, 2, 41, 13 }, { 64, 2, 41, 13 },
        { 120, 2, 41, 13 }, { 176, 2, 41, 13 } };
    for (int i = 0; i < 6; ++i) {
        auto* option = new QRadioButton(Frame1);
        option->setGeometry(anzahlRect[i]);
        optAnzahlWuerfel[std::size_t(i)] = option;
    }
    // Option 3, three dice, is checked until the binding loads a stored value.
    optAnzahlWuerfel[3]->setChecked(true);

    lblTxtMarkierungsseite = addLabel(32, 176, 201, 17);
    optMarkieren[0] = new QRadioButton(this);
    optMarkieren[0]->setGeometry(32, 194, 81, 17);
    optMarkieren[1] = new QRadioButton(this);
    optMarkieren[1]->setGeometry(128, 194, 113, 17);
    // The back side is checked until the binding loads a stored value.
    optMarkieren[1]->setChecked(true);
    // Radio buttons of one parent would also reach into the frame's group: each group
    // is explicit.
    auto* anzahlGroup = new QButtonGroup(this);
    for (QRadioButton* option : optAnzahlWuerfel)
        anzahlGroup->addButton(option);
    auto* markierenGroup = new QButtonGroup(this);
    for (QRadioButton* option : optMarkieren)
        markierenGroup->addButton(option);

    chkFeedback = new QCheckBox(this);
    chkFeedback->setGeometry(32, 232, 217, 17);

    cmdOK = new QPushButton(this);
    cmdOK->setGeometry(16, 288, 65, 25);
    cmdOK->setFont(dialogFont(true));
    cmdOK->setDefault(true);
    cmdPreSet = new QPushButton(this);
    cmdPreSet->setGeometry(88, 288, 153, 25);
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    connect(cmdPreSet, &QPushButton::clicked, this, [this] { cmdPreSet_Click(); });

    // Tab order runs down the rows and enters each radio group at its initially checked option.
    setTabOrder(txtDauer, optAnzahlWuerfel[3]);
    setTabOrder(optAnzahlWuerfel[3], optMarkieren[1]);
    setTabOrder(optMarkieren[1], chkFeedback);
    setTabOrder(chkFeedback, cmdOK);
    setTabOrder(cmdOK, cmdPreSet);

    // Binding happens after the initial checks, so a stored value replaces the defaults above.
    bindBox(wsu_keys::Dauer, txtDauer);
    // An option outside the buttons (only a received configuration can name one) selects
    // nothing new.
    bindOptions(wsu_keys::Anzahl,
        { optAnzahlWuerfel[0], optAnzahlWuerfel[1], optAnzahlWuerfel[2], optAnzahlWuerfel[3],
            optAnzahlWuerfel[4], optAnzahlWuerfel[5] });
    bindOptions(wsu_keys::Markieren, { optMarkieren[0], optMarkieren[1] });
    bindCheck(wsu_keys::Feedback, chkFeedback);
}

int frmWSuStart::selectedAnzahl() const
{
    // Returns the index of the first checked button. The group allows at most one, and -1 means
    // none is checked.
    for (int i = 0; i < 6; ++i)
        if (optAnzahlWuerfel[std::size_t(i)]->isChecked())
            return i;
    return -1;
}

int frmWSuStart::selectedMarkieren() const
{
    // Same scan for the two marking sides: 0 is the front and 1 the back.
    for (int i = 0; i < 2; ++i)
        if (optMarkieren[std::size_t(i)]->isChecked())
            return i;
    return -1;
}

void frmWSuStart::setEnglishTexts()
{
    setWindowTitle(QStringLiteral("Dice Arithmetic Test"));
    lblTxtDauer->setText(QStringLiteral("Duration:"));
    lblTxtMinuten->setText(QStringLiteral("minute(s)"));
    lblTxtAnzahlWuerfel->setText(QStringLiteral("Number of dices:"));
    optAnzahlWuerfel[0]->setText(QStringLiteral("increase automatically from 2 to 5"));
    optAnzahlWuerfel[1]->setText(QStringLiteral("number of dices varying between 2 and 4"));
    for (int i = 2; i < 6; ++i)
        optAnzahlWuerfel[std::size_t(i)]->setText(QString::number(i));
    lblTxtMarkierungsseite->setText(QStringLiteral("Select the result on the"));
    optMarkieren[0]->setText(QStringLiteral("front side"));
    optMarkieren[1]->setText(QStringLiteral("back side"));
    chkFeedback->setText(QStringLiteral("Feedback if input was correct"));
    cmdOK->setText(QStringLiteral("OK"));
    cmdPreSet->setText(QStringLiteral("Restore defaults"));
}

// Reports the module's duration setting, not the text currently typed in txtDauer.
int frmWSuStart::runSeconds() const
{
    return m_wsu.WSuDauer();
}

} // namespace cv
