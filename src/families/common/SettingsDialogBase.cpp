#include "SettingsDialogBase.h"

#include "NumberText.h"
#include "RunRoad.h"
#include "TestModuleBase.h"

#include "core/DrawnButtonStyle.h"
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

#include <algorithm>
#include <limits>

namespace cv {

namespace {
// A box's value in the stored unit; the checks keep it far inside 32 bits.
int32 storedNumber(const QString& boxText, int scale)
{
    const qint64 value = qint64(BoxNumber(boxText).value_or(0)) * scale;
    return int32(std::min<qint64>(value, std::numeric_limits<int32>::max()));
}
} // namespace

SettingsDialogBase::SettingsDialogBase(TestModuleBase& module, QSize clientSize)
    : QWidget(nullptr, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , m_module(module)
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
    QFont font(drawnButtonFontFamily(QStringLiteral("MS Sans Serif")));
    font.setPixelSize(fontPixelsForPoints(8.25));
    font.setBold(bold);
    return font;
}

void SettingsDialogBase::bindBox(const QString& key, QLineEdit* box)
{
    m_boxes[key] = box;
    const SettingSpec* setting = m_module.settingsTable().setting(key);
    if (setting && setting->type == SettingType::Number)
        connect(box, &QLineEdit::textChanged, this, [this, box] { numberBoxChanged(box); });
}

void SettingsDialogBase::bindCheck(const QString& key, QCheckBox* box)
{
    m_checks[key] = box;
}

QLineEdit* SettingsDialogBase::box(const QString& key) const
{
    const auto it = m_boxes.find(key);
    return it == m_boxes.end() ? nullptr : it->second;
}

QCheckBox* SettingsDialogBase::check(const QString& key) const
{
    const auto it = m_checks.find(key);
    return it == m_checks.end() ? nullptr : it->second;
}

void SettingsDialogBase::numberBoxChanged(QLineEdit* box)
{
    const QString text = box->text();
    for (const QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) {
            m_module.context().showMessage(this, onlyNumbersMessage());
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
    flags.ACConfigViewMode = false;
    if (flags.ACClientMode) {
        const QString config = m_module.context().seminar.receivedConfig();
        m_module.settingsTable().applyConfigFields(SplitACConfig(config), m_module.settings());
    } else {
        m_module.LoadConfig();
    }
    fillControls();
}

void SettingsDialogBase::fillControls()
{
    const SettingsTable& table = m_module.settingsTable();
    for (const SettingSpec& setting : table.specs()) {
        if (setting.type == SettingType::Flag) {
            if (QCheckBox* c = check(setting.key))
                c->setChecked(m_module.settings().flag(setting.key));
        } else if (QLineEdit* b = box(setting.key)) {
            b->setText(table.boxText(setting, m_module.settings()));
        }
    }
}

void SettingsDialogBase::cmdPreSet_Click()
{
    const SettingsTable& table = m_module.settingsTable();
    SettingValues defaults(table);
    table.applyDefaults(defaults);
    for (const SettingSpec& setting : table.specs()) {
        if (!setting.defaultValue)
            continue;
        if (setting.type == SettingType::Flag) {
            if (QCheckBox* c = check(setting.key))
                c->setChecked(defaults.flag(setting.key));
        } else if (QLineEdit* b = box(setting.key)) {
            b->setText(table.boxText(setting, defaults));
        }
    }
}

DialogInputs SettingsDialogBase::inputs() const
{
    DialogInputs result;
    for (const auto& [key, b] : m_boxes)
        result[key] = b->text();
    for (const auto& [key, c] : m_checks)
        result[key] = c->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
    return result;
}

void SettingsDialogBase::storeInputs()
{
    SettingValues& values = m_module.settings();
    for (const SettingSpec& setting : m_module.settingsTable().specs()) {
        switch (setting.type) {
        case SettingType::Number:
            if (QLineEdit* b = box(setting.key))
                values.setNumber(setting.key, storedNumber(b->text(), setting.scale));
            break;
        case SettingType::Flag:
            if (QCheckBox* c = check(setting.key))
                values.setFlag(setting.key, c->isChecked());
            break;
        case SettingType::Letter:
            if (QLineEdit* b = box(setting.key))
                values.setText(setting.key, b->text());
            break;
        }
    }
}

int SettingsDialogBase::runSeconds() const
{
    const SettingSpec* setting = m_module.settingsTable().setting(m_module.durationKey());
    const QLineEdit* b = box(m_module.durationKey());
    if (!setting || !b)
        return 0;
    return storedNumber(b->text(), setting->scale);
}

void SettingsDialogBase::cmdOK_Click()
{
    const RunFlags& flags = m_module.context().flags();
    if (flags.ACConfigViewMode) {
        unloadByProgram();
        return;
    }
    if (!flags.ACClientMode) {
        if (const auto problem = m_module.settingsTable().checkInputs(inputs())) {
            m_module.context().showMessage(this, problem->message);
            if (QLineEdit* b = box(problem->key)) {
                if (problem->clearBox)
                    b->clear();
                if (problem->focusBox)
                    b->setFocus();
            }
            return;
        }
        storeInputs();
        if (flags.ACServerMode) {
            const QString config = m_module.settingsTable().configString(m_module.settings());
            m_module.context().returnConfig(config);
            m_module.context().enableInstructorWindow();
            unloadByProgram();
            return;
        }
        m_module.SaveConfig();
    }
    m_module.startRun(runSeconds());
    unloadByProgram();
}

void SettingsDialogBase::SetACConfig(const QStringList& configs, bool onlyViewConfig)
{
    const SettingsTable& table = m_module.settingsTable();
    for (const SettingSpec& setting : table.specs()) {
        if (setting.configField < 0 || setting.configField >= configs.size())
            continue;
        const QString& field = configs.at(setting.configField);
        if (setting.type == SettingType::Flag) {
            // The field as a whole number is the box's value: 0 clear, 1 ticked, 2 greyed;
            // any other value leaves the box as it is.
            QCheckBox* c = check(setting.key);
            const auto value = ToInt16(field);
            if (!c || !value || *value < 0 || *value > 2)
                continue;
            c->setTristate(*value == 2);
            c->setCheckState(*value == 0 ? Qt::Unchecked : *value == 1 ? Qt::Checked : Qt::PartiallyChecked);
        } else if (QLineEdit* b = box(setting.key)) {
            if (setting.type == SettingType::Number && setting.scale != 1) {
                // A duration in seconds, shown in the box's unit; not a number: unchanged.
                if (const auto n = ToInt32(field))
                    b->setText(SettingsTable::boxTextOfNumber(setting, *n));
            } else {
                b->setText(field); // as received
            }
        }
    }
    if (onlyViewConfig) {
        m_module.context().flags().ACConfigViewMode = true;
        for (const auto& [key, b] : m_boxes) {
            if (m_disabledWhenViewing.contains(key))
                b->setEnabled(false);
            else
                b->setReadOnly(true);
        }
        for (const auto& [key, c] : m_checks)
            c->setEnabled(false);
    }
}

void SettingsDialogBase::disableWhenViewing(const QString& key)
{
    m_disabledWhenViewing.insert(key);
}

void SettingsDialogBase::unloadByProgram()
{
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
    hide();
    const RunFlags& flags = m_module.context().flags();
    if (flags.ACServerMode || flags.ACConfigViewMode) {
        m_module.context().enableInstructorWindow();
    } else {
        m_module.context().activateMainWindow();
        // The start ends here: no run is under way, and no later run counts for a plan.
        m_module.context().runEndedWithoutResult();
    }
    deleteLater();
}

namespace {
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
