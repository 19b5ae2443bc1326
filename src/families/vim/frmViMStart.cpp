/*
 * Builds the visual memory settings dialog: duration, time per round, picture kinds and degree of
 * difficulty, each in its own group. Each group is bound to its settings key through a
 * SettingControl. ChoiceOrFreeControl and LevelControl translate between the radio buttons, the
 * free box or the slider and a stored number or a configuration field. The option handlers only
 * enable or disable the free box, its unit label and the slider. setEnglishTexts supplies all
 * visible texts.
 */
#include "frmViMStart.h"

#include "VimSettings.h"
#include "modViM.h"

#include "core/Helpers.h"
#include "families/common/NumberText.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QRadioButton>
#include <QSlider>
#include <QPushButton>

#include <limits>

namespace cv {

namespace {

// Three fixed choices and a "Freely selectable:" option with its box. The box is read
// only while its option is selected; an empty box leaves the setting as it is, and so
// does a free duration whose seconds would not fit the run's counter.
class ChoiceOrFreeControl : public SettingControl {
public:
    ChoiceOrFreeControl(std::array<QRadioButton*, 4> options, QLineEdit* box, std::array<int32, 3> choices,
        bool fieldIsSeconds)
        : m_options(options)
        , m_box(box)
        , m_choices(choices)
        , m_fieldIsSeconds(fieldIsSeconds)
    {
    }
    // A stored value equal to one of the three choices checks that option. Any other value checks
    // the free option and shows the value in the box through m_scaled, so 600 s of duration appear
    // as minutes.
    void show(const SettingSpec& setting, const SettingValues& values) override
    {
        const int32 value = values.number(setting.key);
        for (std::size_t i = 0; i < m_choices.size(); ++i)
            if (m_choices[i] == value) {
                m_options[i]->setChecked(true);
                return;
            }
        m_options[3]->setChecked(true);
        m_scaled.show(m_box, setting, value);
    }
    // A fixed option stores its choice. The free option stores the unchanged scaled value or the
    // typed number; any other state leaves the setting as it was.
    void store(const SettingSpec& setting, SettingValues& values) const override
    {
        for (std::size_t i = 0; i < m_choices.size(); ++i)
            if (m_options[i]->isChecked()) {
                values.setNumber(setting.key, m_choices[i]);
                return;
            }
        if (!m_options[3]->isChecked())
            return;
        if (const auto exact = m_scaled.exact(m_box)) {
            values.setNumber(setting.key, *exact);
            return;
        }
        const auto entered = BoxNumber(m_box->text());
        if (!entered)
            return;
        // Scale is at least 1, so a field without a scale is stored as typed. Example: 546 free
        // minutes give 32760 s, which is stored; 547 give 32820, which is above 32767 and dropped.
        const qint64 value = qint64(*entered) * std::max(1, setting.scale);
        if (value <= std::numeric_limits<int16>::max())
            values.setNumber(setting.key, int32(value));
    }
    // Matches the field text against the choices as text, so "300" checks the 5-minute option but
    // "0300" takes the free option.
    void takeField(const SettingSpec& setting, const QString& field) override
    {
        for (std::size_t i = 0; i < m_choices.size(); ++i)
            if (field == QString::number(m_choices[i])) {
                m_options[i]->setChecked(true);
                return;
            }
        m_options[3]->setChecked(true);
        if (m_fieldIsSeconds)
            m_scaled.show(m_box, setting, ToInt32(field).value_or(0));
        else
            m_box->setText(field);
    }
    std::optional<QString> input() const override
    {
        // Nothing is checked while a fixed option is chosen or the free box is disabled or empty.
        if (!m_options[3]->isChecked() || !m_box->isEnabled() || m_box->text().isEmpty())
            return std::nullopt;
        // Seconds shown as they are: checked as their whole minutes.
        if (const auto whole = m_scaled.checkedText(m_box))
            return whole;
        return m_box->text();
    }
    void lockForViewing() override
    {
        m_box->setReadOnly(true);
        for (QRadioButton* option : m_options)
            option->setEnabled(false);
    }
    // The free option: the box gets no digit filter, and a failed check neither empties
    // nor focuses it.
    QWidget* widget() const override { return m_options[3]; }

private:
    std::array<QRadioButton*, 4> m_options;
    QLineEdit* m_box;
    std::array<int32, 3> m_choices;
    bool m_fieldIsSeconds;
    // Seconds shown as minutes: kept exactly while the box shows them unchanged.
    ScaledBoxValue m_scaled;
};

// The degree of difficulty: 0 for the random option, otherwise the slider's position.
class LevelControl : public SettingControl {
public:
    LevelControl(QRadioButton* select, QRadioButton* random, QSlider* slider)
        : m_select(select)
        , m_random(random)
        , m_slider(slider)
    {
    }
    void show(const SettingSpec& setting, const SettingValues& values) override
    {
        showValue(values.number(setting.key));
    }
    void store(const SettingSpec& setting, SettingValues& values) const override
    {
        if (m_random->isChecked())
            values.setNumber(setting.key, 0);
        else if (m_select->isChecked())
            values.setNumber(setting.key, m_slider->value());
    }
    void takeField(const SettingSpec&, const QString& field) override
    {
        // "0" selects the random option. Text that cannot be read keeps the slider's current
        // position but still checks the select option.
        showValue(field == QStringLiteral("0") ? 0 : ToInt32(field).value_or(m_slider->value()));
    }
    std::optional<QString> input() const override
    {
        if (m_random->isChecked())
            return QStringLiteral("0");
        if (m_select->isChecked())
            return QString::number(m_slider->value());
        return std::nullopt;
    }
    void lockForViewing() override
    {
        m_slider->setEnabled(false);
        m_select->setEnabled(false);
        m_random->setEnabled(false);
    }
    QWidget* widget() const override { return m_slider; }

private:
    void showValue(int32 value)
    {
        if (value == 0) {
            m_random->setChecked(true);
            return;
        }
        m_select->setChecked(true);
        // A degree outside the slider's range leaves it where it stands.
        if (value >= m_slider->minimum() && value <= m_slider->maximum())
            m_slider->setValue(int(value));
    }
    QRadioButton* m_select;
    QRadioButton* m_random;
    QSlider* m_slider;
};

// The degree slider shows its value as a tooltip while the mouse moves over it.
class LevelSlider : public QSlider {
public:
    explicit LevelSlider(QWidget* parent)
        : QSlider(Qt::Horizontal, parent)
    {
        setMouseTracking(true);
    }

protected:
    // The tooltip is set before the base handler runs, so it shows the value from before any drag
    // this move causes.
    void mouseMoveEvent(QMouseEvent* event) override
    {
        setToolTip(QString::number(value()));
        QSlider::mouseMoveEvent(event);
    }
};

// A group with a bold caption; its controls set their own plain font.
QGroupBox* group(QWidget* parent, const QRect& geometry, const QFont& bold)
{
    auto* frame = new QGroupBox(parent);
    frame->setGeometry(geometry);
    frame->setFont(bold);
    return frame;
}

QRadioButton* option(QGroupBox* frame, QButtonGroup* buttons, const QRect& geometry, const QFont& font)
{
    auto* button = new QRadioButton(frame);
    button->setGeometry(geometry);
    button->setFont(font);
    buttons->addButton(button);
    return button;
}

QLabel* frameLabel(QGroupBox* frame, const QRect& geometry, const QFont& font, bool wordWrap = false)
{
    auto* label = new QLabel(frame);
    label->setGeometry(geometry);
    label->setFont(font);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setWordWrap(wordWrap);
    return label;
}

} // namespace

frmViMStart::frmViMStart(modViM& module)
    : SettingsDialogBase(module, QSize(641, 249))
{
    setObjectName(QStringLiteral("frmViMStart"));
    // This dialog has an entry in the task bar.
    setWindowFlags((windowFlags() & ~Qt::Tool) | Qt::Window);
    const QFont bold = dialogFont(true);
    const QFont plain = dialogFont();

    // Duration and time per round: four options and the free entry each.
    auto freeGroup = [&](int left, std::array<QRadioButton*, 4>& options, QLineEdit*& box, QLabel*& unit) {
        QGroupBox* frame = group(this, QRect(left, 16, 129, 153), bold);
        auto* buttons = new QButtonGroup(frame);
        for (int i = 0; i < 4; ++i)
            options[std::size_t(i)] = option(frame, buttons, QRect(16, 24 + 24 * i, 105, 17), plain);
        box = new QLineEdit(frame);
        box->setGeometry(35, 116, 25, 19);
        box->setFont(plain);
        box->setEnabled(false);
        unit = frameLabel(frame, QRect(64, 119, 57, 17), plain);
        unit->setEnabled(false);
        return frame;
    };
    fraDauer = freeGroup(16, optDauer, txtDauer, lblMinuten);
    fraGeschwindigkeit = freeGroup(160, optGeschwindigkeit, txtGeschwindigkeit, lblAufblendungen);
    for (int i = 0; i < 4; ++i) {
        // toggled fires both when an option turns off and when one turns on. Reacting only to on
        // runs each handler once per change of choice.
        connect(optDauer[std::size_t(i)], &QRadioButton::toggled, this, [this, i](bool on) {
            if (on)
                optDauer_Click(i);
        });
        connect(optGeschwindigkeit[std::size_t(i)], &QRadioButton::toggled, this, [this, i](bool on) {
            if (on)
                optGeschwindigkeit_Click(i);
        });
    }

    fraDarstellung = group(this, QRect(304, 16, 145, 153), bold);
    auto* views = new QButtonGroup(fraDarstellung);
    // The array is indexed by the stored ImageTypes value (0 both, 1 symbols, 2 graphics), while
    // the screen shows symbols, graphics, both from top to bottom.
    optGrafiken[1] = option(fraDarstellung, views, QRect(16, 24, 116, 17), plain);
    optGrafiken[2] = option(fraDarstellung, views, QRect(16, 48, 116, 17), plain);
    optGrafiken[0] = option(fraDarstellung, views, QRect(16, 72, 116, 33), plain);

    fraSchwierigkeitsgrad = group(this, QRect(464, 16, 161, 153), bold);
    lblErklaerung = frameLabel(fraSchwierigkeitsgrad, QRect(16, 24, 137, 65), plain, true);
    auto* levels = new QButtonGroup(fraSchwierigkeitsgrad);
    // optLevel[0] is the "Select degree" option above the slider and optLevel[1] the random one
    // below it.
    optLevel[0] = option(fraSchwierigkeitsgrad, levels, QRect(16, 72, 137, 17), plain);
    sldLevel = new LevelSlider(fraSchwierigkeitsgrad);
    sldLevel->setGeometry(32, 88, 113, 17);
    // Degrees run from 1 to 6, matching VimMaxLevel. Level 0, for random questions, has its own
    // option and not a slider position.
    sldLevel->setRange(1, 6);
    sldLevel->setSingleStep(1);
    sldLevel->setPageStep(1);
    sldLevel->setValue(1);
    optLevel[1] = option(fraSchwierigkeitsgrad, levels, QRect(16, 120, 137, 25), plain);
    for (int i = 0; i < 2; ++i)
        connect(optLevel[std::size_t(i)], &QRadioButton::toggled, this, [this, i](bool on) {
            if (on)
                optLevel_Click(i);
        });

    cmdOK = new QPushButton(this);
    cmdOK->setGeometry(168, 208, 81, 25);
    cmdOK->setFont(bold);
    cmdOK->setDefault(true);
    cmdPreSet = new QPushButton(this);
    cmdPreSet->setGeometry(264, 208, 209, 25);
    cmdPreSet->setFont(plain);
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    connect(cmdPreSet, &QPushButton::clicked, this, [this] { cmdPreSet_Click(); });
    setTabOrder(cmdOK, cmdPreSet);
    cmdOK->setFocus();

    // The duration choices are seconds: 120, 300 and 480 match the "2, 5, 8 minutes" option texts.
    // true marks the free field as seconds.
    bind(vim_keys::Duration,
        std::make_unique<ChoiceOrFreeControl>(optDauer, txtDauer, std::array<int32, 3> { 120, 300, 480 }, true));
    // The speed choices are plain seconds per round, and the free field is taken as written.
    bind(vim_keys::Speed,
        std::make_unique<ChoiceOrFreeControl>(
            optGeschwindigkeit, txtGeschwindigkeit, std::array<int32, 3> { 20, 30, 40 }, false));
    bindOptions(vim_keys::ImageTypes, { optGrafiken[0], optGrafiken[1], optGrafiken[2] });
    bind(vim_keys::Level, std::make_unique<LevelControl>(optLevel[0], optLevel[1], sldLevel));
}

void frmViMStart::optDauer_Click(int index)
{
    // Index 3 is the "Freely selectable:" option; any other choice disables the box and its unit.
    txtDauer->setEnabled(index == 3);
    lblMinuten->setEnabled(index == 3);
}

void frmViMStart::optGeschwindigkeit_Click(int index)
{
    txtGeschwindigkeit->setEnabled(index == 3);
    lblAufblendungen->setEnabled(index == 3);
}

void frmViMStart::optLevel_Click(int index)
{
    // The slider is usable only while "Select degree" is checked.
    sldLevel->setEnabled(index == 0);
}

void frmViMStart::setEnglishTexts()
{
    setWindowTitle(QStringLiteral("Visual Memory Test"));
    fraDauer->setTitle(QStringLiteral("Duration:"));
    // Both arrays follow the option order, with the free option last at index 3.
    const char* const durations[] = { "2 minutes", "5 minutes", "8 minutes", "Freely selectable:" };
    const char* const speeds[] = { "20 seconds", "30 seconds", "40 seconds", "Freely selectable:" };
    for (std::size_t i = 0; i < 4; ++i) {
        optDauer[i]->setText(QString::fromLatin1(durations[i]));
        optGeschwindigkeit[i]->setText(QString::fromLatin1(speeds[i]));
    }
    lblMinuten->setText(QStringLiteral("minutes"));
    fraGeschwindigkeit->setTitle(QStringLiteral("Time per round"));
    lblAufblendungen->setText(QStringLiteral("seconds"));
    fraDarstellung->setTitle(QStringLiteral("View"));
    optGrafiken[1]->setText(QStringLiteral("only symbols"));
    optGrafiken[2]->setText(QStringLiteral("only graphics"));
    optGrafiken[0]->setText(QStringLiteral("both symbols and\ngraphics"));
    fraSchwierigkeitsgrad->setTitle(QStringLiteral("Degree of difficulty"));
    lblErklaerung->setText(QStringLiteral("The bigger it is the rounds you have to reminisce are more."));
    optLevel[0]->setText(QStringLiteral("Select degree"));
    optLevel[1]->setText(QStringLiteral("Interrogation is done by\nrandom; more difficult"));
    cmdOK->setText(QStringLiteral("OK"));
    cmdPreSet->setText(QStringLiteral("Restore defaults"));
}

} // namespace cv
