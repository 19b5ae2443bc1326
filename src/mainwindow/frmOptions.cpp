/*
 * Implements the options dialog as a free-standing window: plain functions check, convert and
 * apply the edited values, and the frmOptions widget builds five pages, fills them from
 * mainSettings() and writes them back on OK. Data flows one way: loadFromSettings turns the
 * settings into control states through EditsFromSettings, edits() reads the controls back into an
 * OptionsEdits, and cmdOK_Click runs CheckOptions, ApplyOptions and the save before calling the
 * main-window hooks. All message boxes go through the OptionsPrompts pointer, which tests can
 * swap. ShowOptionsDialog keeps at most one dialog open and disables the main window until
 * `closed` is emitted.
 */
#include "frmOptions.h"

#include "core/ui/MessageBoxes.h"

#include "core/Helpers.h"
#include "core/MainSettings.h"
#include "core/ProgramState.h"
#include "core/ui/StartupWindows.h"
#include "joystick/JoystickSetupWindow.h"
#include "joystick/PelJoystick.h"
#include "registry/ResultStore.h"
#include "registry/TestTable.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStorageInfo>
#include <QVBoxLayout>
#include <QWindow>

#include <algorithm>
#include <cmath>

namespace cv {

// ---- Logic ----

std::optional<int16> JoystickNumber(const QString& text)
{
    // The text must parse as a number, have no fractional part and lie in 0 to JoystickProbeCount
    // - 1. For example, "3.5", "-1" and "256" are all rejected, so 255 is the largest accepted
    // number.
    const auto value = ToDouble(text);
    if (!value || *value != std::floor(*value) || *value < 0 || *value >= JoystickProbeCount)
        return std::nullopt;
    return int16(*value);
}

OptionsCheck CheckOptions(const OptionsEdits& edits)
{
    // The factor is checked even when averaging is selected, so a box left holding bad text blocks
    // OK on either option.
    const auto factor = ToDouble(edits.smoothingFactorText);
    if (!factor)
        return OptionsCheck::InvalidSmoothingFactor;
    // Both ends are allowed. For example, 0.5 and 1 pass, while 0.49 gives
    // SmoothingFactorOutOfRange.
    if (*factor < 0.5 || *factor > 1.0)
        return OptionsCheck::SmoothingFactorOutOfRange;
    // The connection text only matters while the joystick is switched on. With it off, an empty or
    // invalid box is accepted and ApplyOptions keeps the stored JoystickID.
    if (edits.joystickOn && !JoystickNumber(edits.joystickIdText))
        return OptionsCheck::JoystickWithoutConnection;
    return OptionsCheck::Ok;
}

QString OptionsCheckMessage(OptionsCheck check)
{
    // Every enumerator is handled; the trailing return only covers values outside the enum.
    switch (check) {
    case OptionsCheck::Ok:
        return {};
    case OptionsCheck::InvalidSmoothingFactor:
        return options_texts::InvalidSmoothingFactor();
    case OptionsCheck::SmoothingFactorOutOfRange:
        return options_texts::SmoothingFactorOutOfRange();
    case OptionsCheck::JoystickWithoutConnection:
        return options_texts::JoystickWithoutConnection();
    }
    return {};
}

std::vector<int16> ProbeJoysticks(const std::function<bool(int16)>& answers)
{
    std::vector<int16> found;
    // Every number from 0 to JoystickProbeCount - 1 is asked once, in ascending order, so `found`
    // comes out sorted without a separate sort.
    for (int n = 0; n < JoystickProbeCount; ++n) {
        if (answers(int16(n)))
            found.push_back(int16(n));
    }
    return found;
}

QString JoystickBoxText(const std::vector<int16>& answering, int16 storedId)
{
    // With no joystick answering, the box stays empty even if a number is stored, so OK with the
    // joystick on then fails the connection check.
    if (answering.empty())
        return {};
    const bool storedAnswers = std::find(answering.begin(), answering.end(), storedId) != answering.end();
    // For example, with answering {1, 3}, a stored 3 gives "3", while a stored 5 falls back to the
    // lowest answering number and gives "1".
    return QString::number(storedAnswers ? storedId : answering.front());
}

QString SmoothingFactorText(float factor, const QString& decimalPoint)
{
    // Each '.' in SingleToText's output becomes the locale's separator. For example, if it yields
    // "0.8" and the separator is ",", the box shows "0,8".
    QString text = SingleToText(factor);
    text.replace(QLatin1Char('.'), decimalPoint);
    return text;
}

std::vector<CurrentTestEntry> CurrentTestEntries(const TestTable& tests, const MainSettings& settings)
{
    const std::vector<int16> current = settings.currentTestIds();
    std::vector<CurrentTestEntry> entries;
    // One entry is made per test id from 0 to TestCount - 1. Ids listed in currentTestIds but
    // outside that range get no entry, and duplicates there only mark the same entry twice.
    for (int16 id = 0; id < tests.TestCount(); ++id) {
        const bool checked = std::find(current.begin(), current.end(), id) != current.end();
        entries.push_back({ tests.name(id), id, checked });
    }
    // The sort is stable, so names that compare equal ignoring case keep ascending id order.
    std::stable_sort(
        entries.begin(), entries.end(), [](const CurrentTestEntry& a, const CurrentTestEntry& b) {
            return QString::compare(a.name, b.name, Qt::CaseInsensitive) < 0;
        });
    return entries;
}

OptionsEdits EditsFromSettings(const MainSettings& settings)
{
    OptionsEdits e;
    e.joystickOn = settings.JoystickOn;
    // Any stored value other than 1 becomes 0, which keeps these values valid as indexes into the
    // two-button vectors in loadFromSettings.
    e.screenMode = settings.ScreenMode == 1 ? 1 : 0;
    e.statisticsHorAxis = settings.StatisticsHorAxis == 1 ? 1 : 0;
    e.smoothing = settings.StatisticsSmoothing == 1 ? 1 : 0;
    e.smoothingFactorText = SmoothingFactorText(settings.StatisticsSmoothingFactor, QLocale().decimalPoint());
    // The voice is always reset to the first option, whatever VoiceID holds.
    e.voice = 0;
    e.checkedTests = settings.currentTestIds();
    return e;
}

bool ApplyOptions(const OptionsEdits& edits, MainSettings& settings)
{
    settings.JoystickOn = edits.joystickOn;
    // When the connection text is not a valid number, JoystickID keeps its old value rather than
    // being cleared.
    if (const auto id = JoystickNumber(edits.joystickIdText))
        settings.JoystickID = *id;
    // The comparison is made before the assignment below overwrites ScreenMode.
    const bool screenModeChanged = edits.screenMode != settings.ScreenMode;
    settings.ScreenMode = edits.screenMode;
    settings.StatisticsHorAxis = edits.statisticsHorAxis;
    settings.StatisticsSmoothing = edits.smoothing;
    // When the text does not parse, the stored factor stays unchanged. CheckOptions normally
    // rejects such text first.
    if (const auto factor = ToSingle(edits.smoothingFactorText))
        settings.StatisticsSmoothingFactor = *factor;
    settings.VoiceID = edits.voice;
    settings.setCurrentTests(edits.checkedTests);
    return screenModeChanged;
}

// ---- Window ----

namespace {

// Returns the dialog's font at a given pixel size; every control is set with it so the layout
// sizes stay the same on any screen DPI.
QFont arialPx(int pixels, bool bold = false)
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

// Font sizes in pixels (points x 96 / 72).
constexpr int Px9pt = 12;
// 11.25 x 96 / 72 = 15 pixels, used for the page title.
constexpr int Px11_25pt = 15;
// 6.75 x 96 / 72 = 9 pixels, used for the small hint under the smoothing factor.
constexpr int Px6_75pt = 9;

// Gives a dialog frame with a title and only a close box.
constexpr Qt::WindowFlags DialogFlags
    = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;

// Message boxes of the dialog; every text is shown as plain text.
class MessageBoxPrompts : public OptionsPrompts {
public:
    explicit MessageBoxPrompts(QWidget* parent)
        : m_parent(parent)
    {
    }

    // The three notice variants differ only in the icon passed to ShowMessageBox.
    void warning(const QString& text) override { ShowMessageBox(m_parent, BoxIcon::Warning, text); }
    void information(const QString& text) override { ShowMessageBox(m_parent, BoxIcon::Information, text); }
    void message(const QString& text) override { ShowMessageBox(m_parent, BoxIcon::None, text); }

    bool question(const QString& caption, const QString& text) override
    {
        // Passes false as the last argument; only an explicit Yes answer counts as true.
        return AskYesNoBox(m_parent, BoxIcon::Question, text, caption, false) == BoxAnswer::Yes;
    }

    // Builds a small modal prompt with a plain-text label, an edit box and OK/Cancel. It returns
    // nullopt on Cancel or close, and the typed text, possibly empty, on OK.
    std::optional<QString> input(const QString& prompt) override
    {
        QDialog dialog(m_parent);
        dialog.setWindowTitle(applicationTitle());
        // The layout and widgets are parented to the stack dialog, so they are destroyed with it
        // when the function returns.
        auto* layout = new QVBoxLayout(&dialog);
        auto* label = new QLabel(prompt, &dialog);
        label->setTextFormat(Qt::PlainText);
        auto* edit = new QLineEdit(&dialog);
        auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
        QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
        QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
        layout->addWidget(label);
        layout->addWidget(edit);
        layout->addWidget(buttons);
        if (dialog.exec() != QDialog::Accepted)
            return std::nullopt;
        // The text is read while `dialog` is still alive; the edit box is destroyed with it
        // afterwards.
        return edit->text();
    }

private:
    QWidget* m_parent;
};

// The font is set before adjustSize so the label's size fits the text in that font.
QLabel* makeLabel(QWidget* parent, const char* name, const QString& text, QPoint at, bool bold = false)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setFont(arialPx(Px9pt, bold));
    label->move(at);
    label->adjustSize();
    return label;
}

template <typename Button>
Button* makeButton(QWidget* parent, const char* name, const QString& text, QPoint at)
{
    // Button may be any widget type that takes a text and a parent, such as QCheckBox or
    // QRadioButton.
    auto* button = new Button(text, parent);
    button->setObjectName(QLatin1String(name));
    button->setFont(arialPx(Px9pt));
    button->move(at);
    button->adjustSize();
    return button;
}

// Unlike makeButton, the size is fixed by `geometry` instead of being fitted to the text.
QPushButton* makePushButton(QWidget* parent, const char* name, const QString& text, QRect geometry, bool bold)
{
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QLatin1String(name));
    button->setFont(arialPx(Px9pt, bold));
    button->setGeometry(geometry);
    return button;
}

void centreAndShow(QWidget* window, QWidget* mainWindow)
{
    // winId() forces the native window to be created, so windowHandle() is non-null for
    // setTransientParent below.
    window->winId();
    if (mainWindow && mainWindow->window()->windowHandle() && window->windowHandle())
        window->windowHandle()->setTransientParent(mainWindow->window()->windowHandle());
    QScreen* screen = mainWindow ? mainWindow->screen() : QGuiApplication::primaryScreen();
    if (screen) {
        const QRect area = screen->availableGeometry();
        // For example, a screen area of 1920x1040 at (0,0) has its centre at (959,519), so a
        // 529x369 window moves to (695,335).
        window->move(area.center() - QPoint(window->width() / 2, window->height() / 2));
    }
    window->show();
    window->raise();
    window->activateWindow();
}

} // namespace

// The dialog is created as a top-level window with DialogFlags; by default the calibrate button
// opens the real joystick setup window and add-ons use the default launcher.
frmOptions::frmOptions(QWidget* parent)
    : QWidget(parent, DialogFlags)
    , m_launcher(defaultAddonLauncher())
    , m_openJoystickSetup([](int16 id) { ShowJoystickSetupWindow(id); })
{
    setObjectName(QStringLiteral("frmOptions"));
    setWindowTitle(QStringLiteral("Options"));
    setFixedSize(529, 369);
    setFont(arialPx(Px9pt));
    // The real message boxes are created before any page is built, so prompts() is never null;
    // setPrompts can redirect them later.
    m_boxes = std::make_unique<MessageBoxPrompts>(this);
    m_prompts = m_boxes.get();

    // The pages are built first and hidden; optOptions_Click, called from loadFromSettings, shows
    // the first one.
    buildPages();

    picOptions = new QFrame(this);
    picOptions->setObjectName(QStringLiteral("picOptions"));
    picOptions->setGeometry(16, 16, 109, 249);
    picOptions->setFrameShape(QFrame::Panel);
    picOptions->setFrameShadow(QFrame::Sunken);
    picOptions->setLineWidth(2);
    auto* pageButtons = new QButtonGroup(this);
    const QStringList buttonTexts = { QStringLiteral("Input devices"), QStringLiteral("Display"),
        QStringLiteral("Sound"), QStringLiteral("Update"), QStringLiteral("Statistics") };
    // Stacked from the top in the order 0, 1, 2, 4, 3.
    const int slot[5] = { 0, 1, 2, 4, 3 };
    // Each button's group id equals its page index, so idClicked passes the page index directly to
    // optOptions_Click. For example, Update (index 3) sits in slot 4 at y = 2 + 4 x 49 = 198.
    for (int i = 0; i < 5; ++i) {
        auto* button = makePushButton(
            picOptions, "optOptions", buttonTexts[i], QRect(2, 2 + slot[i] * 49, 105, 49), true);
        button->setCheckable(true);
        pageButtons->addButton(button, i);
        optOptions.push_back(button);
    }
    connect(pageButtons, &QButtonGroup::idClicked, this, &frmOptions::optOptions_Click);

    lblTitle = new QLabel(this);
    lblTitle->setObjectName(QStringLiteral("lblTitle"));
    lblTitle->setGeometry(144, 16, 369, 25);
    lblTitle->setFont(arialPx(Px11_25pt, true));
    lblTitle->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    Line1 = new QFrame(this);
    Line1->setObjectName(QStringLiteral("Line1"));
    Line1->setGeometry(144, 36, 369, 1);
    Line1->setAutoFillBackground(true);
    // The 1-pixel frame is filled with the dialog's text colour, which makes it look like a rule
    // under the title.
    QPalette linePalette = Line1->palette();
    linePalette.setColor(QPalette::Window, palette().color(QPalette::WindowText));
    Line1->setPalette(linePalette);

    cmdOK = makePushButton(this, "cmdOK", QStringLiteral("OK"), QRect(432, 328, 81, 25), true);
    connect(cmdOK, &QPushButton::clicked, this, &frmOptions::cmdOK_Click);

    // This must run last because it fills controls that all the build functions above create.
    loadFromSettings();
}

frmOptions::~frmOptions() = default;

void frmOptions::setPrompts(OptionsPrompts* prompts)
{
    // nullptr restores the dialog's own message boxes, so m_prompts always points at something.
    m_prompts = prompts ? prompts : m_boxes.get();
}

OptionsPrompts& frmOptions::prompts()
{
    return *m_prompts;
}

QString frmOptions::pageTitle(int index)
{
    // Titles are looked up by page index; any other index gives an empty title.
    switch (index) {
    case 0:
        return QStringLiteral("Input devices");
    case 1:
        return QStringLiteral("Graphics");
    case 2:
        return QStringLiteral("Sound");
    case 3:
        return QStringLiteral("Update");
    case 4:
        return QStringLiteral("Statistics");
    }
    return {};
}

void frmOptions::buildPages()
{
    // Every page sits at (136,40) right of the page buttons; only the heights differ.
    const QSize sizes[5] = { { 385, 249 }, { 385, 249 }, { 385, 249 }, { 385, 281 }, { 385, 273 } };
    for (int i = 0; i < 5; ++i) {
        auto* page = new QWidget(this);
        page->setObjectName(QStringLiteral("picTab%1").arg(i));
        page->setGeometry(QRect(QPoint(136, 40), sizes[i]));
        page->hide();
        picTab.push_back(page);
    }
    buildJoystickPage(picTab[0]);
    buildDisplayPage(picTab[1]);
    buildSoundPage(picTab[2]);
    buildUpdatePage(picTab[3]);
    buildStatisticsPage(picTab[4]);
}

void frmOptions::buildJoystickPage(QWidget* page)
{
    lblTxtJoystick = makeLabel(page, "lblTxtJoystick", QStringLiteral("Joystick:"), { 8, 16 }, true);
    chkJoystickOn
        = makeButton<QCheckBox>(page, "chkJoystickOn", QStringLiteral("joystick activated"), { 48, 40 });
    lblTxtJoystickID = makeLabel(page, "lblTxtJoystickID", QStringLiteral("connection:"), { 48, 64 });
    cmbJoystickID = new QComboBox(page);
    cmbJoystickID->setObjectName(QStringLiteral("cmbJoystickID"));
    cmbJoystickID->setEditable(true);
    // The box is editable so a number can be typed, while NoInsert keeps typed text out of the
    // item list. currentText() then returns the typed text, which edits() reads.
    cmbJoystickID->setInsertPolicy(QComboBox::NoInsert);
    cmbJoystickID->setFont(arialPx(Px9pt));
    cmbJoystickID->setGeometry(120, 62, 41, cmbJoystickID->sizeHint().height());
    cmdCalibrate
        = makePushButton(page, "cmdCalibrate", QStringLiteral("calibrate"), QRect(48, 88, 113, 25), false);
    connect(cmdCalibrate, &QPushButton::clicked, this, &frmOptions::cmdCalibrate_Click);
    // Besides showing the joystick, this control serves as the probe in loadFromSettings, which
    // sets its joystick number repeatedly.
    joyJoystick = new PelJoystick(page);
    joyJoystick->setObjectName(QStringLiteral("joyJoystick"));
    joyJoystick->setGeometry(320, 16, 32, 32);
}

void frmOptions::buildDisplayPage(QWidget* page)
{
    lblTxtScreen = makeLabel(page, "lblTxtScreen", QStringLiteral("Type of view:"), { 8, 16 }, true);
    auto* group = new QButtonGroup(page);
    optScreenMode.push_back(
        makeButton<QRadioButton>(page, "optScreenMode", QStringLiteral("standard"), { 48, 40 }));
    optScreenMode.push_back(
        makeButton<QRadioButton>(page, "optScreenMode", QStringLiteral("complete picture"), { 168, 40 }));
    // Group ids 0 and 1 match the screenMode values; edits() reads the second button to get 1.
    for (int i = 0; i < 2; ++i)
        group->addButton(optScreenMode[i], i);
    lblTxtCurrentTests
        = makeLabel(page, "lblTxtCurrentTests", QStringLiteral("Current tests:"), { 8, 72 }, true);
    lstCurrentTests = new QListWidget(page);
    lstCurrentTests->setObjectName(QStringLiteral("lstCurrentTests"));
    lstCurrentTests->setFont(arialPx(Px9pt));
    lstCurrentTests->setGeometry(48, 96, 329, 123);
}

void frmOptions::buildSoundPage(QWidget* page)
{
    lblTxtStimme = makeLabel(page, "lblTxtStimme", QStringLiteral("Voice:"), { 8, 16 }, true);
    auto* group = new QButtonGroup(page);
    optVoice.push_back(makeButton<QRadioButton>(page, "optVoice", QStringLiteral("female"), { 48, 40 }));
    optVoice.push_back(makeButton<QRadioButton>(page, "optVoice", QStringLiteral("male"), { 168, 40 }));
    // The group only makes the two buttons exclusive; the voice is read directly from optVoice[1].
    for (int i = 0; i < 2; ++i)
        group->addButton(optVoice[i], i);
}

void frmOptions::buildUpdatePage(QWidget* page)
{
    lblTxtNeuesModulInfo = makeLabel(page, "lblTxtNeuesModulInfo",
        QStringLiteral("To add a new test module into the program, please select its .exe file."), { 8, 16 });
    lblTxtNeuesModulInfo->setWordWrap(true);
    lblTxtNeuesModulInfo->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // setGeometry replaces the size adjustSize gave, so the wrapped text gets two lines of the
    // page's width.
    lblTxtNeuesModulInfo->setGeometry(8, 16, 369, 49);
    lblTextNeuesModul = makeLabel(page, "lblTextNeuesModul", QStringLiteral("New test module"), { 8, 64 });
    lblTextNeuesModul->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblTextNeuesModul->setGeometry(8, 64, 369, 25);

    drvUpgrade = new QComboBox(page);
    drvUpgrade->setObjectName(QStringLiteral("drvUpgrade"));
    drvUpgrade->setFont(arialPx(Px9pt));
    drvUpgrade->setGeometry(8, 88, 177, 23);
    dirUpgrade = new QListWidget(page);
    dirUpgrade->setObjectName(QStringLiteral("dirUpgrade"));
    dirUpgrade->setFont(arialPx(Px9pt));
    dirUpgrade->setGeometry(8, 112, 177, 142);
    filUpgrade = new QListWidget(page);
    filUpgrade->setObjectName(QStringLiteral("filUpgrade"));
    filUpgrade->setFont(arialPx(Px9pt));
    filUpgrade->setGeometry(200, 88, 177, 96);

    cmdUpgrade = makePushButton(
        page, "cmdUpgrade", QStringLiteral("add new test module"), QRect(200, 198, 177, 25), true);
    cmdUpgradeEntfernen = makePushButton(page, "cmdUpgradeEntfernen", QStringLiteral("remove test module..."),
        QRect(200, 229, 177, 25), false);

    // Only a user's choice triggers the change; fillDrives setting the index from code does not.
    connect(drvUpgrade, &QComboBox::activated, this, [this] { drvUpgrade_Change(); });
    // A folder opens on double-click (or Enter), as in a file browser.
    connect(dirUpgrade, &QListWidget::itemActivated, this,
        [this](QListWidgetItem* item) { setUpgradeFolder(item->data(Qt::UserRole).toString()); });
    // Double-clicking or pressing Enter on a file behaves the same as the add button.
    connect(filUpgrade, &QListWidget::itemActivated, this, [this] { cmdUpgrade_Click(); });
    connect(cmdUpgrade, &QPushButton::clicked, this, &frmOptions::cmdUpgrade_Click);
    connect(cmdUpgradeEntfernen, &QPushButton::clicked, this, &frmOptions::cmdUpgradeEntfernen_Click);
}

void frmOptions::buildStatisticsPage(QWidget* page)
{
    lblTxtBerechnung
        = makeLabel(page, "lblTxtBerechnung", QStringLiteral("Calculate total results by"), { 8, 16 }, true);
    picGesamtbewertung = new QWidget(page);
    picGesamtbewertung->setObjectName(QStringLiteral("picGesamtbewertung"));
    picGesamtbewertung->setGeometry(48, 40, 329, 72);
    // The smoothing controls are children of this box, so their positions are relative to (48,40)
    // on the page.
    QWidget* box = picGesamtbewertung;
    auto* smoothing = new QButtonGroup(box);
    optGesamtbewertung.push_back(makeButton<QRadioButton>(
        box, "optGesamtbewertung", QStringLiteral("average of all results"), { 0, 0 }));
    optGesamtbewertung.push_back(makeButton<QRadioButton>(
        box, "optGesamtbewertung", QStringLiteral("exponential smoothing of all results"), { 0, 24 }));
    for (int i = 0; i < 2; ++i)
        smoothing->addButton(optGesamtbewertung[i], i);
    // The factor box is enabled only for exponential smoothing, which is id 1.
    connect(smoothing, &QButtonGroup::idClicked, this, &frmOptions::optGesamtbewertung_Click);
    lblTxtGlaettungsfaktor
        = makeLabel(box, "lblTxtGlaettungsfaktor", QStringLiteral("smoothing factor:"), { 18, 44 });
    lblTxtGlaettungsfaktor->setObjectName(QString::fromUtf8("lblTxtGl\xc3\xa4ttungsfaktor"));
    txtGlaettungsfaktor = new QLineEdit(box);
    txtGlaettungsfaktor->setObjectName(QString::fromUtf8("txtGl\xc3\xa4ttungsfaktor"));
    txtGlaettungsfaktor->setFont(arialPx(Px9pt));
    txtGlaettungsfaktor->setGeometry(112, 42, 41, 22);
    lblTxtGlaettungInfo = new QLabel(
        QStringLiteral("(between 0.5 and 1; a higher value weights newer results stronger)"), box);
    lblTxtGlaettungInfo->setObjectName(QString::fromUtf8("lblTxtGl\xc3\xa4ttungInfo"));
    lblTxtGlaettungInfo->setFont(arialPx(Px6_75pt));
    lblTxtGlaettungInfo->setWordWrap(true);
    lblTxtGlaettungInfo->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblTxtGlaettungInfo->setGeometry(160, 44, 169, 25);

    // These controls are placed on the page itself, not in the smoothing box.
    lblTxtSkalierung = makeLabel(
        page, "lblTxtSkalierung", QStringLiteral("Scaling of the horizontal axis:"), { 8, 112 }, true);
    auto* axis = new QButtonGroup(page);
    optStatistics.push_back(
        makeButton<QRadioButton>(page, "optStatistics", QStringLiteral("by test runs"), { 48, 136 }));
    optStatistics.push_back(
        makeButton<QRadioButton>(page, "optStatistics", QStringLiteral("by time distance"), { 48, 160 }));
    for (int i = 0; i < 2; ++i)
        axis->addButton(optStatistics[i], i);
    lblTxtReset = makeLabel(page, "lblTxtReset", QStringLiteral("Reset:"), { 8, 192 }, true);
    cmdStatisticsReset = makePushButton(
        page, "cmdStatisticsReset", QStringLiteral("reset statistics"), QRect(48, 216, 233, 25), true);
    connect(cmdStatisticsReset, &QPushButton::clicked, this, &frmOptions::cmdStatisticsReset_Click);
}

void frmOptions::loadFromSettings()
{
    const MainSettings& s = mainSettings();

    // The remove button is usable only when at least one add-on is installed.
    cmdUpgradeEntfernen->setEnabled(!addons().isEmpty());

    // The joystick numbers are probed at every opening, and never again while it is open.
    const std::vector<int16> answering = ProbeJoysticks([this](int16 n) {
        // Each probe changes the control's joystick number; the final number is set again below.
        joyJoystick->setJoystickID(n);
        return joyJoystick->CorrectlyConnected();
    });
    for (int16 n : answering)
        cmbJoystickID->addItem(QString::number(n));
    chkJoystickOn->setChecked(s.JoystickOn);
    const QString shown = JoystickBoxText(answering, s.JoystickID);
    cmbJoystickID->setEditText(shown);
    // When the box is empty, the control stays on the last probed number, 255.
    if (const auto id = JoystickNumber(shown))
        joyJoystick->setJoystickID(*id);

    const OptionsEdits e = EditsFromSettings(s);
    // These indexes are always 0 or 1, because EditsFromSettings maps every other stored value to
    // 0.
    optScreenMode[e.screenMode]->setChecked(true);
    optStatistics[e.statisticsHorAxis]->setChecked(true);
    optGesamtbewertung[e.smoothing]->setChecked(true);
    txtGlaettungsfaktor->setEnabled(e.smoothing == 1);
    txtGlaettungsfaktor->setText(e.smoothingFactorText);

    // clear() is needed because the constructor is the only caller and the list starts empty, but
    // the fill must not stack on earlier items.
    lstCurrentTests->clear();
    for (const CurrentTestEntry& entry : CurrentTestEntries(testTable(), s)) {
        auto* item = new QListWidgetItem(entry.name, lstCurrentTests);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        // The test id is kept in UserRole because the list is sorted by name, so a row number does
        // not equal an id; edits() reads the id back.
        item->setData(Qt::UserRole, int(entry.id));
        item->setCheckState(entry.checked ? Qt::Checked : Qt::Unchecked);
    }

    // Only the female voice is offered.
    optVoice[0]->setChecked(true);
    // The male option still exists for edits() but cannot be chosen, so voice always reads 0.
    optVoice[1]->hide();

    fillDrives();
    // The add-on page starts in the process's working directory; an invalid path leaves the lists
    // empty.
    setUpgradeFolder(QDir::currentPath());

    // Shows the first page, sets its button and title.
    optOptions_Click(0);
}

OptionsEdits frmOptions::edits() const
{
    OptionsEdits e;
    e.joystickOn = chkJoystickOn->isChecked();
    e.joystickIdText = cmbJoystickID->currentText();
    e.screenMode = optScreenMode[1]->isChecked() ? 1 : 0;
    e.statisticsHorAxis = optStatistics[1]->isChecked() ? 1 : 0;
    e.smoothing = optGesamtbewertung[1]->isChecked() ? 1 : 0;
    e.smoothingFactorText = txtGlaettungsfaktor->text();
    e.voice = optVoice[1]->isChecked() ? 1 : 0;
    // Checked tests are collected top to bottom, so they come out in name order, not id order.
    for (int row = 0; row < lstCurrentTests->count(); ++row) {
        const QListWidgetItem* item = lstCurrentTests->item(row);
        if (item->checkState() == Qt::Checked)
            e.checkedTests.push_back(int16(item->data(Qt::UserRole).toInt()));
    }
    return e;
}

void frmOptions::optOptions_Click(int index)
{
    // An out-of-range index changes nothing, leaving the current page shown.
    if (index < 0 || index >= int(picTab.size()))
        return;
    m_page = index;
    for (int i = 0; i < int(picTab.size()); ++i)
        picTab[i]->setVisible(i == index);
    // Checking the button keeps the page buttons in step when this is called from code rather than
    // by a click.
    optOptions[index]->setChecked(true);
    lblTitle->setText(pageTitle(index));
}

void frmOptions::optGesamtbewertung_Click(int index)
{
    txtGlaettungsfaktor->setEnabled(index == 1);
}

void frmOptions::cmdCalibrate_Click()
{
    if (!m_openJoystickSetup)
        return;
    const auto typed = JoystickNumber(cmbJoystickID->currentText());
    const int16 stored = mainSettings().JoystickID;
    // A valid typed number wins; otherwise the stored number is used, raised to 0 if negative. For
    // example, a stored -1 opens joystick 0.
    m_openJoystickSetup(typed ? *typed : std::max<int16>(stored, 0));
}

void frmOptions::cmdStatisticsReset_Click()
{
    // Nothing happens unless the user answers Yes.
    if (!prompts().question(
            options_texts::DeleteStatisticsCaption(), options_texts::DeleteStatisticsQuestion()))
        return;
    ResultStore& store = resultStore();
    store.ResetStatistics();
    // The chart is cleared even when saving fails, because the statistics were already reset in
    // memory.
    if (!store.SaveStatistics())
        prompts().warning(options_texts::StatisticsNotSaved());
    if (m_hooks.ClearStatisticsChart)
        m_hooks.ClearStatisticsChart();
}

void frmOptions::cmdOK_Click()
{
    const OptionsEdits e = edits();
    const OptionsCheck check = CheckOptions(e);
    // The first failed check produces a warning and the dialog stays open with the edits intact.
    if (check != OptionsCheck::Ok) {
        prompts().warning(OptionsCheckMessage(check));
        return;
    }
    MainSettings& s = mainSettings();
    // This compares before ApplyOptions overwrites ScreenMode. The notice is shown before anything
    // is stored.
    if (e.screenMode != s.ScreenMode)
        prompts().information(options_texts::ScreenModeChanged());
    ApplyOptions(e, s);
    // The voice folders are set from the program paths after VoiceID has been stored.
    SetVoicePaths(program().paths);
    SaveMainSettings(settingsFile(), s, addons());

    // A missing testPageVisible hook counts as the test page not being visible.
    const bool testPage = m_hooks.testPageVisible && m_hooks.testPageVisible();
    if (testPage && m_hooks.AlignTestLinks)
        m_hooks.AlignTestLinks();
    if (m_hooks.ShowTestResults)
        m_hooks.ShowTestResults();
    // The chart is redrawn only when no test page is showing, while the results are refreshed in
    // both cases.
    if (!testPage && m_hooks.DrawStatisticsChart)
        m_hooks.DrawStatisticsChart();
    // close() leads to closeEvent, which emits `closed` so the main window is enabled again.
    close();
}

// ---- Update page: drive, folder and file lists ----

void frmOptions::fillDrives()
{
    // Volume roots are collected that are valid, ready and not already listed.
    QStringList roots;
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
        if (volume.isValid() && volume.isReady() && !roots.contains(volume.rootPath()))
            roots.append(volume.rootPath());
    }
    const QString home = QDir::homePath();
    if (!roots.contains(home))
        roots.append(home);
    // The working directory's volume root is added too, and selected below.
    const QString current = QStorageInfo(QDir::currentPath()).rootPath();
    if (!current.isEmpty() && !roots.contains(current))
        roots.append(current);
    roots.sort();
    drvUpgrade->clear();
    drvUpgrade->addItems(roots);
    // When the current root is not in the list, indexOf gives -1, which max turns into the first
    // entry.
    drvUpgrade->setCurrentIndex(std::max(0, int(roots.indexOf(current))));
}

void frmOptions::drvUpgrade_Change()
{
    const QString root = drvUpgrade->currentText();
    const QDir dir(root);
    // On an unreachable root only a warning is shown, and the folder and file lists stay
    // unchanged.
    if (!dir.exists() || !dir.isReadable()) {
        // The folder and file lists keep their folder.
        prompts().warning(QStringLiteral("Error 68: Device unavailable"));
        return;
    }
    setUpgradeFolder(root);
}

void frmOptions::setUpgradeFolder(const QString& folder)
{
    // The path is made absolute and cleaned, so relative input or ".." parts give one canonical
    // folder.
    const QString clean = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
    // A path that is not a folder is ignored, and the lists keep the previous folder.
    if (!QFileInfo(clean).isDir())
        return;
    m_upgradeFolder = clean;
    // The folder list is filled before the file list, and both read m_upgradeFolder.
    fillFolderList();
    dirUpgrade_Change();
}

void frmOptions::fillFolderList()
{
    dirUpgrade->clear();
    // The open folder and its parents, from the root down, then its subfolders.
    QStringList chain;
    // Walks up with cdUp until the root, prepending each level, so `chain` runs from the root down
    // to the open folder.
    for (QDir dir(m_upgradeFolder);;) {
        chain.prepend(dir.absolutePath());
        if (dir.isRoot() || !dir.cdUp())
            break;
    }
    int level = 0;
    for (const QString& path : chain) {
        // The root is shown as its full path, because it has no file name of its own.
        const QString name = level == 0 ? path : QFileInfo(path).fileName();
        // Each level indents two more spaces. For example, /home/user shows "/", "  home", "
        // user".
        auto* item = new QListWidgetItem(QString(level * 2, QLatin1Char(' ')) + name, dirUpgrade);
        item->setData(Qt::UserRole, path);
        ++level;
    }
    // The open folder is the last entry in the chain, so it becomes the current row.
    dirUpgrade->setCurrentRow(dirUpgrade->count() - 1);
    const QDir open(m_upgradeFolder);
    const auto subfolders
        = open.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo& sub : subfolders) {
        // After the loop, `level` equals the chain length, so subfolders indent one step deeper
        // than the open folder.
        auto* item = new QListWidgetItem(QString(level * 2, QLatin1Char(' ')) + sub.fileName(), dirUpgrade);
        item->setData(Qt::UserRole, sub.absoluteFilePath());
    }
}

void frmOptions::dirUpgrade_Change()
{
    filUpgrade->clear();
    // The file list is rebuilt from scratch for m_upgradeFolder each time.
    filUpgrade->addItems(ProgramFilesIn(m_upgradeFolder));
}

QString frmOptions::selectedUpgradeFile() const
{
    const QListWidgetItem* item = filUpgrade->currentItem();
    // A current item that is not also selected counts as no choice, so install gets an empty path.
    if (!item || !item->isSelected())
        return {};
    // The entry's text is joined to the open folder to form the full path.
    return QDir(m_upgradeFolder).filePath(item->text());
}

AddonInstaller frmOptions::installer()
{
    // A fresh installer is built on each click, so it always uses the current prompts and
    // launcher.
    AddonInstaller installer(addons(), mainSettings(), settingsFile(), resultStore(), prompts());
    installer.setLauncher(m_launcher);
    return installer;
}

void frmOptions::cmdUpgrade_Click()
{
    installer().install(selectedUpgradeFile());
}

void frmOptions::cmdUpgradeEntfernen_Click()
{
    installer().remove();
}

void frmOptions::closeEvent(QCloseEvent* event)
{
    event->accept();
    // The flag ensures `closed` is emitted only once, even if a close event arrives again.
    if (!m_closedSent) {
        m_closedSent = true;
        emit closed();
    }
}

frmOptions* ShowOptionsDialog(QWidget* mainWindow, OptionsMainWindowHooks hooks)
{
    // The QPointer becomes null once the dialog deletes itself after closing, so the next call
    // creates a new dialog.
    static QPointer<frmOptions> open;
    if (open) {
        open->raise();
        open->activateWindow();
        // An already open dialog keeps its earlier hooks; the `hooks` argument is not used in that
        // case.
        return open;
    }
    // The dialog has no parent; its link to the main window is the transient parent set in
    // centreAndShow.
    auto* dialog = new frmOptions();
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setMainWindowHooks(std::move(hooks));
    // A guarded pointer lets the closed handler skip the main window if it has already been
    // destroyed.
    QPointer<QWidget> main = mainWindow;
    QObject::connect(dialog, &frmOptions::closed, dialog, [main] {
        if (!main)
            return;
        main->setEnabled(true);
        main->raise();
        main->activateWindow();
    });
    if (main)
        main->setEnabled(false);
    // The dialog is recorded before it is shown, so later calls find it and bring it to the front.
    open = dialog;
    centreAndShow(dialog, main);
    return dialog;
}

} // namespace cv
