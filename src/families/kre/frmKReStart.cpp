/*
 * Builds the mental arithmetic settings dialog: it places labels, boxes, radio buttons and check
 * boxes at fixed pixel positions, sets the tab order, and binds each control to a kre_keys setting
 * so that the base dialog can show and store the values. Each label goes into m_labels in the
 * order it is created, and setEnglishTexts gives it the kLabelTexts entry at the same index, so
 * the two orders must stay matched. SignalControl joins the warning check box and its seconds box
 * into one setting. Before the run starts, confirmInputs can send the user back when the range is
 * large and multiplication or division is on.
 */
#include "frmKReStart.h"

#include "modKRe.h"

#include "core/Helpers.h"
#include "families/common/NumberText.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace cv {

namespace {

// There are 14 texts, one for each label created in the constructor, in the same order: from
// "Duration:" at the first label to "seconds before expiration" beside the signal box. Inserting a
// label anywhere shifts every text after it.
const char* const kLabelTexts[] = { "Duration:", "minute(s)", "Output:", "Speed", "Tasks:", "Numbers:",
    "Range of numbers:", "from", "to", "Arithmetic operations:", "Options:", "Permitted input time:",
    "sec. (per operation)", "seconds before expiration" };

// The warning sound: its check box and its seconds together make KReSignalTime, 0 when
// the box is clear. A number left in the cleared box still counts for the checks.
class SignalControl : public SettingControl {
public:
    SignalControl(QCheckBox* check, QLineEdit* box)
        : m_check(check)
        , m_box(box)
    {
    }
    void show(const SettingSpec& setting, const SettingValues& values) override
    {
        // A stored 0 clears the check box and shows "0". A stored 5 checks it and shows "5".
        const int32 seconds = values.number(setting.key);
        m_check->setChecked(seconds != 0);
        m_box->setText(seconds != 0 ? QString::number(seconds) : QStringLiteral("0"));
    }
    void store(const SettingSpec& setting, SettingValues& values) const override
    {
        // A cleared box stores 0 whatever its text says. A checked box whose text BoxNumber cannot
        // read stores nothing, so the earlier value stays.
        if (!m_check->isChecked())
            values.setNumber(setting.key, 0);
        else if (const auto n = BoxNumber(m_box->text()))
            values.setNumber(setting.key, *n);
    }
    void takeField(const SettingSpec&, const QString& field) override
    {
        const double value = ToDouble(field).value_or(0);
        m_check->setChecked(value != 0);
        m_box->setText(value != 0 ? field : QStringLiteral("0"));
    }
    std::optional<QString> input() const override
    {
        // Only a cleared box with empty text reports "0". In every other case the text is passed
        // on as it stands, even when it is empty.
        if (!m_check->isChecked() && m_box->text().isEmpty())
            return QStringLiteral("0");
        return m_box->text();
    }
    void lockForViewing() override
    {
        // The box turns read-only while the check box is disabled, so both still show the stored
        // value.
        m_box->setReadOnly(true);
        m_check->setEnabled(false);
    }
    QWidget* widget() const override { return m_box; }

private:
    QCheckBox* m_check;
    QLineEdit* m_box;
};

} // namespace

// The dialog has a fixed size of 289 x 481.
frmKReStart::frmKReStart(modKRe& module)
    : SettingsDialogBase(module, QSize(289, 481))
    , m_kre(module)
{
    setObjectName(QStringLiteral("frmKReStart"));
    auto label = [this](int l, int t, int w, bool bold = false, QWidget* parent = nullptr) {
        QLabel* lbl = addLabel(l, t, w, 17);
        // A label given a parent is moved into that widget, and its geometry is set again so that
        // l and t count from the parent's corner.
        if (parent)
            lbl->setParent(parent), lbl->setGeometry(l, t, w, 17);
        lbl->setFont(dialogFont(bold));
        m_labels << lbl;
        return lbl;
    };
    label(16, 16, 201, true);
    txtDauer = addBox(32, 32);
    label(64, 35, 57);
    label(16, 64, 201, true);

    // Both output radio buttons share this parent, so Qt makes them exclusive only with each
    // other.
    auto* picture1 = new QWidget(this);
    picture1->setGeometry(32, 84, 241, 49);
    for (int i = 0; i < 2; ++i) {
        optOutput[std::size_t(i)] = new QRadioButton(picture1);
        optOutput[std::size_t(i)]->setGeometry(i == 0 ? 0 : 104, 0, 81, 17);
        optOutput[std::size_t(i)]->setFont(dialogFont());
    }
    // This is the "Speed" label, the fourth text; its position counts from picture1.
    label(122, 18, 121, false, picture1);
    cmbSpeed = new QComboBox(picture1);
    cmbSpeed->setGeometry(200, 16, 35, 21);
    cmbSpeed->setEditable(true);
    // Because the combo is editable, the user can also type a speed that is not in the list.
    cmbSpeed->addItems({ QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3") });

    label(16, 136, 201, true);
    label(32, 156, 113);
    txtAnzZahlen = addBox(136, 154);
    label(32, 180, 113);
    // The "from" label and the lower-bound box are created and bound but hidden, so LowerBound
    // keeps whatever value is stored.
    QLabel* from = label(136, 180, 25);
    txtZahlenVon = addBox(160, 178, 33);
    from->hide();
    txtZahlenVon->hide();
    label(208, 180, 25);
    txtZahlenBis = addBox(232, 178, 33);
    label(32, 204, 113);
    // Two columns of three. Index k matches kre_keys::Operation(k) and the texts in
    // setEnglishTexts, so 2 is multiplication and 3 is division, as confirmInputs expects.
    const QRect opPlace[] = { { 32, 220, 89, 17 }, { 136, 220, 121, 17 }, { 32, 240, 97, 17 }, { 136, 240, 65, 17 },
        { 32, 260, 97, 17 }, { 136, 260, 97, 17 } };
    for (int k = 0; k < 6; ++k) {
        chkOperator[std::size_t(k)] = new QCheckBox(this);
        chkOperator[std::size_t(k)]->setGeometry(opPlace[k]);
        chkOperator[std::size_t(k)]->setFont(dialogFont());
    }
    label(16, 300, 201, true);
    label(32, 320, 209);
    txtEingabezeit = addBox(144, 317);
    label(172, 320, 169);
    chkSignal = new QCheckBox(this);
    chkSignal->setGeometry(32, 344, 241, 17);
    chkSignal->setFont(dialogFont());
    txtSignal = addBox(50, 362);
    // The box starts disabled. The toggled connection below enables it whenever the check box
    // becomes checked, including when show checks it.
    txtSignal->setEnabled(false);
    label(78, 365, 169);
    chkFeedback = new QCheckBox(this);
    chkFeedback->setGeometry(32, 388, 217, 17);
    chkFeedback->setFont(dialogFont());

    cmdOK = new QPushButton(this);
    cmdOK->setGeometry(16, 440, 65, 25);
    cmdOK->setFont(dialogFont(true));
    cmdOK->setDefault(true);
    cmdPreSet = new QPushButton(this);
    cmdPreSet->setGeometry(88, 440, 185, 25);
    cmdPreSet->setFont(dialogFont());
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    connect(cmdPreSet, &QPushButton::clicked, this, [this] { cmdPreSet_Click(); });

    // The speed matters only for spoken problems, the seconds only with the sound on.
    connect(optOutput[0], &QRadioButton::toggled, this, [this] { cmbSpeed->setEnabled(optOutput[1]->isChecked()); });
    connect(optOutput[1], &QRadioButton::toggled, this, [this] { cmbSpeed->setEnabled(optOutput[1]->isChecked()); });
    connect(chkSignal, &QCheckBox::toggled, txtSignal, &QLineEdit::setEnabled);

    setTabOrder(txtDauer, cmdOK);
    setTabOrder(cmdOK, optOutput[0]);
    setTabOrder(optOutput[0], optOutput[1]);
    QWidget* previous = optOutput[1];
    for (QWidget* next : std::initializer_list<QWidget*> { chkOperator[0], chkOperator[1], chkOperator[2],
             chkOperator[3], chkOperator[4], chkOperator[5], txtEingabezeit, chkFeedback, txtAnzZahlen,
             txtZahlenVon, txtZahlenBis, chkSignal, txtSignal, cmbSpeed, cmdPreSet }) {
        setTabOrder(previous, next);
        previous = next;
    }

    // Each binding ties a key to its control, so the base dialog fills and reads every control
    // through these calls.
    bindBox(kre_keys::Duration, txtDauer);
    bindOptions(kre_keys::Output, { optOutput[0], optOutput[1] });
    bindBox(kre_keys::NumNumbers, txtAnzZahlen);
    bindBox(kre_keys::LowerBound, txtZahlenVon);
    bindBox(kre_keys::HighestNumber, txtZahlenBis);
    for (int k = 0; k < 6; ++k)
        bindCheck(kre_keys::Operation(k), chkOperator[std::size_t(k)]);
    bindBox(kre_keys::InputTime, txtEingabezeit);
    bindCheck(kre_keys::Feedback, chkFeedback);
    bind(kre_keys::SignalTime, std::make_unique<SignalControl>(chkSignal, txtSignal));
    // The speed is bound through the combo's editor, which exists only because the combo was made
    // editable above.
    bindBox(kre_keys::Speed, cmbSpeed->lineEdit(), TextBoxControl::ViewLock::Disable);
}

QString frmKReStart::longGenerationQuestion()
{
    return QStringLiteral("With these settings it can take some time till an arithmetic problem is generated. It is "
                          "recommended to change these settings.\n\nWould you like to do this?");
}

void frmKReStart::setEnglishTexts()
{
    setWindowTitle(QStringLiteral("Mental Arithmtic"));
    for (int i = 0; i < m_labels.size(); ++i)
        m_labels[i]->setText(QString::fromLatin1(kLabelTexts[i]));
    optOutput[0]->setText(QStringLiteral("optical"));
    optOutput[1]->setText(QStringLiteral("acoustical"));
    const char* ops[] = { "Addition", "Subtraction", "Multiplication", "Division", "Potentiation", "Root extraction" };
    for (int k = 0; k < 6; ++k)
        chkOperator[std::size_t(k)]->setText(QString::fromLatin1(ops[k]));
    chkSignal->setText(QStringLiteral("Sound before input time expiration"));
    chkFeedback->setText(QStringLiteral("Feedback after each task"));
    cmdOK->setText(QStringLiteral("OK"));
    cmdPreSet->setText(QStringLiteral("Restore defaults"));
}

bool frmKReStart::confirmInputs()
{
    // An upper bound that cannot be read counts as 0, so no question is asked. For example, 1000
    // with multiplication passes straight away, and 1001 with division asks.
    const int upper = BoxNumber(txtZahlenBis->text()).value_or(0);
    if (upper <= 1000 || !(chkOperator[2]->isChecked() || chkOperator[3]->isChecked()))
        return true;
    // Yes: the user changes the settings first; a box the program closed starts nothing.
    return module().context().askYesNo(this, BoxIcon::Information, longGenerationQuestion()) == BoxAnswer::No;
}

int frmKReStart::runSeconds() const
{
    // The duration is read from the stored settings, not from the text in txtDauer.
    return m_kre.current().duration;
}

} // namespace cv
