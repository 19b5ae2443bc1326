/*
 * Builds the settings dialog for the instrument coordination run with fixed pixel geometry:
 * bullets, labels gathered in m_labels in creation order, check boxes, a frame of nine level
 * options, three default value boxes, four sliders with low and high captions, and OK and restore
 * buttons. The base class binds each control to a mic_keys setting. setEnglishTexts later gives
 * the labels their texts by index, so the order of the label() calls in the constructor decides
 * which text each label gets. Checkbox handlers enable or disable the controls that depend on
 * them. runSeconds replaces the configured duration with the fixed all-levels length when AllModes
 * is set.
 */
#include "frmMICStart.h"

#include "MicModel.h"
#include "modMIC.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>

namespace cv {

frmMICStart::frmMICStart(modMIC& module)
    : SettingsDialogBase(module, QSize(305, 649))
{
    setObjectName(QStringLiteral("frmMICStart"));
    // Eight bullets mark where sections start; the two at x 160 head the right-hand slider column.
    for (const QPoint& at : { QPoint(16, 19), QPoint(16, 71), QPoint(16, 371), QPoint(16, 427), QPoint(16, 490),
             QPoint(16, 561), QPoint(160, 371), QPoint(160, 427) })
        addBullet(at.x(), at.y());
    // Each call appends to m_labels and so takes the next index in setEnglishTexts' list. Geometry
    // is set again after a possible reparent, so the coordinates are relative to the new parent,
    // for example the level frame.
    const auto label = [this](int l, int t, int w, int h, bool bold = false, QWidget* parent = nullptr) {
        QLabel* lbl = addLabel(l, t, w, h);
        if (parent)
            lbl->setParent(parent);
        lbl->setGeometry(l, t, w, h);
        lbl->setFont(dialogFont(bold));
        m_labels.append(lbl);
        return lbl;
    };
    const auto check = [this](int l, int t, int w, int h, bool bold = false) {
        auto* box = new QCheckBox(this);
        box->setGeometry(l, t, w, h);
        box->setFont(dialogFont(bold));
        return box;
    };
    // Every slider runs from 1 to MicRateMax with one tick per step, a page step of 5 and a
    // starting value of 5.
    const auto slider = [this](int l, int t) {
        auto* s = new QSlider(Qt::Horizontal, this);
        s->setGeometry(l, t, 105, 20);
        s->setRange(1, MicRateMax);
        s->setSingleStep(1);
        s->setPageStep(5);
        s->setTickPosition(QSlider::TicksBelow);
        s->setTickInterval(1);
        s->setValue(5);
        return s;
    };

    // This label is index 0 in m_labels; the trailing comments give the texts it receives from
    // setEnglishTexts.
    label(32, 16, 201, 17); // Duration:
    txtDauer = addBox(32, 32, 25, 19);
    label(64, 35, 57, 17); // minute(s)
    chkUnbegrenzt = check(128, 35, 153, 17);
    label(32, 68, 201, 17, true); // Levels:
    chkGesamt = check(76, 67, 225, 17, true);
    auto* frame = new QFrame(this);
    frame->setGeometry(32, 80, 249, 233);
    // Three groups of three options, each group under one lblModus heading (at 16, 88 and 160):
    // tops 32–64, 104–136 and 176–208.
    const int optionTops[9] = { 32, 48, 64, 104, 120, 136, 176, 192, 208 };
    const int optionWidths[9] = { 233, 217, 225, 225, 217, 233, 225, 225, 233 };
    lblModus[0] = label(8, 16, 233, 17, true, frame);
    lblModus[1] = label(8, 88, 233, 17, true, frame);
    lblModus[2] = label(8, 160, 237, 17, true, frame);
    for (int i = 0; i < 9; ++i) {
        auto* option = new QRadioButton(frame);
        option->setGeometry(8, optionTops[i], optionWidths[i], 17);
        option->setFont(dialogFont());
        optModus[std::size_t(i)] = option;
    }
    // The first option is checked as a starting value; bindOptions below ties Mode to these nine
    // options in this order.
    optModus[0]->setChecked(true);
    label(32, 316, 249, 17); // Default values
    label(32, 336, 33, 17);
    txtKurs = addBox(62, 333, 28, 19);
    label(90, 336, 9, 17);
    label(104, 336, 33, 17);
    txtHoehe = addBox(136, 333, 43, 19);
    label(182, 336, 25, 17);
    label(204, 336, 33, 17);
    txtFahrt = addBox(235, 333, 28, 19);
    label(264, 336, 25, 17);
    chkTurbulenzen = check(32, 368, 97, 17);
    sldTurbulenzen = slider(32, 382);
    label(176, 368, 121, 17); // Max. turn/climb rate:
    sldMaxRate = slider(176, 382);
    label(32, 424, 121, 17); // Joystick inertia:
    sldTraegheit = slider(32, 438);
    label(176, 424, 121, 17); // Speed of green dots:
    sldPunkt = slider(176, 438);
    // Under each slider a "low" label sits at its left edge and a right-aligned "high" label ends
    // at its right edge, x + 105 − 49 = x + 56. These are m_labels 16 to 23.
    for (QSlider* s : { sldTurbulenzen, sldMaxRate, sldTraegheit, sldPunkt }) {
        label(s->x(), s->y() + 20, 49, 17);
        QLabel* high = label(s->x() + s->width() - 49, s->y() + 20, 49, 17);
        high->setAlignment(Qt::AlignRight | Qt::AlignTop);
    }
    chkAutoParameters = check(32, 488, 257, 17);
    // Index 24 in m_labels, so it receives the last entry of setEnglishTexts' list; word wrap lets
    // that sentence span the 57 px.
    QLabel* more = label(51, 503, 241, 57);
    more->setWordWrap(true);
    chkAkustik = check(32, 560, 121, 17);

    cmdOK = new QPushButton(this);
    cmdOK->setGeometry(16, 608, 81, 25);
    cmdOK->setFont(dialogFont(true));
    cmdOK->setAutoDefault(false);
    cmdPreSet = new QPushButton(this);
    cmdPreSet->setGeometry(104, 608, 185, 25);
    cmdPreSet->setFont(dialogFont());
    cmdPreSet->setAutoDefault(false);
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    connect(cmdPreSet, &QPushButton::clicked, this, [this] { cmdPreSet_Click(); });
    connect(chkGesamt, &QCheckBox::toggled, this, &frmMICStart::chkGesamt_Click);
    connect(chkUnbegrenzt, &QCheckBox::toggled, this, &frmMICStart::chkUnbegrenzt_Click);
    connect(chkTurbulenzen, &QCheckBox::toggled, this, &frmMICStart::chkTurbulenzen_Click);

    // setTabOrder is called pairwise along this list, which puts chkAutoParameters last, after the
    // buttons, even though it sits above them.
    QWidget* order[] = { txtDauer, chkUnbegrenzt, chkGesamt, optModus[0], optModus[1], optModus[2], optModus[3],
        optModus[4], optModus[5], optModus[6], optModus[7], optModus[8], txtKurs, txtHoehe, txtFahrt, chkTurbulenzen,
        sldTurbulenzen, sldMaxRate, sldTraegheit, sldPunkt, chkAkustik, cmdOK, cmdPreSet, chkAutoParameters };
    for (std::size_t i = 0; i + 1 < std::size(order); ++i)
        setTabOrder(order[i], order[i + 1]);

    // Binds each control to its setting key; the nine options map to Mode in the order listed.
    bindBox(mic_keys::Duration, txtDauer);
    bindCheck(mic_keys::UnlimitedTime, chkUnbegrenzt);
    bindCheck(mic_keys::AllModes, chkGesamt);
    bindOptions(mic_keys::Mode, { optModus[0], optModus[1], optModus[2], optModus[3], optModus[4], optModus[5],
                                    optModus[6], optModus[7], optModus[8] });
    bindBox(mic_keys::Direction, txtKurs);
    bindBox(mic_keys::Altitude, txtHoehe);
    bindBox(mic_keys::Knots, txtFahrt);
    bindCheck(mic_keys::Turbulences, chkTurbulenzen);
    bindSlider(mic_keys::TurbulencesRate, sldTurbulenzen);
    bindSlider(mic_keys::ClimbRate, sldMaxRate);
    bindSlider(mic_keys::LazinessRate, sldTraegheit);
    bindSlider(mic_keys::GreenDotsRate, sldPunkt);
    bindCheck(mic_keys::Acoustics, chkAkustik);
    bindCheck(mic_keys::AutoParameters, chkAutoParameters);
}

// In view-only mode the restore-defaults button is also disabled, after the base has applied the
// configuration.
void frmMICStart::SetACConfig(const QStringList& configs, bool onlyViewConfig)
{
    SettingsDialogBase::SetACConfig(configs, onlyViewConfig);
    if (onlyViewConfig)
        cmdPreSet->setEnabled(false);
}

void frmMICStart::chkUnbegrenzt_Click()
{
    txtDauer->setEnabled(!chkUnbegrenzt->isChecked());
}

void frmMICStart::chkTurbulenzen_Click()
{
    sldTurbulenzen->setEnabled(chkTurbulenzen->isChecked());
}

// Unchecking unlimited time fires chkUnbegrenzt_Click, which enables txtDauer; the loop below then
// disables it again, so the order matters. Joystick inertia always stays adjustable. All four
// sliders are reset to 5 only when the box is checked, and unchecking it keeps their values.
void frmMICStart::chkGesamt_Click()
{
    const bool all = chkGesamt->isChecked();
    for (QRadioButton* option : optModus)
        option->setEnabled(!all);
    for (QLabel* heading : lblModus) {
        QPalette palette = heading->palette();
        palette.setColor(QPalette::WindowText, all ? QColor(128, 128, 128) : QColor(0, 0, 0));
        heading->setPalette(palette);
    }
    if (all)
        chkUnbegrenzt->setChecked(false);
    for (QWidget* control : std::initializer_list<QWidget*> { chkTurbulenzen, sldTurbulenzen, chkAkustik,
             chkUnbegrenzt, txtDauer, sldMaxRate, sldPunkt })
        control->setEnabled(!all);
    sldTraegheit->setEnabled(true);
    if (all) {
        for (QSlider* s : { sldTurbulenzen, sldMaxRate, sldTraegheit, sldPunkt })
            s->setValue(5);
    }
}

// const_cast is needed because module() is called from a const method. When AllModes is set, the
// fixed all-levels length wins over the base's duration.
int frmMICStart::runSeconds() const
{
    const SettingValues& values = const_cast<frmMICStart*>(this)->module().settings();
    if (values.flag(mic_keys::AllModes))
        return MicAllLevelsSeconds;
    return SettingsDialogBase::runSeconds();
}

// Texts go to m_labels by index, up to the shorter of the two lists, so any extra labels keep
// their current text.
void frmMICStart::setEnglishTexts()
{
    setWindowTitle(QStringLiteral("Monitoring and Instrument Coordination Test"));
    const char* texts[] = { "Duration:", "minute(s)", "Levels:", "Keep heading and altitude:",
        "Follow heading and altitude:", "Additionally airspeed indicator (const.):",
        "Default values (keep empty if random)", "Head.:", "\u00b0", "Altit.:", "ft", "Speed:", "kn",
        "Max. turn/climb rate:", "Joystick inertia:", "Speed of green dots:", "low", "high", "low", "high", "low",
        "high", "low", "high", "by random. Advantageously you don't familiarize too much to the quirks of this software." };
    for (int i = 0; i < m_labels.size() && i < int(std::size(texts)); ++i)
        m_labels[i]->setText(QString::fromUtf8(texts[i]));
    chkUnbegrenzt->setText(QStringLiteral("unlimited time"));
    chkGesamt->setText(QStringLiteral("do all levels in one stretch"));
    const char* options[9] = { "only keep constant heading", "only keep constant altitude",
        "keep constant heading and altitude", "only follow change of heading", "only follow change of altitude",
        "follow change of heading and altitude", "constant heading, change of altitude",
        "change of heading, constant altitude", "change of heading, change of altitude" };
    // The option texts follow the same order as the Mode binding.
    for (int i = 0; i < 9; ++i)
        optModus[std::size_t(i)]->setText(QString::fromLatin1(options[i]));
    chkTurbulenzen->setText(QStringLiteral("Turbulences:"));
    chkAutoParameters->setText(QStringLiteral("Determine upper parameters at every round"));
    chkAkustik->setText(QStringLiteral("Acoustic tasks"));
    cmdOK->setText(QStringLiteral("OK"));
    cmdPreSet->setText(QStringLiteral("Restore defaults"));
}

} // namespace cv
