/*
 * Builds the relative dot position settings dialog: a duration box, five options for the number of
 * dot positions with a box for a free number, and four input-mode options. Two controls link the
 * option groups to the settings values and to configuration fields. PositionsControl reads and
 * writes the positions count, and InputModeControl the mode index. optPunkte_Click keeps the modes
 * in step with the positions choice: the clock buttons are open only for twelve positions, and
 * neither button mode is open for a free number.
 */
#include "frmRPTStart.h"

#include "modRPT.h"

#include "families/common/NumberText.h"

#include "core/Helpers.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <functional>

namespace cv {

namespace {

// Index of the free option in optPunkte; indices 0 to 3 match RptFixedPositions.
constexpr int kFree = 4; // the option of a freely chosen number

// The number of positions: one of the fixed options or the free box.
class PositionsControl : public SettingControl {
public:
    PositionsControl(std::array<QRadioButton*, 5> options, QLineEdit* box, std::function<void(int)> rule)
        : m_options(options)
        , m_box(box)
        , m_rule(std::move(rule))
    {
    }
    void show(const SettingSpec&, const SettingValues& values) override
    {
        const int n = values.number(rpt_keys::Positions);
        // A value of 12 checks option 3; 5 matches no fixed count and goes to the free box as "5".
        for (int i = 0; i < kFree; ++i)
            if (RptFixedPositions[i] == n) {
                m_options[std::size_t(i)]->setChecked(true);
                return;
            }
        selectFree(QString::number(n));
    }
    void store(const SettingSpec&, SettingValues& values) const override
    {
        // With no option checked, nothing is stored.
        if (const auto text = input())
            values.setNumber(rpt_keys::Positions, BoxNumber(*text).value_or(0));
    }
    // Compared as text: "08" is a free number.
    void takeField(const SettingSpec&, const QString& field) override
    {
        for (int i = 0; i < kFree; ++i)
            if (field == QString::number(RptFixedPositions[i])) {
                m_options[std::size_t(i)]->setChecked(true);
                return;
            }
        selectFree(field);
    }
    std::optional<QString> input() const override
    {
        for (int i = 0; i < kFree; ++i)
            if (m_options[std::size_t(i)]->isChecked())
                return QString::number(RptFixedPositions[i]);
        if (m_options[kFree]->isChecked())
            return m_box->text();
        return std::nullopt;
    }
    void lockForViewing() override
    {
        for (QRadioButton* option : m_options)
            option->setEnabled(false);
        m_box->setReadOnly(true);
    }
    QWidget* widget() const override { return m_box; }

private:
    void selectFree(const QString& text)
    {
        m_options[kFree]->setChecked(true);
        m_box->setText(text);
        // The rule is called here because checking an option that is already checked emits no
        // toggled signal, and the free box and mode limits must still apply.
        m_rule(kFree);
    }
    std::array<QRadioButton*, 5> m_options;
    QLineEdit* m_box;
    std::function<void(int)> m_rule;
};

// The input mode: a mode whose option is disabled is not selected.
class InputModeControl : public SettingControl {
public:
    explicit InputModeControl(std::array<QRadioButton*, 4> options)
        : m_options(options)
    {
    }
    void show(const SettingSpec&, const SettingValues& values) override
    {
        select(values.number(rpt_keys::InputMode));
    }
    void store(const SettingSpec&, SettingValues& values) const override
    {
        if (const int index = selected(); index >= 0)
            values.setNumber(rpt_keys::InputMode, index);
    }
    void takeField(const SettingSpec&, const QString& field) override
    {
        // A field that ToInt16 does not read as a number leaves the selection as it was.
        if (const auto n = ToInt16(field))
            select(*n);
    }
    std::optional<QString> input() const override
    {
        const int index = selected();
        return index < 0 ? std::nullopt : std::optional<QString>(QString::number(index));
    }
    void lockForViewing() override
    {
        for (QRadioButton* option : m_options)
            option->setEnabled(false);
    }
    QWidget* widget() const override { return m_options.front(); }

private:
    void select(int index)
    {
        // Out-of-range and disabled modes are ignored: mode 1 arriving with a free positions count
        // keeps the current choice.
        if (index >= 0 && index < int(m_options.size()) && m_options[std::size_t(index)]->isEnabled())
            m_options[std::size_t(index)]->setChecked(true);
    }
    int selected() const
    {
        for (std::size_t i = 0; i < m_options.size(); ++i)
            if (m_options[i]->isChecked())
                return int(i);
        // -1 when no option is checked; store then leaves the value alone and input gives nothing.
        return -1;
    }
    std::array<QRadioButton*, 4> m_options;
};

} // namespace

frmRPTStart::frmRPTStart(modRPT& module)
    : SettingsDialogBase(module, QSize(281, 369))
{
    setObjectName(QStringLiteral("frmRPTStart"));
    addBullet(16, 19);
    addBullet(16, 87);
    addBullet(16, 195);
    lblDauer = addLabel(32, 16, 201, 17);
    txtDauer = addBox(32, 40);
    txtDauer->setAlignment(Qt::AlignRight);
    lblMinuten = addLabel(64, 43, 81, 17);
    lblPunktpositionen = addLabel(32, 84, 201, 17);

    // Each container holds one group of options.
    Picture1 = new QWidget(this);
    Picture1->setGeometry(24, 101, 249, 73);
    const QRect punkte[] = { { 8, 4, 97, 17 }, { 112, 4, 97, 17 }, { 8, 24, 97, 17 }, { 112, 24, 137, 17 },
        { 8, 44, 105, 17 } };
    for (std::size_t i = 0; i < optPunkte.size(); ++i) {
        optPunkte[i] = new QRadioButton(Picture1);
        optPunkte[i]->setGeometry(punkte[i]);
        optPunkte[i]->setFont(dialogFont());
        // Only the newly checked option runs optPunkte_Click; the one unchecked at the same time
        // is ignored.
        connect(optPunkte[i], &QRadioButton::toggled, this, [this, i](bool on) {
            if (on)
                optPunkte_Click(int(i));
        });
    }
    txtPunkte = new QLineEdit(Picture1);
    txtPunkte->setGeometry(112, 44, 33, 19);
    txtPunkte->setFont(dialogFont());
    // Greyed out until the free option is chosen.
    txtPunkte->setEnabled(false);
    txtPunkte->setStyleSheet(QStringLiteral("background: #F0F0F0;"));

    lblEingabeart = addLabel(32, 192, 201, 17);
    Picture2 = new QWidget(this);
    Picture2->setGeometry(24, 208, 241, 89);
    for (std::size_t i = 0; i < optEingabe.size(); ++i) {
        optEingabe[i] = new QRadioButton(Picture2);
        optEingabe[i]->setGeometry(8, 4 + 20 * int(i), 233, 17);
        optEingabe[i]->setFont(dialogFont());
    }
    // Checking 12 here runs optPunkte_Click(3), which enables the clock option before the sorted
    // buttons are checked as the default mode.
    optPunkte[3]->setChecked(true);
    optEingabe[0]->setChecked(true);

    cmdOK = new QPushButton(this);
    cmdOK->setGeometry(16, 328, 65, 25);
    cmdOK->setFont(dialogFont(true));
    cmdOK->setAutoDefault(false);
    cmdPreSet = new QPushButton(this);
    cmdPreSet->setGeometry(88, 328, 177, 25);
    cmdPreSet->setAutoDefault(false);
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    connect(cmdPreSet, &QPushButton::clicked, this, [this] { cmdPreSet_Click(); });

    QWidget* order[] = { txtDauer, cmdOK, txtPunkte, optPunkte[4], optPunkte[3], optPunkte[2], optPunkte[1],
        optPunkte[0], optEingabe[0], optEingabe[1], optEingabe[3], optEingabe[2], cmdPreSet };
    // Consecutive pairs chain the tab order from the duration box to the restore button.
    for (std::size_t i = 0; i + 1 < std::size(order); ++i)
        setTabOrder(order[i], order[i + 1]);

    bindBox(rpt_keys::Duration, txtDauer);
    bind(rpt_keys::Positions,
        std::make_unique<PositionsControl>(optPunkte, txtPunkte, [this](int index) { optPunkte_Click(index); }));
    bind(rpt_keys::InputMode, std::make_unique<InputModeControl>(optEingabe));
}

void frmRPTStart::optPunkte_Click(int index)
{
    if (index == kFree) {
        txtPunkte->setEnabled(true);
        txtPunkte->setStyleSheet(QStringLiteral("background: #FFFFFF;"));
        // A free count disables both button modes, and a selected button mode moves to the
        // keyboard.
        optEingabe[0]->setEnabled(false);
        optEingabe[1]->setEnabled(false);
        if (optEingabe[0]->isChecked() || optEingabe[1]->isChecked())
            optEingabe[3]->setChecked(true);
    } else {
        txtPunkte->setEnabled(false);
        txtPunkte->setStyleSheet(QStringLiteral("background: #F0F0F0;"));
        // Only the sorted buttons come back here; the clock option is decided below.
        optEingabe[0]->setEnabled(true);
    }
    // The clock buttons need the twelve positions of a clock face.
    if (index == 3) {
        optEingabe[1]->setEnabled(true);
    } else {
        optEingabe[1]->setEnabled(false);
        // Choosing 8 while the clock buttons are selected moves the choice to the sorted buttons.
        if (optEingabe[1]->isChecked())
            optEingabe[0]->setChecked(true);
    }
}

void frmRPTStart::setEnglishTexts()
{
    // Sets the captions of every label, option and button in the dialog.
    setWindowTitle(QStringLiteral("Relative Dot Position"));
    lblDauer->setText(QStringLiteral("Duration:"));
    lblMinuten->setText(QStringLiteral("minute(s)"));
    lblPunktpositionen->setText(QStringLiteral("Number of possible dot positions:"));
    optPunkte[0]->setText(QStringLiteral("2"));
    optPunkte[1]->setText(QStringLiteral("4"));
    optPunkte[2]->setText(QStringLiteral("8"));
    optPunkte[3]->setText(QStringLiteral("12 (like a clock)"));
    optPunkte[4]->setText(QStringLiteral("freely selectable:"));
    lblEingabeart->setText(QStringLiteral("Inputs are done with..."));
    optEingabe[0]->setText(QStringLiteral("displayed sorted buttons"));
    optEingabe[1]->setText(QStringLiteral("displayed buttons arranged like a clock"));
    optEingabe[2]->setText(QStringLiteral("displayed number pad"));
    optEingabe[3]->setText(QStringLiteral("keyboard"));
    cmdOK->setText(QStringLiteral("OK"));
    cmdPreSet->setText(QStringLiteral("Restore defaults"));
}

} // namespace cv
