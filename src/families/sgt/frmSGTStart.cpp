/*
 * Builds the symbols memory settings dialog with fixed geometry. Each control is bound to a
 * settings key, and the base class uses these bindings to load, check and store values. The two
 * mode radio buttons share an exclusive QButtonGroup, and each is bound through a
 * ModeOptionControl to its own flag. Both seconds boxes get a filter that empties the box on any
 * character other than a digit or the locale's decimal separator.
 */
#include "frmSGTStart.h"

#include "modSGT.h"

#include "core/Helpers.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>

namespace cv {

namespace {

// The mode options: random choice (SGTRandom) or steady increase (SGTIncrease). Loading
// selects the random choice when its flag is on, then the increase when that flag is on;
// with both off the selection stays (the random choice at first). A received field
// selects its option only when it is exactly "1".
class ModeOptionControl : public SettingControl {
public:
    // `own` is the option for this control's key and `other` the opposite one; `increase` marks
    // the control bound to SGTIncrease.
    ModeOptionControl(QRadioButton* own, QRadioButton* other, bool increase)
        : m_own(own)
        , m_other(other)
        , m_increase(increase)
    {
    }
    void show(const SettingSpec&, const SettingValues& values) override
    {
        // With both flags on, random is checked first and then increase, so increase ends up
        // selected because the group is exclusive.
        if (m_increase)
            return; // the random option's control shows both
        if (values.flag(sgt_keys::Random))
            m_own->setChecked(true);
        if (values.flag(sgt_keys::Increase))
            m_other->setChecked(true);
    }
    void store(const SettingSpec& setting, SettingValues& values) const override
    {
        // Each control stores only its own option's state; since the group is exclusive, checking
        // one option clears the other.
        values.setFlag(setting.key, m_own->isChecked());
    }
    void takeField(const SettingSpec&, const QString& field) override
    {
        // Only "1" selects the option; any other field leaves the selection as it is.
        if (field == QStringLiteral("1"))
            m_own->setChecked(true);
    }
    std::optional<QString> input() const override
    {
        return m_own->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
    }
    // Each control disables only its own radio button.
    void lockForViewing() override { m_own->setEnabled(false); }
    QWidget* widget() const override { return m_own; }

private:
    QRadioButton* m_own;
    QRadioButton* m_other;
    bool m_increase;
};

// Digits and the user's decimal separator only.
void filterSeconds(SettingsDialogBase* dialog, QLineEdit* box, const std::function<void(const QString&)>& tell)
{
    // Runs on every text change, using the separator of the current default locale. "1,5" with a
    // "." separator shows the message and empties the box, and the empty text that follows passes
    // the check.
    QObject::connect(box, &QLineEdit::textChanged, dialog, [box, tell] {
        const QChar separator = QLocale().decimalPoint().at(0);
        for (const QChar c : box->text()) {
            if ((c < QLatin1Char('0') || c > QLatin1Char('9')) && c != separator) {
                tell(SettingsDialogBase::onlyNumbersMessage());
                box->clear();
                box->setFocus();
                return;
            }
        }
    });
}

} // namespace

frmSGTStart::frmSGTStart(modSGT& module)
    : SettingsDialogBase(module, QSize(257, 489))
    , m_sgt(module)
{
    setObjectName(QStringLiteral("frmSGTStart"));
    // Section bullets sit 3 pixels below the headings at 16, 77, 272 and 352.
    for (int top : { 19, 80, 275, 355 })
        addBullet(16, top);
    lblDauer = addLabel(32, 16, 201, 17);
    txtDauer = addBox(32, 32);
    lblMinuten = addLabel(64, 35, 57, 17);
    lblGedaechtnisleistung = addLabel(32, 77, 209, 17);
    for (int i = 0; i < 4; ++i) {
        auto* box = new QCheckBox(this);
        // The level boxes stand at tops 96, 116, 136 and 156, for levels 2 to 5.
        box->setGeometry(32, 96 + 20 * i, 217, 17);
        chkBack[std::size_t(i)] = box;
    }
    // Matches the table's default, where only 2 back is on.
    chkBack[0]->setChecked(true);
    auto* modes = new QButtonGroup(this);
    for (int i = 0; i < 2; ++i) {
        auto* option = new QRadioButton(this);
        option->setGeometry(32, 184 + 36 * i, 241, 17);
        modes->addButton(option);
        optModus[std::size_t(i)] = option;
    }
    optModus[0]->setChecked(true);
    lblModus0_Line2 = addLabel(49, 200, 201, 17);
    lblModus1_Line2 = addLabel(49, 236, 201, 17);
    lblSymbole = addLabel(32, 272, 209, 17);
    lblAnzahlSymbole = addLabel(32, 292, 161, 17);
    txtAnzahlSymbole = addBox(192, 290);
    lblUnterschiedlicheSymbole = addLabel(32, 312, 161, 17);
    cmbAnzahlUnterschiedliche = new QComboBox(this);
    cmbAnzahlUnterschiedliche->setEditable(true);
    cmbAnzahlUnterschiedliche->setGeometry(192, 310, 42, 21);
    // Offers 2 to 15 kinds; the box stays editable, so other text can be typed.
    for (int n = 2; n <= SgtKinds; ++n)
        cmbAnzahlUnterschiedliche->addItem(QString::number(n));
    lblGeschwindigkeit = addLabel(32, 352, 209, 17);
    lblEinblendedauer = addLabel(32, 372, 153, 17);
    txtEinblendedauer = addBox(192, 370);
    lblSek1 = addLabel(224, 372, 57, 17);
    lblMaxEingabedauer = addLabel(32, 392, 145, 17);
    txtEingabedauer = addBox(192, 390);
    lblSek2 = addLabel(224, 392, 57, 17);

    cmdOK = new QPushButton(this);
    cmdOK->setGeometry(16, 448, 65, 25);
    cmdOK->setFont(dialogFont(true));
    cmdOK->setDefault(true);
    cmdPreSet = new QPushButton(this);
    cmdPreSet->setGeometry(88, 448, 153, 25);
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    connect(cmdPreSet, &QPushButton::clicked, this, [this] { cmdPreSet_Click(); });

    bindBox(sgt_keys::Duration, txtDauer);
    bindCheck(sgt_keys::Back2, chkBack[0]);
    bindCheck(sgt_keys::Back3, chkBack[1]);
    bindCheck(sgt_keys::Back4, chkBack[2]);
    bindCheck(sgt_keys::Back5, chkBack[3]);
    bind(sgt_keys::Random, std::make_unique<ModeOptionControl>(optModus[0], optModus[1], false));
    bind(sgt_keys::Increase, std::make_unique<ModeOptionControl>(optModus[1], optModus[0], true));
    bindBox(sgt_keys::SymbolsPerRun, txtAnzahlSymbole);
    // The combo box is bound through its line edit like a text box, and is disabled when the
    // dialog is locked for viewing.
    bindBox(sgt_keys::NumberOfSymbols, cmbAnzahlUnterschiedliche->lineEdit(), TextBoxControl::ViewLock::Disable);
    bindBox(sgt_keys::DisplayDuration, txtEinblendedauer);
    bindBox(sgt_keys::InputDuration, txtEingabedauer);
    // Filter messages are shown through the module's context with no icon.
    auto tell = [this](const QString& text) { m_sgt.context().showMessage(this, BoxIcon::None, text); };
    filterSeconds(this, txtEinblendedauer, tell);
    filterSeconds(this, txtEingabedauer, tell);
}

void frmSGTStart::setEnglishTexts()
{
    setWindowTitle(QStringLiteral("Symbols Memory Test"));
    lblDauer->setText(QStringLiteral("Duration:"));
    lblMinuten->setText(QStringLiteral("minute(s)"));
    lblGedaechtnisleistung->setText(QStringLiteral("Memory capacity:"));
    chkBack[0]->setText(QStringLiteral("2 back (reminisce about two symbols)"));
    chkBack[1]->setText(QStringLiteral("3 back (reminisce about three symbols)"));
    chkBack[2]->setText(QStringLiteral("4 back (reminisce about four symbols)"));
    chkBack[3]->setText(QStringLiteral("5 back (reminisce about five symbols)"));
    optModus[0]->setText(QStringLiteral("Random level choice from levels"));
    lblModus0_Line2->setText(QStringLiteral("selected above"));
    optModus[1]->setText(QStringLiteral("Consistent increase of difficulty by"));
    lblModus1_Line2->setText(QStringLiteral("using the levels selected above"));
    lblSymbole->setText(QStringLiteral("Symbols: "));
    lblAnzahlSymbole->setText(QStringLiteral("Number per round:"));
    lblUnterschiedlicheSymbole->setText(QStringLiteral("Number of different symbols:"));
    lblGeschwindigkeit->setText(QStringLiteral("Speed:"));
    lblEinblendedauer->setText(QStringLiteral("Display duration of the symbols:"));
    lblSek1->setText(QStringLiteral("sec."));
    lblMaxEingabedauer->setText(QStringLiteral("Maximal permitted input time:"));
    lblSek2->setText(QStringLiteral("sec."));
    cmdOK->setText(QStringLiteral("OK"));
    cmdPreSet->setText(QStringLiteral("Restore defaults"));
}

// The run length the dialog reports is the module's duration setting.
int frmSGTStart::runSeconds() const
{
    return m_sgt.SGTDuration();
}

} // namespace cv
