/*
 * Builds the settings dialog from the level table in BtrLevels. Each level gets a shaded band with
 * its set size and ticks for two channels and tracking. The two columns of query kind and playback
 * are texts filled in setEnglishTexts from the same level info. Two vertical sliders in the Start
 * and Stop columns pick the range. Below come the minutes per level, the vowel box and the
 * buttons. The bind calls at the end tie each control to its stored settings key, which modBTr
 * reads back.
 */
#include "frmBTrStart.h"

#include "BtrLevels.h"
#include "modBTr.h"

#include "families/common/FrameFonts.h"

#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QSlider>

namespace cv {

namespace {

// A column heading written bottom to top. A heading longer than the column is high
// wraps onto further lines across the column, at blanks and after a slash.
class VerticalHeading : public QWidget {
public:
    VerticalHeading(const QString& text, QWidget* parent)
        : QWidget(parent)
        , m_text(QString(text).replace(QLatin1Char('/'), QStringLiteral("/\u200B")))
    {
        // The caption as drawn, turned, for anyone who measures it.
        setProperty("turnedCaption", m_text);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setFont(font());
        // Moving the origin to the bottom left and turning by -90 degrees makes x run upwards. So
        // the text rect is the widget's height long and its width deep, and wrapped lines stack
        // across the column.
        p.translate(0, height());
        p.rotate(-90);
        p.drawText(QRect(0, 0, height(), width()), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, m_text);
    }

private:
    QString m_text;
};

constexpr int RowTop = 111; // level 1
// Spreads the level rows over 206 pixels: level 1 at 111, level 16 at 317, about 13.7 apart, less
// than the 17-pixel row height, hence the overlap.
constexpr double RowStep = 206.0 / 15;

int rowTop(int index)
{
    // Rounded to the nearest pixel. For example, index 1 gives 13.73 + 0.5, or 14, so the row is
    // at 125. Index 2 gives 27.47 + 0.5, which truncates to 27, so the row is at 138.
    return RowTop + int(index * RowStep + 0.5);
}

} // namespace

frmBTrStart::frmBTrStart(modBTr& module)
    : SettingsDialogBase(module, QSize(301, 553))
    , m_btr(module)
{
    setObjectName(QStringLiteral("frmBTrStart"));
    addBullet(16, 11);
    lblTxtTeststufen = addLabel(32, 8, 201, 17);

    auto* table = new QFrame(this);
    table->setGeometry(32, 36, 244, 303);
    table->setFrameShape(QFrame::Box);
    table->setLineWidth(2);

    const QString headings[] = {QStringLiteral("Start"), QStringLiteral("Characters"),
        QStringLiteral("Interrogation individ./chain"), QStringLiteral("Interrogation optical/acoust."),
        QStringLiteral("2 Channels"), QStringLiteral("Tracking"), QStringLiteral("Stop")};
    const int columnLeft[] = {36, 72, 100, 140, 180, 206, 240};
    const int columnWidth[] = {33, 28, 40, 40, 26, 34, 33};
    for (int c = 0; c < 7; ++c) {
        auto* heading = new VerticalHeading(headings[c], this);
        heading->setGeometry(columnLeft[c], 40, columnWidth[c], 62);
        // Turned text needs an outline font: the dialog font is a bitmap font.
        heading->setFont(ArialPixelFont(8.25));
    }
    for (int i = 0; i < BtrLevelCount; ++i) {
        const int level = i + 1;
        const BtrLevel info = BtrLevelInfo(level);
        // Later levels get a deeper red. Level 1 is (255, 232, 232), and each level takes 8 off
        // green and blue, down to (255, 112, 112) for level 16.
        const int shade = 0xE8 - 8 * i;
        auto* row = new QLabel(this);
        row->setGeometry(70, rowTop(i), 170, 17);
        row->setFrameShape(QFrame::Box);
        row->setAutoFillBackground(true);
        QPalette palette = row->palette();
        palette.setColor(QPalette::Window, QColor(255, shade, shade));
        row->setPalette(palette);
        lblStufe[std::size_t(i)] = row;

        auto* count = addLabel(72, rowTop(i) + 1, 28, 15);
        count->setText(QString::number(info.setSize));
        count->setAlignment(Qt::AlignCenter);
        lblTxtAbfrageArt[std::size_t(i)] = addLabel(100, rowTop(i) + 1, 40, 15);
        lblTxtAbfrageWiedergabe[std::size_t(i)] = addLabel(140, rowTop(i) + 1, 40, 15);
        // At the top of the row: the rows overlap, so the bottom of a row lies under the next.
        for (QLabel* l : {lblTxtAbfrageArt[std::size_t(i)], lblTxtAbfrageWiedergabe[std::size_t(i)]})
            l->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        // Levels without two channels or tracking get no label in that column, so the cell shows
        // only the band.
        if (info.stereo) {
            auto* tick = addLabel(180, rowTop(i) + 1, 26, 15);
            tick->setText(QStringLiteral("\u2713"));
            tick->setAlignment(Qt::AlignCenter);
        }
        if (info.tracking) {
            auto* tick = addLabel(206, rowTop(i) + 1, 34, 15);
            tick->setText(QStringLiteral("\u2713"));
            tick->setAlignment(Qt::AlignCenter);
        }
    }
    // The rows' texts lie above every row band, so that the next row's band does not
    // cut their descenders.
    for (int i = 0; i < BtrLevelCount; ++i) {
        lblTxtAbfrageArt[std::size_t(i)]->raise();
        lblTxtAbfrageWiedergabe[std::size_t(i)]->raise();
    }
    for (QSlider** slider : {&sldEinstieg, &sldAusstieg}) {
        *slider = new QSlider(Qt::Vertical, this);
        (*slider)->setRange(1, BtrLevelCount);
        (*slider)->setInvertedAppearance(true); // 1 at the top
        (*slider)->setInvertedControls(true);
        (*slider)->setPageStep(1);
        (*slider)->setTickPosition(QSlider::TicksBothSides);
        (*slider)->setTickInterval(1);
    }
    // The sliders sit in the Start and Stop columns (left 36 and 240, 33 wide), spanning the band
    // rows from 111 to 334.
    sldEinstieg->setGeometry(36, 105, 33, 233);
    sldAusstieg->setGeometry(240, 105, 33, 233);
    sldEinstieg->setValue(1);
    sldAusstieg->setValue(BtrLevelCount);
    // The last level stays at or behind the first: dragging the last before the first
    // snaps it back with a beep, dragging the first past the last pushes it along.
    connect(sldAusstieg, &QSlider::sliderMoved, this, [this](int value) {
        // For example, with the first level at 5, dragging the last to 3 beeps and puts it back to
        // 5.
        if (value < sldEinstieg->value()) {
            QApplication::beep();
            sldAusstieg->setValue(sldEinstieg->value());
        }
    });
    connect(sldEinstieg, &QSlider::sliderMoved, this, [this](int value) {
        // For example, with the last level at 8, dragging the first to 10 moves the last to 10 as
        // well.
        if (sldAusstieg->value() < value)
            sldAusstieg->setValue(value);
    });

    lblTxtHinweis = addLabel(32, 344, 249, 33, true);
    QPalette grey = lblTxtHinweis->palette();
    grey.setColor(QPalette::WindowText, QColor(128, 128, 128));
    lblTxtHinweis->setPalette(grey);

    addBullet(16, 387);
    lblTxtDauerProStufe = addLabel(32, 384, 201, 17);
    txtDauer = addBox(32, 402);
    lblTxtMinuten = addLabel(64, 405, 73, 17);
    addBullet(16, 435);
    lblTxtSpezielleBuchstaben = addLabel(32, 432, 201, 17);
    chkVokale = new QCheckBox(this);
    chkVokale->setGeometry(32, 452, 209, 17);
    chkVokale->setFont(dialogFont());
    chkVokale->setChecked(true);

    cmdOK = new QPushButton(this);
    cmdOK->setGeometry(16, 512, 65, 25);
    cmdOK->setFont(dialogFont(true));
    // As the default button, OK is what Enter activates in the dialog.
    cmdOK->setDefault(true);
    cmdPreSet = new QPushButton(this);
    cmdPreSet->setGeometry(88, 512, 153, 25);
    cmdPreSet->setFont(dialogFont());
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    connect(cmdPreSet, &QPushButton::clicked, this, [this] { cmdPreSet_Click(); });

    // Tab runs from the minutes box to the vowel box, then OK, then Restore defaults.
    setTabOrder(txtDauer, chkVokale);
    setTabOrder(chkVokale, cmdOK);
    setTabOrder(cmdOK, cmdPreSet);

    // The sliders' values are what modBTr reads as BTrLevelStart and BTrLevelStop, and the minutes
    // box is its BTrDurationPerLevel.
    bindBox(btr_keys::DurationPerLevel, txtDauer);
    bindSlider(btr_keys::LevelStart, sldEinstieg);
    bindSlider(btr_keys::LevelStop, sldAusstieg);
    bindCheck(btr_keys::NoVowels, chkVokale);
}

void frmBTrStart::setEnglishTexts()
{
    setWindowTitle(QStringLiteral("Character Tracking Test"));
    lblTxtTeststufen->setText(QStringLiteral("Levels:"));
    for (int i = 0; i < BtrLevelCount; ++i) {
        const BtrLevel info = BtrLevelInfo(i + 1);
        lblTxtAbfrageArt[std::size_t(i)]->setText(
            info.queryLetters == 1 ? QStringLiteral("single") : QStringLiteral("mult."));
        lblTxtAbfrageWiedergabe[std::size_t(i)]->setText(info.spoken ? QStringLiteral("acc.") : QStringLiteral("opt."));
    }
    lblTxtHinweis->setText(
        QStringLiteral("Attention: The test will only be assessed, if all levels are done in one stretch."));
    lblTxtDauerProStufe->setText(QStringLiteral("Duration per level:"));
    lblTxtMinuten->setText(QStringLiteral("minute(s)"));
    lblTxtSpezielleBuchstaben->setText(QStringLiteral("Special characters:"));
    chkVokale->setText(QStringLiteral("don't use vowels"));
    cmdOK->setText(QStringLiteral("OK"));
    cmdPreSet->setText(QStringLiteral("Restore defaults"));
}

int frmBTrStart::runSeconds() const
{
    // A range BtrTotalSeconds rejects comes back as 0 here.
    return m_btr.BTrTotalDuration();
}

} // namespace cv
