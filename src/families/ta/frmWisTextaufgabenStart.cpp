/*
 * Builds the word-problem settings dialog from twip-placed labels, radio groups, eight topic
 * boxes, two select buttons and the instructor's duration field, and binds each control to a key
 * of the settings table so the base class loads, stores and checks them. The topic selection is
 * spread over several position keys; each TopicPosition adapter maps its position to the n-th
 * ticked box in box order. OK runs the table's input checks and the seminar duration check, except
 * in configuration view and client mode, before the base class takes over.
 */
#include "frmWisTextaufgabenStart.h"

#include "TaGenerator.h"
#include "TaSettings.h"
#include "modWisTextaufgaben.h"

#include "core/Helpers.h"
#include "core/ProgramState.h"
#include "families/common/NumberText.h"
#include "families/common/Twips.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace cv {

namespace {

// One position of the topic list over the eight topic boxes: the position holds the
// number of the box that is the position's ticked one, counted in ascending order, or -1.
class TopicPosition : public SettingControl {
public:
    // Keeps a reference to the dialog's box array, which therefore has to outlive this control;
    // every position shares the same eight boxes.
    TopicPosition(const std::array<QCheckBox*, 8>& boxes, int position)
        : m_boxes(boxes)
        , m_position(position)
    {
    }
    // Ticks the position's topic; no box is unticked.
    void show(const SettingSpec& setting, const SettingValues& values) override
    {
        // Because nothing is unticked, showing the positions in turn builds up the whole
        // selection; an out-of-range number ticks nothing.
        tick(values.number(setting.key));
    }
    void store(const SettingSpec& setting, SettingValues& values) const override
    {
        // Stores the box number of this position's ticked box, or -1 when fewer boxes are ticked
        // than the position needs.
        values.setNumber(setting.key, topicAt());
    }
    void takeField(const SettingSpec&, const QString& field) override
    {
        // A configuration replaces the whole selection: its first position clears it.
        if (m_position == 0)
            for (QCheckBox* box : m_boxes)
                box->setChecked(false);
        // A field that is not a number leaves the boxes as they are.
        if (const auto topic = ToInt16(field))
            tick(*topic);
    }
    // The input is always a number, -1 included, so the table's checks see a value for every
    // position.
    std::optional<QString> input() const override { return QString::number(topicAt()); }
    void lockForViewing() override
    {
        for (QCheckBox* box : m_boxes)
            box->setEnabled(false);
    }
    QWidget* widget() const override { return m_boxes[0]; }

private:
    void tick(int32 topic)
    {
        if (topic >= 0 && topic < int32(m_boxes.size()))
            m_boxes[std::size_t(topic)]->setChecked(true);
    }
    int topicAt() const
    {
        // Counts ticked boxes in ascending order: with boxes 2, 5 and 6 ticked, position 0 gives
        // 2, position 2 gives 6 and position 3 gives -1. The post-increment compares before the
        // box is counted.
        int seen = 0;
        for (int i = 0; i < int(m_boxes.size()); ++i)
            if (m_boxes[std::size_t(i)]->isChecked() && seen++ == m_position)
                return i;
        return -1;
    }

    const std::array<QCheckBox*, 8>& m_boxes;
    int m_position;
};

} // namespace

// The size is given in twips and divided by 15, giving 489 by 393.
frmWisTextaufgabenStart::frmWisTextaufgabenStart(modWisTextaufgaben& module)
    : SettingsDialogBase(module, QSize(7335 / 15, 5895 / 15))
    , m_ta(module)
{
    using namespace ta_keys;
    auto label = [](QWidget* parent, const QRect& place, bool bold = false) {
        auto* l = new QLabel(parent);
        l->setGeometry(place);
        l->setFont(dialogFont(bold));
        l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        return l;
    };
    // Each group gets its own container, so Qt's auto-exclusive radio buttons only exclude within
    // their group and the type and level choices stay independent.
    auto options = [this](const QRect& place, std::array<QRadioButton*, 3>& group, const QRect(&places)[3]) {
        auto* container = new QWidget(this);
        container->setGeometry(place);
        for (int i = 0; i < 3; ++i) {
            group[std::size_t(i)] = new QRadioButton(container);
            group[std::size_t(i)]->setGeometry(places[i]);
        }
    };

    lblTxtModus = label(this, TwipsRect(360, 360, 1575, 255), true);
    // The mode buttons get their own container for the same reason.
    auto* picContainerModus = new QWidget(this);
    picContainerModus->setGeometry(TwipsRect(600, 660, 6015, 375));
    optModus[0] = new QRadioButton(picContainerModus);
    optModus[0]->setGeometry(TwipsRect(120, 0, 1815, 255));
    optModus[1] = new QRadioButton(picContainerModus);
    optModus[1]->setGeometry(TwipsRect(2040, 0, 2655, 255));
    // Defaults before any settings are loaded: exam mode here, then calculation problems and easy
    // below.
    optModus[1]->setChecked(true);

    lblTxtThemengebiete = label(this, TwipsRect(360, 1200, 1575, 255), true);
    // Box numbers follow the topic order of setEnglishTexts; the places arrange them in three
    // columns, not in number order.
    const QRect topicPlaces[8] = { TwipsRect(2640, 1560, 2025, 255), TwipsRect(2640, 1920, 2025, 255),
        TwipsRect(720, 1560, 1935, 255), TwipsRect(720, 1920, 1935, 255), TwipsRect(4800, 2280, 1935, 255),
        TwipsRect(4800, 1560, 1935, 255), TwipsRect(4800, 1920, 1935, 255), TwipsRect(720, 2280, 1935, 255) };
    for (int i = 0; i < 8; ++i) {
        chkTyp[std::size_t(i)] = new QCheckBox(this);
        chkTyp[std::size_t(i)]->setGeometry(topicPlaces[i]);
    }
    cmdMarkierenAlle = new QPushButton(this);
    cmdMarkierenAlle->setGeometry(TwipsRect(720, 2760, 1695, 375));
    connect(cmdMarkierenAlle, &QPushButton::clicked, this, [this] { cmdMarkierenAlle_Click(); });
    cmdMarkierenKeine = new QPushButton(this);
    cmdMarkierenKeine->setGeometry(TwipsRect(2640, 2760, 1695, 375));
    connect(cmdMarkierenKeine, &QPushButton::clicked, this, [this] { cmdMarkierenKeine_Click(); });

    lblTxtAufgabentyp = label(this, TwipsRect(360, 3480, 2295, 255), true);
    const QRect typePlaces[3]
        = { TwipsRect(120, 0, 1905, 255), TwipsRect(2040, 0, 1575, 255), TwipsRect(3960, 0, 1935, 255) };
    options(TwipsRect(600, 3780, 6015, 375), optTyp, typePlaces);
    optTyp[0]->setChecked(true);
    lblTxtSchwierigkeitsgrad = label(this, TwipsRect(360, 4260, 2295, 255), true);
    const QRect levelPlaces[3]
        = { TwipsRect(120, 0, 1695, 255), TwipsRect(2040, 0, 1575, 255), TwipsRect(3960, 0, 1575, 255) };
    options(TwipsRect(600, 4560, 6015, 375), optLevel, levelPlaces);
    optLevel[0]->setChecked(true);

    cmdOK = new QPushButton(this);
    cmdOK->setGeometry(TwipsRect(5400, 5160, 1575, 375));
    cmdOK->setFont(dialogFont(true));
    cmdOK->setDefault(true);
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });

    picAC = new QWidget(this);
    picAC->setGeometry(TwipsRect(4680, 240, 2415, 1215));
    label(picAC, TwipsRect(120, 120, 2295, 255), true)->setText(QStringLiteral("Seminaroptionen:"));
    label(picAC, TwipsRect(120, 450, 1455, 255))->setText(QStringLiteral("Dauer:"));
    txtDauer = new QLineEdit(picAC);
    txtDauer->setGeometry(TwipsRect(750, 420, 375, 285));
    label(picAC, TwipsRect(1200, 450, 1455, 255))->setText(QStringLiteral("Minuten"));
    // The duration block shows only in server mode.
    picAC->setVisible(module.context().flags().ACServerMode);

    // The order in which loading sets the controls.
    bindOptions(Modus, { optModus[0], optModus[1] });
    // Positions are bound in ascending order, which puts position 0's field first, so its clearing
    // comes before the other positions' ticks.
    for (int i = 0; i < TopicPositions; ++i)
        bind(thema(i), std::make_unique<TopicPosition>(chkTyp, i));
    bindOptions(Typ, { optTyp[0], optTyp[1], optTyp[2] });
    bindOptions(Level, { optLevel[0], optLevel[1], optLevel[2] });
    bind(Dauer, std::make_unique<MinutesDurationControl>(txtDauer, picAC));
}

void frmWisTextaufgabenStart::setEnglishTexts()
{
    setWindowTitle(QStringLiteral("Algebraic Story Problems"));
    lblTxtModus->setText(QStringLiteral("Mode:"));
    optModus[0]->setText(QStringLiteral("training mode"));
    optModus[1]->setText(QStringLiteral("exam mode"));
    lblTxtThemengebiete->setText(QStringLiteral("Topics:"));
    const char* topics[8] = { "lowest common multiple", "highest common factor", "rule of three", "equations",
        "speed", "area", "volume", "percentage calculation" };
    for (int i = 0; i < 8; ++i)
        chkTyp[std::size_t(i)]->setText(QString::fromLatin1(topics[i]));
    cmdMarkierenAlle->setText(QStringLiteral("Select all"));
    cmdMarkierenKeine->setText(QStringLiteral("Select none"));
    lblTxtAufgabentyp->setText(QStringLiteral("Type of tasks:"));
    optTyp[0]->setText(QStringLiteral("calculation problems"));
    optTyp[1]->setText(QStringLiteral("story problems"));
    optTyp[2]->setText(QStringLiteral("both"));
    lblTxtSchwierigkeitsgrad->setText(QStringLiteral("degree of difficulty:"));
    optLevel[0]->setText(QStringLiteral("easy"));
    optLevel[1]->setText(QStringLiteral("normal"));
    optLevel[2]->setText(QStringLiteral("difficult"));
    cmdOK->setText(QStringLiteral("OK"));
}

void frmWisTextaufgabenStart::cmdMarkierenAlle_Click()
{
    for (QCheckBox* box : chkTyp)
        box->setChecked(true);
}

void frmWisTextaufgabenStart::cmdMarkierenKeine_Click()
{
    for (QCheckBox* box : chkTyp)
        box->setChecked(false);
}

void frmWisTextaufgabenStart::SetACConfig(const QStringList& configs, bool onlyViewConfig)
{
    SettingsDialogBase::SetACConfig(configs, onlyViewConfig);
    // In view-only mode the two select buttons are disabled as well, so the shown selection cannot
    // change.
    if (onlyViewConfig) {
        cmdMarkierenAlle->setEnabled(false);
        cmdMarkierenKeine->setEnabled(false);
    }
}

void frmWisTextaufgabenStart::cmdOK_Click()
{
    RunContext& context = m_ta.context();
    const RunFlags& flags = context.flags();
    // In configuration view and client mode the checks are skipped; otherwise a failed table check
    // shows its message, or a bad duration stops, and the dialog stays open.
    if (!flags.ACConfigViewMode && !flags.ACClientMode) {
        if (const auto problem = m_ta.settingsTable().checkInputs(inputs())) {
            context.showMessage(this, BoxIcon::Information, problem->message);
            return;
        }
        if (!takeSeminarDuration(ta_keys::Dauer, BoxIcon::Information))
            return;
    }
    SettingsDialogBase::cmdOK_Click();
}

} // namespace cv
