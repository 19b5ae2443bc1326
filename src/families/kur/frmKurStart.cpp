/*
 * Lays out the settings dialog with fixed geometry, wires up its two buttons and the tab order,
 * and binds the two number boxes and three option buttons to the Kur settings keys. The texts come
 * from setEnglishTexts, and a character other than a digit produces the German message shared with
 * the settings table.
 */
#include "frmKurStart.h"

#include "modKur.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace cv {

frmKurStart::frmKurStart(modKur& module)
    : SettingsDialogBase(module, QSize(257, 289))
{
    setObjectName(QStringLiteral("frmKurStart"));
    // The bullets in front of the three headings.
    for (int top : { 19, 75, 131 })
        addBullet(16, top);
    lblDauer = addLabel(32, 16, 201, 17);
    txtDauer = addBox(32, 32);
    lblMinuten = addLabel(64, 35, 57, 17);
    lblAnzahlKurven = addLabel(32, 72, 209, 17);
    txtKurven = addBox(32, 88);
    lblKurven = addLabel(64, 91, 73, 17);
    lblWasZaehlen = addLabel(32, 128, 209, 17);
    for (int i = 0; i < 3; ++i) {
        auto* option = new QRadioButton(this);
        // The option rows stand 16 pixels apart at y 144, 160 and 176, under the heading at 128.
        option->setGeometry(32, 144 + 16 * i, 201, 17);
        option->setFont(dialogFont());
        optKurvenart[std::size_t(i)] = option;
    }
    // The third option is checked in advance, matching the mode default of 2 in the settings
    // table.
    optKurvenart[2]->setChecked(true);
    lblKurvenart2Zeile2 = addLabel(50, 192, 169, 17);

    cmdOK = new QPushButton(this);
    cmdOK->setGeometry(16, 248, 65, 25);
    cmdOK->setFont(dialogFont(true));
    cmdOK->setAutoDefault(false);
    cmdPreSet = new QPushButton(this);
    cmdPreSet->setGeometry(88, 248, 153, 25);
    cmdPreSet->setAutoDefault(false);
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    connect(cmdPreSet, &QPushButton::clicked, this, [this] { cmdPreSet_Click(); });

    // Tab moves from duration to bends, through the three options in order, then to OK and the
    // defaults button.
    setTabOrder(txtDauer, txtKurven);
    setTabOrder(txtKurven, optKurvenart[0]);
    setTabOrder(optKurvenart[0], optKurvenart[1]);
    setTabOrder(optKurvenart[1], optKurvenart[2]);
    setTabOrder(optKurvenart[2], cmdOK);
    setTabOrder(cmdOK, cmdPreSet);

    bindBox(kur_keys::Duration, txtDauer);
    bindBox(kur_keys::Curves, txtKurven);
    // The options are passed in the order of their English labels (left, right, random), the same
    // order as modes 0, 1 and 2 in frmKur::layoutTasks.
    bindOptions(kur_keys::Mode, { optKurvenart[0], optKurvenart[1], optKurvenart[2] });
}

void frmKurStart::setEnglishTexts()
{
    setWindowTitle(QStringLiteral("Bend Counting Test"));
    lblDauer->setText(QStringLiteral("Duration:"));
    lblMinuten->setText(QStringLiteral("minute(s)"));
    lblAnzahlKurven->setText(QStringLiteral("Bends per round:"));
    lblKurven->setText(QStringLiteral("bend(s)"));
    lblWasZaehlen->setText(QStringLiteral("What to count?"));
    optKurvenart[0]->setText(QStringLiteral("left turns"));
    optKurvenart[1]->setText(QStringLiteral("right turns"));
    optKurvenart[2]->setText(QStringLiteral("set per round by random"));
    // The second line under the options stays empty in English.
    lblKurvenart2Zeile2->clear();
    cmdOK->setText(QStringLiteral("OK"));
    cmdPreSet->setText(QStringLiteral("Restore defaults"));
}

QString frmKurStart::digitsOnlyMessage() const
{
    // Returns the German text from KurSettings, so the dialog and the settings checks give the
    // same message.
    return kurDigitsOnlyMessage();
}

} // namespace cv
