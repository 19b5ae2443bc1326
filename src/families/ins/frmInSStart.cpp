#include "frmInSStart.h"

#include "modInS.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace cv {

namespace {
// Twips of the dialog's design to pixels.
int px(int twips)
{
    return twips / 15;
}
QRect tw(int left, int top, int width, int height)
{
    return { px(left), px(top), px(width), px(height) };
}
} // namespace

frmInSStart::frmInSStart(modInS& module)
    : SettingsDialogBase(module, QSize(px(4095), px(4335)))
{
    setObjectName(QStringLiteral("frmInSStart"));
    auto label = [this](const QRect& r) { return addLabel(r.left(), r.top(), r.width(), r.height()); };
    addBullet(px(240), px(285));
    lblTxtDauer = label(tw(480, 240, 3015, 255));
    txtDauer = addBox(px(1200), px(210), px(375), px(285));
    lblTxtMinuten = label(tw(1680, 240, 855, 255));
    addBullet(px(240), px(825));
    lblTxtInstrumente = label(tw(480, 780, 3015, 255));
    lblTxtAnzahlInstrumente = label(tw(480, 1200, 1935, 255));
    auto combo = [this](const QRect& r, const QStringList& items) {
        auto* box = new QComboBox(this);
        box->setEditable(true);
        box->setInsertPolicy(QComboBox::NoInsert);
        box->addItems(items);
        box->setGeometry(r);
        box->setFont(dialogFont());
        return box;
    };
    cmbAnzInstrumente = combo(tw(3000, 1170, 615, 315),
        { QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("5"), QStringLiteral("6"),
            QStringLiteral("7"), QStringLiteral("8") });
    lblTxtAnzahlZeigerstellungen = label(tw(480, 1560, 2535, 255));
    cmbAnzZahlen = combo(tw(3000, 1530, 615, 315),
        { QStringLiteral("2"), QStringLiteral("4"), QStringLiteral("8"), QStringLiteral("12"), QStringLiteral("16") });
    addBullet(px(240), px(2205));
    lblTxtAnzeigemodus = label(tw(480, 2160, 3015, 255));

    picModusBox = new QWidget(this);
    picModusBox->setGeometry(tw(480, 2400, 3615, 735));
    optModus[0] = new QRadioButton(picModusBox);
    optModus[0]->setGeometry(tw(0, 60, 3135, 255));
    optModus[1] = new QRadioButton(picModusBox);
    optModus[1]->setGeometry(tw(0, 360, 2415, 255));
    txtEinblendedauer = new QLineEdit(picModusBox);
    txtEinblendedauer->setGeometry(tw(2520, 330, 360, 285));
    txtEinblendedauer->setFont(dialogFont());
    lblTxtSek = new QLabel(picModusBox);
    lblTxtSek->setGeometry(tw(2910, 390, 495, 255));
    lblTxtSek->setFont(dialogFont());
    for (QRadioButton* option : optModus)
        option->setFont(dialogFont());
    optModus[0]->setChecked(true);
    txtEinblendedauer->setEnabled(false);
    for (int i = 0; i < 2; ++i)
        connect(optModus[std::size_t(i)], &QRadioButton::toggled, this, [this, i](bool on) {
            if (on)
                optModus_Click(i);
        });

    cmdOK = new QPushButton(this);
    cmdOK->setGeometry(tw(240, 3720, 1095, 375));
    cmdOK->setFont(dialogFont(true));
    cmdOK->setAutoDefault(false);
    cmdPreSet = new QPushButton(this);
    cmdPreSet->setGeometry(tw(1440, 3720, 2415, 375));
    cmdPreSet->setFont(dialogFont());
    cmdPreSet->setAutoDefault(false);
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    connect(cmdPreSet, &QPushButton::clicked, this, [this] { cmdPreSet_Click(); });

    setTabOrder(txtDauer, cmdOK);
    setTabOrder(cmdOK, cmbAnzInstrumente);
    setTabOrder(cmbAnzInstrumente, cmbAnzZahlen);
    setTabOrder(cmbAnzZahlen, optModus[0]);
    setTabOrder(optModus[0], optModus[1]);
    setTabOrder(optModus[1], txtEinblendedauer);
    setTabOrder(txtEinblendedauer, cmdPreSet);

    bindBox(ins_keys::Duration, txtDauer);
    bindBox(ins_keys::NumInstruments, cmbAnzInstrumente->lineEdit());
    bindBox(ins_keys::NumbersPerInstrument, cmbAnzZahlen->lineEdit());
    bindOptions(ins_keys::Mode, { optModus[0], optModus[1] });
    bindBox(ins_keys::ShowDuration, txtEinblendedauer);
}

void frmInSStart::optModus_Click(int index)
{
    txtEinblendedauer->setEnabled(index == 1);
}

void frmInSStart::SetACConfig(const QStringList& configs, bool onlyViewConfig)
{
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
