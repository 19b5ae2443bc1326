/*
 * Connects a test family's settings dialog to its settings table. Each control is bound to a table
 * key through SettingBindings, and load, default, store and configuration steps all work through
 * those bindings. Loading puts values from the received configuration or the settings file into
 * the module's settings and then shows them in the controls. OK reads the boxes' texts back,
 * checks them against the table, and then hands the configuration to the instructor, saves it, or
 * starts the run. Both the program's unload and the close box pass through one flag, m_unloading,
 * so that only one of them runs its ending.
 */
#include "SettingsDialogBase.h"

#include "NumberText.h"
#include "TestModuleBase.h"

#include "core/DrawnButtonStyle.h"
#include "core/ui/ProgramFonts.h"
#include "core/ExternalPrograms.h"
#include "core/Helpers.h"
#include "core/ProgramState.h"
#include "registry/TestRunner.h"
#include "seminar/TestRun.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScreen>


namespace cv {

// A tool window with a title and close box only. It gets a fixed client size and is centred on the
// primary screen, so a 400-wide dialog on a 1920-wide screen starts at x = (1920 - 400) / 2 = 760.
// Without a primary screen it keeps its default position.
SettingsDialogBase::SettingsDialogBase(TestModuleBase& module, QSize clientSize)
    : QWidget(nullptr, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , m_module(module)
    , m_bindings(module.settingsTable())
{
    setFixedSize(clientSize);
    setFont(dialogFont());
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->geometry();
        move(area.left() + (area.width() - clientSize.width()) / 2,
            area.top() + (area.height() - clientSize.height()) / 2);
    }
}

QString SettingsDialogBase::onlyNumbersMessage()
{
    return QStringLiteral("There are only numbers allowed for input.");
}

QFont SettingsDialogBase::dialogFont(bool bold)
{
    return cv::dialogFont(bold);
}

void SettingsDialogBase::bind(const QString& key, std::unique_ptr<SettingControl> control)
{
    // The control is appended first, and the spec is then looked up by the same key. The lambdas
    // below capture the returned reference, not the unique_ptr.
    SettingControl& bound = m_bindings.bind(key, std::move(control));
    const SettingSpec* setting = m_module.settingsTable().setting(key);
    auto* box = qobject_cast<QLineEdit*>(bound.widget());
    // A duration shown as the minutes its seconds make (a fraction where they are no whole
    // minutes) passes; once typed over, the box takes digits only again.
    if (box && setting && (setting->type == SettingType::Number || setting->digitsOnly))
        connect(box, &QLineEdit::textChanged, this, [this, box, &bound] {
            if (!bound.showsGivenValue())
                numberBoxChanged(box);
        });
    // A real number box takes the user's decimal separator as well.
    if (box && setting && setting->type == SettingType::Real)
        connect(box, &QLineEdit::textChanged, this, [this, box] {
            // The separator that passes is '.' unless the user's decimal separator is a comma, in
            // which case it is ','.
            numberBoxChanged(box, DecimalSeparatorIsNotComma() ? QLatin1Char('.') : QLatin1Char(','));
        });
}

void SettingsDialogBase::bindBox(const QString& key, QLineEdit* box, TextBoxControl::ViewLock lock)
{
    bind(key, std::make_unique<TextBoxControl>(box, lock));
}

void SettingsDialogBase::bindCheck(const QString& key, QCheckBox* box)
{
    bind(key, std::make_unique<CheckBoxControl>(box));
}

void SettingsDialogBase::bindOptions(const QString& key, QList<QAbstractButton*> options)
{
    bind(key, std::make_unique<OptionGroupControl>(std::move(options)));
}

void SettingsDialogBase::bindOption(const QString& key, QAbstractButton* option)
{
    bind(key, std::make_unique<OptionButtonControl>(option));
}

void SettingsDialogBase::bindSlider(const QString& key, QAbstractSlider* slider)
{
    bind(key, std::make_unique<SliderControl>(slider));
}

// Null when the key is not bound or its widget is no QLineEdit; check() below behaves the same for
// QCheckBox.
QLineEdit* SettingsDialogBase::box(const QString& key) const
{
    const SettingControl* control = m_bindings.control(key);
    return control ? qobject_cast<QLineEdit*>(control->widget()) : nullptr;
}

QCheckBox* SettingsDialogBase::check(const QString& key) const
{
    const SettingControl* control = m_bindings.control(key);
    return control ? qobject_cast<QCheckBox*>(control->widget()) : nullptr;
}

// Runs on every text change, so "12a" is rejected as soon as the 'a' is typed. A minus sign also
// counts as a non-digit. Clearing the box changes its text again, and the empty text passes the
// loop without a second message.
void SettingsDialogBase::numberBoxChanged(QLineEdit* box, QChar separator)
{
    const QString text = box->text();
    for (const QChar c : text) {
        if ((c < QLatin1Char('0') || c > QLatin1Char('9')) && (separator.isNull() || c != separator)) {
            m_module.context().showMessage(this, BoxIcon::None, digitsOnlyMessage());
            box->clear();
            box->setFocus();
            return;
        }
    }
}

void SettingsDialogBase::load()
{
    setEnglishTexts();
    RunFlags& flags = m_module.context().flags();
    // Cleared on every load, so OK runs its normal path unless SetACConfig sets view mode again
    // afterwards.
    flags.ACConfigViewMode = false;
    if (flags.ACClientMode) {
        const QString config = m_module.context().seminar.receivedConfig();
        // Received fields are laid over the current settings; a field that is missing or does not
        // read leaves that value unchanged.
        m_module.settingsTable().applyConfigFields(SplitACConfig(config), m_module.settings());
    } else {
        m_module.LoadConfig();
    }
    fillControls();
}

void SettingsDialogBase::fillControls()
{
    m_bindings.show(m_module.settings());
}

void SettingsDialogBase::cmdPreSet_Click()
{
    m_bindings.showDefaults();
}

DialogInputs SettingsDialogBase::inputs() const
{
    return m_bindings.inputs();
}

void SettingsDialogBase::storeInputs()
{
    m_bindings.store(m_module.settings());
}

int SettingsDialogBase::runSeconds() const
{
    // The stored seconds: what the boxes gave on OK (the exact seconds of a duration box
    // left as it was filled), or as received by a participant.
    if (!m_module.settingsTable().setting(m_module.durationKey()))
        return 0;
    // Stored in seconds; a standard duration box showing 8 stores 480.
    return m_module.settings().number(m_module.durationKey());
}

bool SettingsDialogBase::takeSeminarDuration(const QString& key, BoxIcon icon)
{
    const SettingSpec* setting = m_module.settingsTable().setting(key);
    auto* control = dynamic_cast<const MinutesDurationControl*>(m_bindings.control(key));
    Q_ASSERT(setting && control);
    // Q_ASSERT stops only debug builds; elsewhere a missing spec or a control of another type ends
    // the OK silently.
    if (!setting || !control)
        return false;
    int32 seconds = 0;
    // Visibility is taken relative to this dialog, so the answer does not depend on whether the
    // dialog itself is shown yet.
    if (control->widget()->isVisibleTo(this)) {
        const auto taken = control->seconds(*setting);
        if (const auto* problem = std::get_if<InputProblem>(&taken)) {
            m_module.context().showMessage(this, icon, problem->message);
            if (problem->focusBox)
                control->box()->setFocus();
            return false;
        }
        seconds = std::get<int32>(taken);
    } else {
        control->box()->setText(QStringLiteral("0"));
    }
    m_module.settings().setNumber(key, seconds);
    return true;
}

void SettingsDialogBase::cmdOK_Click()
{
    const RunFlags& flags = m_module.context().flags();
    // View-only mode is tested first, so a locked dialog never checks, stores or starts anything.
    if (flags.ACConfigViewMode) {
        unloadByProgram();
        return;
    }
    // A participant skips checks, storing and saving: the run starts from the settings that load()
    // took from the received configuration.
    if (!flags.ACClientMode) {
        if (const auto problem = m_module.settingsTable().checkInputs(inputs())) {
            // The problem's own icon wins; only without one is the family's checkIcon() used.
            // Returning here keeps the dialog open.
            m_module.context().showMessage(this, problem->icon.value_or(checkIcon()), problem->message);
            if (QLineEdit* b = box(problem->key)) {
                if (problem->clearBox)
                    b->clear();
                if (problem->focusBox)
                    b->setFocus();
            }
            return;
        }
        if (!confirmInputs())
            return;
        // Only after every check and the family's confirmation do the box values reach the
        // settings.
        storeInputs();
        if (flags.ACServerMode) {
            const QString config = m_module.settingsTable().configString(m_module.settings());
            m_module.context().returnConfig(config);
            m_module.context().enableInstructorWindow();
            unloadByProgram();
            return;
        }
        // Normal mode saves before it starts the run.
        m_module.SaveConfig();
    }
    m_module.startRun(runSeconds());
    unloadByProgram();
}

void SettingsDialogBase::SetACConfig(const QStringList& configs, bool onlyViewConfig)
{
    // Takes the received fields into the controls, with signals on, so the families' rules run on
    // the new values.
    m_bindings.takeConfig(configs);
    if (onlyViewConfig) {
        // Locked only after every value is set, so that no rule enables a control again.
        m_module.context().flags().ACConfigViewMode = true;
        m_bindings.lockForViewing();
    }
}

void SettingsDialogBase::unloadByProgram()
{
    // Set before UnloadWindow, so a closeEvent raised while unloading returns early instead of
    // treating the close as the user's.
    if (m_unloading)
        return;
    m_unloading = true;
    const RunFlags& flags = m_module.context().flags();
    if (flags.ACServerMode || flags.ACConfigViewMode)
        m_module.context().enableInstructorWindow();
    UnloadWindow(this);
}

void SettingsDialogBase::closeEvent(QCloseEvent* event)
{
    event->accept();
    if (m_unloading)
        return;
    // The close box: no run starts and nothing is stored.
    m_unloading = true;
    // The dialog is hidden before the module and the main window are told, and deleteLater removes
    // it only once event handling has finished.
    hide();
    const RunFlags& flags = m_module.context().flags();
    if (flags.ACServerMode || flags.ACConfigViewMode) {
        m_module.context().enableInstructorWindow();
    } else {
        m_module.startFormClosedByUser();
        m_module.context().activateMainWindow();
        // The start ends here: no run is under way, and no later run counts for a plan.
        m_module.context().runEndedWithoutResult();
    }
    deleteLater();
}

namespace {
// An 8 x 8 child widget drawing a 7-pixel filled circle, in the palette's window-text colour with
// no outline.
class Bullet : public QWidget {
public:
    Bullet(QWidget* parent, int left, int top)
        : QWidget(parent)
    {
        setGeometry(left, top, 8, 8);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(palette().windowText());
        p.drawEllipse(QRectF(0.5, 0.5, 7, 7));
    }
};
} // namespace

// Parented to the dialog, like the label and box helpers below, so Qt deletes them along with it.
QWidget* SettingsDialogBase::addBullet(int left, int top) { return new Bullet(this, left, top); }

QLabel* SettingsDialogBase::addLabel(int left, int top, int width, int height, bool wordWrap)
{
    auto* label = new QLabel(this);
    label->setGeometry(left, top, width, height);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setWordWrap(wordWrap);
    return label;
}

QLineEdit* SettingsDialogBase::addBox(int left, int top, int width, int height)
{
    auto* box = new QLineEdit(this);
    box->setGeometry(left, top, width, height);
    return box;
}

} // namespace cv
