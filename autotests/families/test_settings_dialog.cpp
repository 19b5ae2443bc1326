// The settings dialog's frame for the coming families, on probe families of the frame
// alone: one list of bindings with text boxes, check boxes (greyed included), option
// groups and buttons, sliders and scroll bars; the controls' own rules run as loading,
// "Restore defaults" and a received configuration change them.
#include "FamilyCasePrinters.h"
#include "RoadFixture.h"

#include "families/common/SettingsDialogBase.h"
#include "families/common/NumberText.h"
#include "families/common/TestModuleBase.h"
#include "families/ta/frmWisTextaufgabenStart.h"
#include "families/vim/frmViMStart.h"
#include "families/zr/frmWisGetriebeStart.h"

#include "platform/IniFile.h"
#include "registry/TestTable.h"
#include "seminar/ConfigValidation.h"
#include "seminar/TestRun.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSlider>
#include <QTest>

#include <array>

namespace cv::test {

namespace {

SettingSpec entry(const char* key, SettingType type, const char* defaultValue, int field)
{
    SettingSpec s;
    s.key = QString::fromLatin1(key);
    s.type = type;
    s.defaultValue = QString::fromLatin1(defaultValue);
    s.configField = field;
    return s;
}

SettingSpec duration(const char* key, const char* defaultValue)
{
    SettingSpec s = StandardDurationSetting(QString::fromLatin1(key));
    s.defaultValue = QString::fromLatin1(defaultValue);
    return s;
}

// A family of the frame alone, without run or result window.
class ProbeModule : public TestModuleBase {
public:
    ProbeModule(int16 id, const SettingsTable& table, std::function<SettingsDialogBase*(ProbeModule&)> dialog)
        : TestModuleBase(id, table.probeKey(), table)
        , m_dialog(std::move(dialog))
    {
    }

protected:
    SettingsDialogBase* createStartForm() override { return m_dialog(*this); }
    RunWindowBase* createRunWindow() override { return nullptr; }
    ResultWindowBase* createResultWindow() override { return nullptr; }

private:
    std::function<SettingsDialogBase*(ProbeModule&)> m_dialog;
};

// --- optical perception: a scroll bar for a real, option buttons each for a flag, the
// critical-feature rule over three check boxes, a trailing optional field.
const SettingsTable& owtTable()
{
    static const SettingsTable table = [] {
        SettingSpec trailing = entry("OWTTwoTargetInstrumentsNotSame", SettingType::Flag, "0", 13);
        trailing.optionalField = true;
        return SettingsTable(QStringLiteral("OWT"),
            { duration("OWTDuration", "240"), entry("OWTShowDuration", SettingType::Real, "5", 1),
                entry("OWTShapeRounded", SettingType::Flag, "0", 2),
                entry("OWTShapeCornered", SettingType::Flag, "0", 3),
                entry("OWTShapeBoth", SettingType::Flag, "1", 4), entry("OWTOnlyShape", SettingType::Flag, "0", 5),
                entry("OWTOnlyColor", SettingType::Flag, "0", 6),
                entry("OWTShapeAndColor", SettingType::Flag, "1", 12),
                entry("OWTFreezeZero", SettingType::Flag, "1", 11), trailing });
    }();
    return table;
}

class OwtDialog : public SettingsDialogBase {
public:
    explicit OwtDialog(TestModuleBase& module)
        : SettingsDialogBase(module, QSize(257, 600))
    {
        txtDauer = addBox(32, 24);
        scrAnzeigen = new QScrollBar(Qt::Horizontal, this);
        scrAnzeigen->setRange(0, 10);
        scrAnzeigen->setValue(5);
        for (std::size_t i = 0; i < 3; ++i) {
            optForm[i] = new QRadioButton(this);
            optForm[i]->setEnabled(false);
        }
        optForm[2]->setChecked(true);
        auto box = [this](const char* name, bool ticked) {
            auto* b = new QCheckBox(this);
            b->setObjectName(QString::fromLatin1(name));
            b->setChecked(ticked);
            connect(b, &QCheckBox::stateChanged, this, [this, b] { changes << b->objectName(); });
            return b;
        };
        chkNurForm = box("chkNurForm", false);
        chkNurFarbe = box("chkNurFarbe", false);
        chkFormUndFarbe = box("chkFormUndFarbe", true);
        chkNullpunkt = box("chkNullpunkt", true);
        chkTwo = box("chkOWTTwoTargetInstrumentsNotSame", false);
        connect(chkNurForm, &QCheckBox::stateChanged, this, [this] { critical(chkNurForm, chkNurFarbe, chkFormUndFarbe); });
        connect(chkNurFarbe, &QCheckBox::stateChanged, this, [this] { critical(chkNurFarbe, chkNurForm, chkFormUndFarbe); });
        connect(chkFormUndFarbe, &QCheckBox::stateChanged, this,
            [this] { critical(chkFormUndFarbe, chkNurFarbe, chkNurForm); });
        cmdOK = new QPushButton(this);
        cmdPreSet = new QPushButton(this);
        connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
        connect(cmdPreSet, &QPushButton::clicked, this, [this] { cmdPreSet_Click(); });

        bindBox(QStringLiteral("OWTDuration"), txtDauer);
        bindSlider(QStringLiteral("OWTShowDuration"), scrAnzeigen);
        bindOption(QStringLiteral("OWTShapeRounded"), optForm[0]);
        bindOption(QStringLiteral("OWTShapeCornered"), optForm[1]);
        bindOption(QStringLiteral("OWTShapeBoth"), optForm[2]);
        bindCheck(QStringLiteral("OWTOnlyShape"), chkNurForm);
        bindCheck(QStringLiteral("OWTOnlyColor"), chkNurFarbe);
        bindCheck(QStringLiteral("OWTShapeAndColor"), chkFormUndFarbe);
        bindCheck(QStringLiteral("OWTFreezeZero"), chkNullpunkt);
        bindCheck(QStringLiteral("OWTTwoTargetInstrumentsNotSame"), chkTwo);
    }

    // At most one of the three ticked; a ticked one locks the shape on "both".
    void critical(QCheckBox* x, QCheckBox* y, QCheckBox* z)
    {
        const Qt::CheckState value = x->checkState();
        y->setCheckState(Qt::Unchecked);
        z->setCheckState(Qt::Unchecked);
        x->setCheckState(value);
        if (value == Qt::Checked) {
            optForm[2]->setChecked(true);
            for (QRadioButton* o : optForm)
                o->setEnabled(false);
        } else if (value == Qt::Unchecked) {
            for (QRadioButton* o : optForm)
                o->setEnabled(true);
        } else {
            x->setCheckState(Qt::Unchecked);
        }
    }
    bool shapesLocked() const { return !optForm[0]->isEnabled() && !optForm[1]->isEnabled() && !optForm[2]->isEnabled(); }
    QString ticked() const
    {
        QStringList names;
        for (QCheckBox* b : { chkNurForm, chkNurFarbe, chkFormUndFarbe })
            if (b->checkState() != Qt::Unchecked)
                names << b->objectName();
        return names.join(QLatin1Char(','));
    }

    QLineEdit* txtDauer;
    QScrollBar* scrAnzeigen;
    std::array<QRadioButton*, 3> optForm {};
    QCheckBox* chkNurForm;
    QCheckBox* chkNurFarbe;
    QCheckBox* chkFormUndFarbe;
    QCheckBox* chkNullpunkt;
    QCheckBox* chkTwo;
    QStringList changes; // every change of a check box, nested ones included

protected:
    void setEnglishTexts() override { }
};

// --- instrument coordination: a rule on a check box, an option group for a number,
// digits-only free text, a slider.
const SettingsTable& micTable()
{
    static const SettingsTable table = [] {
        SettingSpec heading = entry("MICDirection", SettingType::Text, "", 3);
        heading.digitsOnly = true;
        SettingSpec mode = entry("MICMode", SettingType::Number, "0", 2);
        mode.max = 8;
        SettingSpec rate = entry("MICTurbulencesRate", SettingType::Number, "5", 5);
        rate.min = 1;
        rate.max = 10;
        return SettingsTable(QStringLiteral("MIC"),
            { duration("MICDuration", "180"), entry("MICUnlimitedTime", SettingType::Flag, "0", 1),
                mode, heading, entry("MICTurbulences", SettingType::Flag, "1", 4), rate });
    }();
    return table;
}

class MicDialog : public SettingsDialogBase {
public:
    explicit MicDialog(TestModuleBase& module)
        : SettingsDialogBase(module, QSize(305, 400))
    {
        txtDauer = addBox(32, 32);
        chkUnbegrenzt = new QCheckBox(this);
        chkUnbegrenzt->setGeometry(128, 35, 153, 17);
        for (std::size_t i = 0; i < optModus.size(); ++i) {
            optModus[i] = new QRadioButton(this);
            optModus[i]->setGeometry(40, 100 + 16 * int(i), 225, 17);
        }
        txtKurs = addBox(62, 180, 28, 19);
        chkTurbulenzen = new QCheckBox(this);
        chkTurbulenzen->setGeometry(32, 220, 97, 17);
        chkTurbulenzen->setChecked(true);
        sldTurbulenzen = new QSlider(Qt::Horizontal, this);
        sldTurbulenzen->setGeometry(32, 240, 105, 20);
        sldTurbulenzen->setRange(1, 10);
        sldTurbulenzen->setPageStep(5);
        sldTurbulenzen->setValue(5);
        connect(chkUnbegrenzt, &QCheckBox::stateChanged, this,
            [this] { txtDauer->setEnabled(chkUnbegrenzt->checkState() != Qt::Checked); });
        connect(chkTurbulenzen, &QCheckBox::stateChanged, this,
            [this] { sldTurbulenzen->setEnabled(chkTurbulenzen->checkState() == Qt::Checked); });
        cmdOK = new QPushButton(this);
        cmdOK->setGeometry(16, 360, 81, 25);
        cmdPreSet = new QPushButton(this);
        cmdPreSet->setGeometry(104, 360, 185, 25);
        connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
        connect(cmdPreSet, &QPushButton::clicked, this, [this] { cmdPreSet_Click(); });

        bindBox(QStringLiteral("MICDuration"), txtDauer);
        bindCheck(QStringLiteral("MICUnlimitedTime"), chkUnbegrenzt);
        bindOptions(QStringLiteral("MICMode"), { optModus[0], optModus[1], optModus[2] });
        bindBox(QStringLiteral("MICDirection"), txtKurs);
        bindCheck(QStringLiteral("MICTurbulences"), chkTurbulenzen);
        bindSlider(QStringLiteral("MICTurbulencesRate"), sldTurbulenzen);
    }

    QLineEdit* txtDauer;
    QCheckBox* chkUnbegrenzt;
    std::array<QRadioButton*, 3> optModus {};
    QLineEdit* txtKurs;
    QCheckBox* chkTurbulenzen;
    QSlider* sldTurbulenzen;

protected:
    void setEnglishTexts() override { }
};

} // namespace

class SettingsDialogFrame : public RoadFixture {
protected:
    SettingsDialogFrame()
        : RoadFixture(7)
    {
    }
    void closeFamilies() override { }
    void TearDown() override
    {
        familyTable().unregisterFamily(test_ids::OWT);
        familyTable().unregisterFamily(test_ids::MIC);
        RoadFixture::TearDown();
    }

    ProbeModule owt { test_ids::OWT, owtTable(), [](ProbeModule& m) { return new OwtDialog(m); } };
    ProbeModule mic { test_ids::MIC, micTable(), [](ProbeModule& m) { return new MicDialog(m); } };

    template <class Dialog>
    Dialog* open(ProbeModule& module)
    {
        module.registerWith(familyTable(), configValidators(), context);
        auto* dialog = static_cast<Dialog*>(module.GetStartForm());
        dialog->show();
        return dialog;
    }
    void close(QWidget* dialog)
    {
        dialog->close();
        flushDeletes();
    }
};

TEST_F(SettingsDialogFrame, TakesAConfigurationInFieldOrderThroughTheRulesForTheOpticalPerceptionSettings)
{
    program().flags.ACServerMode = true;
    struct Case {
        const char* name;
        const char* config;
        const char* ticked; // of the three critical-feature boxes
        bool shapesLocked;
        int shape; // the selected shape option
        bool trailing; // the successive-values box
    } const cases[] = {
        // Field 5 ticks "only shape", whose rule clears field 12's box before field 12
        // comes; the trailing field is missing and leaves its box.
        { "worked case", "240;5;0;0;1;1;0;0;0;0;3;1;0", "chkNurForm", true, 2, false },
        // Field 12 comes last: its box wins.
        { "field 12 last", "240;5;0;0;1;1;0;0;0;0;3;0;1;1", "chkFormUndFarbe", true, 2, true },
        // A greyed box ends cleared; the shape options are free again and show field 2.
        { "greyed", "240;5;1;0;0;0;2;0;0;0;3;1;0;1", "", false, 0, true },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* dialog = open<OwtDialog>(owt);
        ASSERT_EQ(dialog->ticked(), QStringLiteral("chkFormUndFarbe")) << "the defaults";
        dialog->changes.clear();
        dialog->SetACConfig(QString::fromLatin1(c.config).split(QLatin1Char(';')));
        EXPECT_EQ(dialog->ticked(), QString::fromLatin1(c.ticked));
        EXPECT_EQ(dialog->shapesLocked(), c.shapesLocked);
        EXPECT_TRUE(dialog->optForm[std::size_t(c.shape)]->isChecked());
        EXPECT_EQ(dialog->chkTwo->isChecked(), c.trailing);
        close(dialog);
    }

    // The order shows in the changes: field 11's box before field 12's last change.
    auto* dialog = open<OwtDialog>(owt);
    dialog->changes.clear();
    dialog->SetACConfig(SplitACConfig(QStringLiteral("240;5;0;0;1;1;0;0;0;0;3;0;1;0;")));
    EXPECT_EQ(dialog->changes.first(), QStringLiteral("chkNurForm"));
    EXPECT_LT(dialog->changes.indexOf(QStringLiteral("chkNullpunkt")),
        dialog->changes.lastIndexOf(QStringLiteral("chkFormUndFarbe")));

    // OK stores what the controls show: a greyed box as 0, the display time as its
    // position, the trailing field always written.
    dialog->SetACConfig(SplitACConfig(QStringLiteral("300;7;0;0;1;0;2;0;0;0;3;1;0;1;")));
    QTest::mouseClick(dialog->cmdOK, Qt::LeftButton);
    EXPECT_EQ(configs, QStringList { QStringLiteral("300;7;0;0;1;0;0;;;;;1;0;1;") });
    flushDeletes();

    // View only: every control locked after the rules have run.
    dialog = open<OwtDialog>(owt);
    dialog->SetACConfig(SplitACConfig(QStringLiteral("240;12;0;0;1;0;0;0;0;0;3;1;0;")), true);
    EXPECT_EQ(dialog->scrAnzeigen->value(), 5) << "a position outside the bar is refused";
    EXPECT_FALSE(dialog->scrAnzeigen->isEnabled());
    EXPECT_TRUE(dialog->shapesLocked());
    EXPECT_EQ(dialog->ticked(), QString()) << "field 12 cleared the last ticked box";
    EXPECT_FALSE(dialog->chkFormUndFarbe->isEnabled());
    EXPECT_TRUE(dialog->txtDauer->isReadOnly());
}

TEST_F(SettingsDialogFrame, LoadsRestoresAndStoresSlidersOptionsAndFreeTextForTheInstrumentCoordinationSettings)
{
    IniFile ini(program().paths.SettingsFile);
    const QString section = QStringLiteral("MIC");
    ini.write(section, QStringLiteral("MICDuration"), QStringLiteral("300"));
    ini.write(section, QStringLiteral("MICUnlimitedTime"), QStringLiteral("1"));
    ini.write(section, QStringLiteral("MICMode"), QStringLiteral("2"));
    ini.write(section, QStringLiteral("MICDirection"), QStringLiteral("90"));
    ini.write(section, QStringLiteral("MICTurbulences"), QStringLiteral("0"));
    ini.write(section, QStringLiteral("MICTurbulencesRate"), QStringLiteral("8"));
    program().flags.ACServerMode = true;

    // Loading sets the controls in binding order and their rules run.
    auto* dialog = open<MicDialog>(mic);
    EXPECT_EQ(dialog->txtDauer->text(), QStringLiteral("5"));
    EXPECT_FALSE(dialog->txtDauer->isEnabled());
    EXPECT_TRUE(dialog->optModus[2]->isChecked());
    EXPECT_EQ(dialog->txtKurs->text(), QStringLiteral("90"));
    EXPECT_EQ(dialog->sldTurbulenzen->value(), 8);
    EXPECT_FALSE(dialog->sldTurbulenzen->isEnabled());

    QTest::mouseClick(dialog->cmdPreSet, Qt::LeftButton);
    EXPECT_EQ(dialog->txtDauer->text(), QStringLiteral("3"));
    EXPECT_TRUE(dialog->txtDauer->isEnabled());
    EXPECT_TRUE(dialog->optModus[0]->isChecked());
    EXPECT_EQ(dialog->txtKurs->text(), QString()) << "random";
    EXPECT_EQ(dialog->sldTurbulenzen->value(), 5);
    EXPECT_TRUE(dialog->sldTurbulenzen->isEnabled());

    // The user's changes: digits only in the heading box, the slider by its keys, an
    // option by its click.
    QTest::keyClicks(dialog->txtKurs, QStringLiteral("12a"));
    EXPECT_EQ(messages, QStringList { SettingsDialogBase::onlyNumbersMessage() });
    EXPECT_EQ(dialog->txtKurs->text(), QString());
    QTest::keyClicks(dialog->txtKurs, QStringLiteral("45"));
    QTest::keyClick(dialog->sldTurbulenzen, Qt::Key_Right);
    QTest::mouseClick(dialog->optModus[1], Qt::LeftButton, {}, QPoint(6, 8)); // on its circle
    QTest::mouseClick(dialog->cmdOK, Qt::LeftButton);
    EXPECT_EQ(configs, QStringList { QStringLiteral("180;0;1;45;1;6;") });
    EXPECT_EQ(ini.read(section, QStringLiteral("MICDuration")), QStringLiteral("300")) << "the instructor saves nothing";
    flushDeletes();

    dialog = open<MicDialog>(mic);
    dialog->SetACConfig(SplitACConfig(QStringLiteral("600;0;7;;0;11;")), true);
    EXPECT_TRUE(dialog->optModus[2]->isChecked()) << "no option 7: the loaded one stays";
    EXPECT_EQ(dialog->txtKurs->text(), QString());
    EXPECT_EQ(dialog->sldTurbulenzen->value(), 8) << "11 is beyond the slider";
    EXPECT_FALSE(dialog->optModus[0]->isEnabled());
    EXPECT_FALSE(dialog->sldTurbulenzen->isEnabled());
    EXPECT_TRUE(dialog->txtKurs->isReadOnly());
}

// The two knowledge tests' instructor dialogs take the seminar duration by one declared
// rule: minutes typed into the real box, decimals with either separator, rounded to whole
// minutes (a half to the even one), 1 to 546; seconds a configuration gave that the user
// leaves alone stay as they are.
struct KnowledgeDuration {
    const char* name;
    int16 id;
    const char* config; // valid; its duration is 60 s
    int durationField;
    QLineEdit* (*box)(QWidget* dialog);
};

class KnowledgeDurationDialog : public RoadFixture, public ::testing::WithParamInterface<KnowledgeDuration> {
protected:
    KnowledgeDurationDialog()
        : RoadFixture(8)
    {
    }
    void closeFamilies() override { }

    // The instructor's dialog with the configuration whose duration field is `seconds`,
    // `typed` into its duration box (none: left alone), then OK: the message shown, or
    // the seconds handed back.
    QString instructorOK(int seconds, const char* typed)
    {
        QStringList fields = SplitACConfig(QString::fromLatin1(GetParam().config));
        fields[GetParam().durationField] = QString::number(seconds);
        program().flags.ACServerMode = true;
        TestSettingsDialog* dialog = familyTable().GetStartForm(GetParam().id);
        if (!dialog)
            return QStringLiteral("no dialog");
        dialog->SetACConfig(fields);
        QWidget* window = dialog->window();
        window->show();
        QLineEdit* box = GetParam().box(window);
        if (typed) {
            box->selectAll();
            QTest::keyClick(box, Qt::Key_Delete);
            QTest::keyClicks(box, QString::fromLatin1(typed));
        }
        messages.clear();
        configs.clear();
        QTest::mouseClick(static_cast<SettingsDialogBase*>(window)->cmdOK, Qt::LeftButton);
        QString result = messages.join(QLatin1Char('|'));
        if (configs.size() == 1)
            result = SplitACConfig(configs.first()).value(GetParam().durationField);
        deleteFamilyWindows();
        return result;
    }
};

TEST_P(KnowledgeDurationDialog, InstructorTypesTheDurationInMinutes)
{
    const QString onlyNumbers = QStringLiteral("There are only numbers allowed for input.");
    const QString tooShort = QStringLiteral("The test must take at least 1 minute.");
    const struct {
        const char* typed;
        QString result; // the message, or the seconds handed back
    } cases[] = {
        { "abc", onlyNumbers },
        { "", onlyNumbers },
        { "0", tooShort },
        { "0.4", tooShort },
        { "0,6", QStringLiteral("60") },
        { "1.5", QStringLiteral("120") },
        { "2.5", QStringLiteral("120") },
        { "546", QStringLiteral("32760") },
        { "547", QStringLiteral("The test must take at most 546 minutes.") },
        // Too large for the 16-bit box value, as in every other minutes box.
        { "40000", tooShort },
    };
    for (const auto& c : cases)
        EXPECT_EQ(instructorOK(300, c.typed), c.result) << c.typed;

    // Seconds left alone are handed back as they are, once they pass as whole minutes.
    EXPECT_EQ(instructorOK(90, nullptr), QStringLiteral("90"));
    EXPECT_EQ(instructorOK(31, nullptr), QStringLiteral("31"));
    EXPECT_EQ(instructorOK(29, nullptr), tooShort);
    EXPECT_EQ(instructorOK(150, "1.5"), QStringLiteral("120")) << "typed minutes are whole minutes";
}

INSTANTIATE_TEST_SUITE_P(BothKnowledgeTests, KnowledgeDurationDialog,
    ::testing::Values(
        KnowledgeDuration { "GearTrains", test_ids::WisGetriebe, "0;1;1;1;1;1;0;0;0;0;0;0;0;0;0;0;0;0;60;", 18,
            [](QWidget* d) { return static_cast<frmWisGetriebeStart*>(d)->txtDauer; } },
        KnowledgeDuration { "WordProblems", test_ids::WisTextaufgaben,
            "0;1;1;60;2;5;-1;-1;-1;-1;-1;-1;-1;-1;-1;-1;-1;-1;-1;-1;-1;-1;-1;-1;", 3,
            [](QWidget* d) { return static_cast<frmWisTextaufgabenStart*>(d)->txtDauer; } }),
    [](const ::testing::TestParamInfo<KnowledgeDuration>& info) { return std::string(info.param.name); });

// A duration stored in seconds shows in its family's dialog as those seconds / 60, a
// fraction where they are no whole minutes, and runs exactly those seconds while the box
// is left as it was filled; typed over, the box is read as typed and its checks apply.
struct StoredDuration {
    const char* name;
    int16 id;
    int seconds; // in the settings file
    const char* shown; // the box's text, written here with a decimal point
    int levels; // the run lasts the duration once per level
    QString typedOverMessage; // a digit typed after the shown fraction
};

void PrintTo(const StoredDuration& duration, std::ostream* os)
{
    *os << duration.name << ", " << duration.seconds << " s";
}

class DurationBox : public RoadFixture, public ::testing::WithParamInterface<StoredDuration> {
protected:
    DurationBox()
        : RoadFixture(31)
    {
    }
    void closeFamilies() override
    {
        for (TestModuleBase* module : registeredFamilies())
            module->CloseTest();
    }

    TestModuleBase& family() const { return *static_cast<TestModuleBase*>(familyTable().family(GetParam().id)); }

    // The family's settings in the file: its defaults with the duration of the case.
    void storeDuration(int seconds)
    {
        SettingValues values(family().settingsTable());
        family().settingsTable().applyDefaults(values);
        values.setNumber(family().durationKey(), seconds);
        IniFile ini(program().paths.SettingsFile);
        ASSERT_TRUE(family().settingsTable().save(ini, values));
    }

    // The start button's road: the dialog opens; its duration box.
    QLineEdit* openDialog()
    {
        program().SelectedTest = GetParam().id;
        testRunner().StartTest(GetParam().id);
        SettingsDialogBase* dialog = family().startForm();
        if (!dialog || !dialog->isVisible())
            return nullptr;
        if (auto* vim = qobject_cast<frmViMStart*>(dialog))
            return vim->txtDauer;
        return dialog->box(family().durationKey());
    }
    void clickOK() { QTest::mouseClick(family().startForm()->cmdOK, Qt::LeftButton); }
    QString readSetting(const QString& key) const
    {
        return IniFile(program().paths.SettingsFile).read(family().settingsTable().section(), key);
    }

    // The run the OK started ends after `seconds` on its clock, not before.
    void expectRunLasts(int seconds)
    {
        QPointer<RunWindowBase> window = family().runWindow();
        ASSERT_TRUE(window) << messages.join(QLatin1Char('|')).toStdString();
        timers->advance(CountdownMs + qint64(seconds) * 1000 - 500);
        EXPECT_TRUE(window && !window->runEnded()) << "ended before " << seconds << " s";
        timers->advance(2000);
        EXPECT_TRUE(!window || window->runEnded()) << "still running after " << seconds << " s";
        family().CloseTest();
        deleteFamilyWindows();
    }

    static QString userDecimals(const char* text)
    {
        QString shown = QString::fromLatin1(text);
        if (StandardNumberText(1.5).contains(QLatin1Char(',')))
            shown.replace(QLatin1Char('.'), QLatin1Char(','));
        return shown;
    }

    static constexpr qint64 CountdownMs = 3000;
};

TEST_P(DurationBox, ShowsTheSecondsAsMinutesAndRunsThemUntilTypedOver)
{
    const StoredDuration& c = GetParam();
    storeDuration(c.seconds);

    // Left as it was filled: the seconds run, and the settings keep them.
    QLineEdit* box = openDialog();
    ASSERT_TRUE(box);
    EXPECT_EQ(box->text(), userDecimals(c.shown));
    EXPECT_TRUE(messages.isEmpty()) << messages.join(QLatin1Char('|')).toStdString();
    clickOK();
    expectRunLasts(c.seconds * c.levels);
    EXPECT_EQ(readSetting(family().durationKey()), QString::number(c.seconds));

    // Typed over: a digit after the fraction meets the box's checks, and no run starts.
    box = openDialog();
    ASSERT_TRUE(box);
    messages.clear();
    QTest::keyClick(box, Qt::Key_End);
    QTest::keyClicks(box, QStringLiteral("5"));
    clickOK();
    EXPECT_EQ(messages.value(0), c.typedOverMessage);
    EXPECT_FALSE(family().runWindow());

    // Whole minutes typed in run as typed.
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Delete);
    QTest::keyClicks(box, QStringLiteral("2"));
    clickOK();
    expectRunLasts(120 * c.levels);
    EXPECT_EQ(readSetting(family().durationKey()), QStringLiteral("120"));
}

namespace {
const QString kOnlyNumbersTyped = QStringLiteral("There are only numbers allowed for input.");
const StoredDuration kStoredDurations[] = {
    { "ABQ", test_ids::ABQ, 31, "0.516666666666667", 1, kOnlyNumbersTyped },
    // At least 2 minutes: 150 s pass as 2 whole minutes.
    { "AkM", test_ids::AkM, 150, "2.5", 1, kOnlyNumbersTyped },
    { "BTr", test_ids::BTr, 31, "0.516666666666667", 16, kOnlyNumbersTyped },
    { "FPT", test_ids::FPT, 31, "0.516666666666667", 1, kOnlyNumbersTyped },
    { "InS", test_ids::InS, 31, "0.516666666666667", 1, kOnlyNumbersTyped },
    { "Kur", test_ids::Kur, 31, "0.516666666666667", 1,
        QStringLiteral("Es darf nichts anderes au\u00dfer Zahlen eingegeben werden!") },
    // At least 2 minutes as well.
    { "MTC", test_ids::MTC, 150, "2.5", 1, kOnlyNumbersTyped },
    { "OWT", test_ids::OWT, 31, "0.516666666666667", 1, kOnlyNumbersTyped },
    { "RMS", test_ids::RMS, 31, "0.516666666666667", 1, kOnlyNumbersTyped },
    { "SAd", test_ids::SAd, 31, "0.516666666666667", 1, kOnlyNumbersTyped },
    { "TOM", test_ids::TOM, 31, "0.516666666666667", 1, kOnlyNumbersTyped },
    { "WRo", test_ids::WRo, 31, "0.516666666666667", 1, kOnlyNumbersTyped },
    { "DET", test_ids::DET, 31, "0.516666666666667", 1, kOnlyNumbersTyped },
    { "PPT", test_ids::PPT, 31, "0.516666666666667", 1, kOnlyNumbersTyped },
    { "MIC", test_ids::MIC, 31, "0.516666666666667", 1, kOnlyNumbersTyped },
    { "WSu", test_ids::WSu, 31, "0.516666666666667", 1, kOnlyNumbersTyped },
    // The free entry takes any text; its check at OK refuses one that is no number.
    { "ViM", test_ids::ViM, 31, "0.516666666666667", 1, QStringLiteral("At least one input is invalid.") },
    { "BGT", test_ids::BGT, 31, "0.516666666666667", 1, kOnlyNumbersTyped },
    { "BGT_45", test_ids::BGT, 45, "0.75", 1, kOnlyNumbersTyped },
    { "RPT", test_ids::RPT, 31, "0.516666666666667", 1, kOnlyNumbersTyped },
    { "RPT_90", test_ids::RPT, 90, "1.5", 1, kOnlyNumbersTyped },
    { "SGT", test_ids::SGT, 31, "0.516666666666667", 1, kOnlyNumbersTyped },
    { "KRe", test_ids::KRe, 31, "0.516666666666667", 1, kOnlyNumbersTyped },
};
} // namespace

INSTANTIATE_TEST_SUITE_P(EveryDialogOfSeconds, DurationBox, ::testing::ValuesIn(kStoredDurations),
    [](const ::testing::TestParamInfo<StoredDuration>& info) { return std::string(info.param.name); });

} // namespace cv::test
