/*
 * Builds the cube rotation settings dialog from fixed-position labels, boxes, a check box and two
 * option buttons, then binds each control to its settings key so the base dialog can show, store
 * and receive its value. The text-or-spoken choice spans two option buttons, so it gets its own
 * control class that maps one flag onto the pair and back. The wait box is enabled and disabled by
 * a handler on the check box.
 */
#include "frmWRoStart.h"

#include "modWRo.h"

#include "core/Helpers.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace cv {

namespace {

// Text commands: "optically" selected for true, "acoustically" for false. A received
// field selects "optically" when it reads 1 or does not read at all.
class OutputControl : public SettingControl {
public:
    explicit OutputControl(std::array<QRadioButton*, 2> options)
        : m_options(options)
    {
    }
    void show(const SettingSpec& setting, const SettingValues& values) override
    {
        m_options[values.flag(setting.key) ? 0 : 1]->setChecked(true);
    }
    void store(const SettingSpec& setting, SettingValues& values) const override
    {
        // The flag is stored as true exactly when the first button, optically, is checked.
        values.setFlag(setting.key, m_options[0]->isChecked());
    }
    void takeField(const SettingSpec&, const QString& field) override
    {
        const auto n = ToInt16(field);
        // ToInt16 gives an empty optional for a field that is no number, and then `!n` picks
        // optically; "1" also picks optically, while any other number, such as "2" or "0", picks
        // acoustically.
        m_options[!n || *n == 1 ? 0 : 1]->setChecked(true);
    }
    std::optional<QString> input() const override
    {
        // The field sent out uses the same two values that takeField reads back, so a round trip
        // keeps the choice.
        return m_options[0]->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
    }
    void lockForViewing() override
    {
        // Both buttons are disabled, so neither option can be changed while the dialog is only
        // viewed.
        for (QRadioButton* option : m_options)
            option->setEnabled(false);
    }
    // The first button stands for the whole pair wherever the base needs a single widget.
    QWidget* widget() const override { return m_options[0]; }

private:
    std::array<QRadioButton*, 2> m_options;
};

} // namespace

frmWRoStart::frmWRoStart(modWRo& module)
    : SettingsDialogBase(module, QSize(257, 337))
{
    setObjectName(QStringLiteral("frmWRoStart"));
    addBullet(16, 19);
    lblTxtDauer = addLabel(32, 16, 201, 17);
    txtDauer = addBox(32, 32);
    lblTxtMinuten = addLabel(64, 35, 57, 17);
    addBullet(16, 75);
    chkAutomatisch = new QCheckBox(this);
    chkAutomatisch->setGeometry(32, 72, 209, 17);
    chkAutomatisch->setFont(dialogFont());
    addBullet(16, 115);
    lblTxtWartezeit = addLabel(32, 112, 217, 17);
    txtWartezeit = addBox(32, 128);
    // Disabled at first because the check box starts unchecked; the state handler below changes
    // this whenever the box is checked or unchecked.
    txtWartezeit->setEnabled(false);
    lblTxtSekunden = addLabel(64, 131, 73, 17);
    addBullet(16, 171);
    lblTxtAusgabe = addLabel(32, 168, 201, 17);
    optBefehle[0] = new QRadioButton(this);
    optBefehle[0]->setGeometry(32, 186, 81, 17);
    optBefehle[1] = new QRadioButton(this);
    optBefehle[1]->setGeometry(128, 186, 113, 17);
    for (QRadioButton* option : optBefehle)
        option->setFont(dialogFont());
    // Acoustically is checked until a stored or received value is shown through OutputControl.
    optBefehle[1]->setChecked(true);
    addBullet(16, 227);
    lblTxtRotationen = addLabel(32, 224, 201, 17);
    txtRotationen = addBox(32, 240);

    cmdOK = new QPushButton(this);
    cmdOK->setGeometry(16, 296, 65, 25);
    cmdOK->setFont(dialogFont(true));
    // Neither button takes the default role when it gets focus.
    cmdOK->setAutoDefault(false);
    cmdPreSet = new QPushButton(this);
    cmdPreSet->setGeometry(88, 296, 153, 25);
    cmdPreSet->setAutoDefault(false);
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    connect(cmdPreSet, &QPushButton::clicked, this, [this] { cmdPreSet_Click(); });
    // The wait box counts only while the commands follow automatically.
    connect(chkAutomatisch, &QCheckBox::stateChanged, this, [this](int state) {
        // Only the two definite states act; a partially checked state leaves the box as it is.
        if (state == Qt::Checked)
            txtWartezeit->setEnabled(true);
        else if (state == Qt::Unchecked)
            txtWartezeit->setEnabled(false);
    });

    // Labels are left out, so Tab moves only through the controls that take input, in the order
    // they stand on screen.
    QWidget* order[] = { txtDauer, chkAutomatisch, txtWartezeit, optBefehle[0], optBefehle[1], txtRotationen, cmdOK,
        cmdPreSet };
    // Each step links a widget to the one after it; stopping at `i + 1 < size` keeps `order[i +
    // 1]` inside the array.
    for (std::size_t i = 0; i + 1 < std::size(order); ++i)
        setTabOrder(order[i], order[i + 1]);

    bindBox(wro_keys::Dauer, txtDauer);
    bindCheck(wro_keys::Automatisch, chkAutomatisch);
    bindBox(wro_keys::Wartezeit, txtWartezeit);
    // The output choice goes through OutputControl, so both option buttons act as one flag
    // setting.
    bind(wro_keys::Optisch, std::make_unique<OutputControl>(optBefehle));
    bindBox(wro_keys::Rotationen, txtRotationen);
}

void frmWRoStart::setEnglishTexts()
{
    setWindowTitle(QStringLiteral("Cube Rotation Test"));
    lblTxtDauer->setText(QStringLiteral("Duration:"));
    lblTxtMinuten->setText(QStringLiteral("minute(s)"));
    chkAutomatisch->setText(QStringLiteral("Play commands automatically"));
    lblTxtWartezeit->setText(QStringLiteral("Waiting time between two commands:"));
    lblTxtSekunden->setText(QStringLiteral("second(s)"));
    lblTxtAusgabe->setText(QStringLiteral("Way of output of commands:"));
    optBefehle[0]->setText(QStringLiteral("optically"));
    optBefehle[1]->setText(QStringLiteral("acoustically"));
    lblTxtRotationen->setText(QStringLiteral("Number of rotations per round:"));
    cmdOK->setText(QStringLiteral("OK"));
    cmdPreSet->setText(QStringLiteral("Restore defaults"));
}

} // namespace cv
