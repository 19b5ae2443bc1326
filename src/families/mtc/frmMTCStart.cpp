/*
 * Builds the multitasking coordination settings dialog at fixed positions, gives it its English
 * texts and binds the duration box, level slider and swap check box to the module's settings keys.
 * The slider runs from level 1 to MtcLevelCount beside five coloured captions, and the run length
 * the base class asks for comes from the module's stored duration.
 */
#include "frmMTCStart.h"

#include "modMTC.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>

namespace cv {

frmMTCStart::frmMTCStart(modMTC& module)
    : SettingsDialogBase(module, QSize(257, 497))
    , m_mtc(module)
{
    setObjectName(QStringLiteral("frmMTCStart"));
    // One bullet per heading: levels at 16, duration at 320 and the swap option at 376, each
    // bullet three pixels lower than its text.
    for (int top : { 19, 323, 379 })
        addBullet(16, top);
    lblTeststufen = addLabel(32, 16, 201, 17);
    lblWahl = addLabel(32, 40, 201, 17);

    sldEinstieg = new QSlider(Qt::Vertical, this);
    sldEinstieg->setGeometry(48, 64, 37, 187);
    sldEinstieg->setRange(1, MtcLevelCount);
    sldEinstieg->setInvertedAppearance(true); // level 1 at the top
    // Inverting the controls as well as the appearance makes keys and the wheel move the handle
    // the same way on screen as on the uninverted slider.
    sldEinstieg->setInvertedControls(true);
    sldEinstieg->setTickPosition(QSlider::TicksRight);
    sldEinstieg->setTickInterval(1);
    sldEinstieg->setPageStep(1);
    // The five caption tops are 40 or 41 pixels apart along the slider's 187-pixel height, one
    // caption per level.
    const int tops[] = { 63, 104, 144, 184, 224 };
    for (int i = 0; i < 5; ++i) {
        QLabel* label = addLabel(85, tops[i], 127, 29, true);
        label->setAlignment(Qt::AlignCenter);
        label->setAutoFillBackground(true);
        QPalette p = label->palette();
        // The fifth caption, simultaneous work, gets a deeper red than the four single-task
        // levels.
        p.setColor(QPalette::Window, i == 4 ? QColor(0xFF, 0x80, 0x80) : QColor(0xFF, 0xC0, 0xC0));
        label->setPalette(p);
        lblStufe[i] = label;
    }
    lblHinweis = addLabel(24, 264, 209, 33, true);
    QPalette grey = lblHinweis->palette();
    grey.setColor(QPalette::WindowText, QColor(0x80, 0x80, 0x80));
    lblHinweis->setPalette(grey);

    lblTestdauer = addLabel(32, 320, 201, 17);
    txtDauer = addBox(32, 336);
    lblMinuten = addLabel(64, 339, 89, 17);
    chkVertauschen = new QCheckBox(this);
    chkVertauschen->setGeometry(32, 376, 225, 16);
    chkVertauschen->setFont(dialogFont(true));
    // The check box's text goes on here as a second, wrapping label, indented from x 32 to x 50.
    lblVertauschenZeile2 = addLabel(50, 391, 201, 33, true);

    cmdOK = new QPushButton(this);
    cmdOK->setGeometry(16, 456, 65, 25);
    cmdOK->setFont(dialogFont(true));
    cmdOK->setDefault(true);
    cmdPreSet = new QPushButton(this);
    cmdPreSet->setGeometry(88, 456, 153, 25);
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    connect(cmdPreSet, &QPushButton::clicked, this, [this] { cmdPreSet_Click(); });

    setTabOrder(sldEinstieg, txtDauer);
    setTabOrder(txtDauer, chkVertauschen);
    setTabOrder(chkVertauschen, cmdOK);
    setTabOrder(cmdOK, cmdPreSet);

    bindBox(mtc_keys::Duration, txtDauer);
    bindSlider(mtc_keys::StartLevel, sldEinstieg);
    bindCheck(mtc_keys::Swop, chkVertauschen);
}

void frmMTCStart::setEnglishTexts()
{
    setWindowTitle(QStringLiteral("Multitasking Coordination Test"));
    for (QLabel* heading : { lblTeststufen, lblTestdauer })
        heading->setFont(dialogFont(true));
    lblTeststufen->setText(QStringLiteral("Levels:"));
    lblWahl->setText(QStringLiteral("Please select a level:"));
    // Caption i names slider level i + 1.
    const QString captions[] = { QStringLiteral("    Tracking (Dynamics 1)     single"),
        QStringLiteral("    Tracking (Dynamics 2)     solo"), QStringLiteral(" Instrument monitoring   solo"),
        QStringLiteral("       Acoustic tasks        solo"), QStringLiteral("       Simultaneous         work") };
    for (int i = 0; i < 5; ++i)
        lblStufe[i]->setText(captions[i]);
    lblHinweis->setText(QStringLiteral("Attention: only simultaneous work plays a role in the overall result."));
    lblTestdauer->setText(QStringLiteral("Duration:"));
    lblMinuten->setText(QStringLiteral("minute(s)"));
    chkVertauschen->setText(QStringLiteral("Swap input directions for"));
    lblVertauschenZeile2->setText(
        QStringLiteral("climbing and declining at the tracking tasks (artificial horizon)"));
    cmdOK->setText(QStringLiteral("OK"));
    cmdPreSet->setText(QStringLiteral("Restore defaults"));
}

int frmMTCStart::runSeconds() const
{
    // The dialog's run length is the module's MTCDuration value, which narrows the stored number
    // to int16.
    return m_mtc.MTCDuration();
}

} // namespace cv
