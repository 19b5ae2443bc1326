/*
 * Builds the settings dialog of the optical perception test at fixed pixel positions and binds
 * each control to its key in section OWT. Two rules keep the options consistent.
 * criticalFeatureRule lets at most one critical-feature box stay ticked and locks the shape on
 * "both shapes" while one is ticked. digitPositionRule enables the third-digit box and disables
 * the digit slider when a digit position is ticked, then recount sets the visible-digit count.
 * These rules run from stateChanged signals, so a box they change runs its own rule as well.
 */
#include "frmOWTStart.h"

#include "OwtInstrumentArt.h"
#include "modOWT.h"

#include "families/common/WrappingButton.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

namespace cv {

namespace {
// Marks the two labels that echo the current slider values.
const QColor DarkBlue(0, 0, 192);

void setTextColour(QWidget* widget, const QColor& colour)
{
    QPalette pal = widget->palette();
    pal.setColor(QPalette::WindowText, colour);
    widget->setPalette(pal);
}

} // namespace

frmOWTStart::frmOWTStart(modOWT& module)
    : SettingsDialogBase(module, QSize(257, 625))
{
    setObjectName(QStringLiteral("frmOWTStart"));
    // One bullet stands at the top of each of the eight option groups.
    for (int top : { 11, 59, 123, 219, 335, 395, 466, 522 })
        addBullet(16, top);

    auto checkBox = [this](int left, int top, int width, bool ticked) {
        auto* box = new QCheckBox(this);
        box->setGeometry(left, top, width, 17);
        box->setFont(dialogFont());
        box->setChecked(ticked);
        return box;
    };
    // A page step of 1 makes a click on the trough move the slider by one position.
    auto scrollBar = [this](int top, int min, int max, int value) {
        auto* bar = new QScrollBar(Qt::Horizontal, this);
        bar->setGeometry(32, top, 201, 17);
        bar->setRange(min, max);
        bar->setPageStep(1);
        bar->setValue(value);
        return bar;
    };

    lblDauer = addLabel(32, 8, 201, 17);
    txtDauer = addBox(32, 24);
    txtDauer->setText(QStringLiteral("4"));
    lblMinuten = addLabel(64, 27, 57, 17);
    lblAnzeigedauer = addLabel(32, 56, 209, 17);
    // The display-time slider has 11 positions, 0 to 10, starting at 5. Label4 and Label8 are
    // fixed captions at its two ends.
    scrAnzeigen = scrollBar(72, 0, 10, 5);
    Label4 = addLabel(48, 96, 41, 17);
    Label4->setText(QStringLiteral("0,5"));
    lblAnzeigen = addLabel(77, 96, 41, 17);
    lblAnzeigen->setAlignment(Qt::AlignRight | Qt::AlignTop);
    setTextColour(lblAnzeigen, DarkBlue);
    lblSekunden = addLabel(123, 96, 57, 17);
    setTextColour(lblSekunden, DarkBlue);
    Label8 = addLabel(184, 96, 33, 17);
    Label8->setAlignment(Qt::AlignRight | Qt::AlignTop);
    Label8->setText(QStringLiteral("3,0"));

    lblForm = addLabel(32, 120, 209, 17);
    // The three options are sibling radio buttons, so Qt keeps exactly one of them checked.
    for (std::size_t i = 0; i < optForm.size(); ++i) {
        optForm[i] = new WrappingRadioButton(this);
        optForm[i]->setFont(dialogFont());
    }
    optForm[0]->setGeometry(32, 136, 52, 17);
    optForm[1]->setGeometry(144, 136, 57, 17);
    // This option is 33 pixels high so its long caption can wrap onto two lines.
    optForm[2]->setGeometry(32, 176, 201, 33);
    optForm[2]->setChecked(true);
    picRund = new QLabel(this);
    picRund->setGeometry(84, 140, 32, 32);
    picRund->setPixmap(OwtSamplePicture(OwtRound));
    picEckig = new QLabel(this);
    picEckig->setGeometry(201, 140, 32, 32);
    picEckig->setPixmap(OwtSamplePicture(OwtSquare));

    chkNurForm = checkBox(32, 216, 220, false);
    lblNurFormZeile2 = addLabel(50, 232, 201, 33, true);
    chkNurFarbe = checkBox(32, 260, 220, false);
    lblNurFarbeZeile2 = addLabel(50, 275, 201, 33, true);
    // The alternating box starts ticked; the manual call to setShapeOptionsEnabled below gives the
    // state its rule would have produced.
    chkFormUndFarbe = checkBox(32, 304, 209, true);

    lblZweiStellen = addLabel(32, 332, 225, 17);
    chk2Dahinter = checkBox(32, 348, 113, false);
    // A little right of its designed place, so that the longer caption on its left shows.
    chk2Davor = checkBox(146, 348, 111, false);
    chkGegenueber = checkBox(48, 365, 201, false);
    lblSichtbareZiffern = addLabel(32, 392, 225, 17);
    // The range is 1 to 8 digits, starting at 3 to match lblZiffern's initial text.
    scrZiffern = scrollBar(408, 1, 8, 3);
    Label15 = addLabel(51, 432, 41, 17);
    Label15->setText(QStringLiteral("1"));
    lblZiffern = addLabel(112, 432, 41, 17);
    lblZiffern->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    lblZiffern->setText(QStringLiteral("3"));
    setTextColour(lblZiffern, DarkBlue);
    Label14 = addLabel(184, 432, 30, 17);
    Label14->setAlignment(Qt::AlignRight | Qt::AlignTop);
    Label14->setText(QStringLiteral("8"));

    chkOWTTwoTargetInstrumentsNotSame = checkBox(32, 464, 209, true);
    lblAufeinanderfolgendeZeile2 = addLabel(50, 479, 193, 41, true);
    chkNullpunkt = checkBox(32, 520, 209, true);
    lblNullpunktZeile2 = addLabel(50, 535, 201, 17);

    cmdOK = new QPushButton(this);
    cmdOK->setGeometry(16, 584, 65, 25);
    cmdOK->setFont(dialogFont(true));
    cmdOK->setDefault(true);
    cmdPreSet = new QPushButton(this);
    cmdPreSet->setGeometry(88, 584, 153, 25);
    cmdPreSet->setFont(dialogFont());
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    connect(cmdPreSet, &QPushButton::clicked, this, [this] { cmdPreSet_Click(); });

    // The designed state agrees with the rules: a critical feature ticked fixes "both
    // shapes"; no digit position, so no third digit.
    setShapeOptionsEnabled(false);
    chkGegenueber->setEnabled(false);
    // Called directly because the slider got its value before valueChanged was connected, so
    // lblAnzeigen would otherwise stay empty.
    scrAnzeigen_Scroll();

    // Tab order follows this list rather than the screen: chkGegenueber, chkFormUndFarbe and the
    // successive-values box come after OK.
    QWidget* order[] = { txtDauer, scrAnzeigen, optForm[0], optForm[1], optForm[2], chkNurForm, chkNurFarbe,
        chk2Dahinter, chk2Davor, scrZiffern, chkNullpunkt, cmdOK, chkGegenueber, chkFormUndFarbe, cmdPreSet,
        chkOWTTwoTargetInstrumentsNotSame };
    for (std::size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);
    txtDauer->setFocus();

    // The rules are connected only after the initial states are set, so the constructor's
    // setChecked calls do not trigger them.
    connect(chkNurForm, &QCheckBox::stateChanged, this, &frmOWTStart::chkNurForm_Click);
    connect(chkNurFarbe, &QCheckBox::stateChanged, this, &frmOWTStart::chkNurFarbe_Click);
    connect(chkFormUndFarbe, &QCheckBox::stateChanged, this, &frmOWTStart::chkFormUndFarbe_Click);
    connect(chk2Dahinter, &QCheckBox::stateChanged, this, &frmOWTStart::chk2Dahinter_Click);
    connect(chk2Davor, &QCheckBox::stateChanged, this, &frmOWTStart::chk2Davor_Click);
    connect(chkGegenueber, &QCheckBox::stateChanged, this, &frmOWTStart::chkGegenueber_Click);
    connect(scrAnzeigen, &QScrollBar::valueChanged, this, &frmOWTStart::scrAnzeigen_Scroll);
    connect(scrZiffern, &QScrollBar::valueChanged, this, &frmOWTStart::scrZiffern_Scroll);

    // The order of loading; configurations take their own field order.
    bindBox(owt_keys::Duration, txtDauer);
    bindSlider(owt_keys::ShowDuration, scrAnzeigen);
    bindOption(owt_keys::ShapeRounded, optForm[0]);
    bindOption(owt_keys::ShapeCornered, optForm[1]);
    bindOption(owt_keys::ShapeBoth, optForm[2]);
    bindCheck(owt_keys::OnlyShape, chkNurForm);
    bindCheck(owt_keys::OnlyColor, chkNurFarbe);
    bindCheck(owt_keys::ShapeAndColor, chkFormUndFarbe);
    bindCheck(owt_keys::DigitPrev, chk2Dahinter);
    bindCheck(owt_keys::DigitPast, chk2Davor);
    bindCheck(owt_keys::DigitAdditional, chkGegenueber);
    bindSlider(owt_keys::NumDigits, scrZiffern);
    bindCheck(owt_keys::FreezeZero, chkNullpunkt);
    bindCheck(owt_keys::TwoTargetInstrumentsNotSame, chkOWTTwoTargetInstrumentsNotSame);
}

// The constructor leaves most captions empty; all the visible wording is set here.
void frmOWTStart::setEnglishTexts()
{
    setWindowTitle(QStringLiteral("Optical Perception Test"));
    lblDauer->setText(QStringLiteral("Duration:"));
    lblMinuten->setText(QStringLiteral("minute(s)"));
    lblAnzeigedauer->setText(QStringLiteral("Display duration of the instruments:"));
    lblSekunden->setText(QStringLiteral("seconds"));
    lblForm->setText(QStringLiteral("Shape of the instruments:"));
    optForm[0]->setText(QStringLiteral("round"));
    optForm[1]->setText(QStringLiteral("square"));
    optForm[2]->setText(QStringLiteral("both shapes in every round at the same time"));
    chkNurForm->setText(QStringLiteral("At interrogation only shape determining"));
    lblNurFormZeile2->setText(QStringLiteral("(in one round critical instruments are both black and white)"));
    chkNurFarbe->setText(QStringLiteral("At interrogation only color determining"));
    lblNurFarbeZeile2->setText(QStringLiteral("(in one round critical instruments are both round and square)"));
    chkFormUndFarbe->setText(QStringLiteral("(alternate both options by random)"));
    lblZweiStellen->setText(QStringLiteral("Hand position always 2 pos. away from digit"));
    chk2Dahinter->setText(QStringLiteral("2 positions in front"));
    chk2Davor->setText(QStringLiteral("2 positions behind"));
    chkGegenueber->setText(QStringLiteral("show additionally a third digit"));
    lblSichtbareZiffern->setText(QStringLiteral("Number of visible digits per instrument:"));
    chkOWTTwoTargetInstrumentsNotSame->setText(QStringLiteral("Successive critical"));
    lblAufeinanderfolgendeZeile2->setText(QStringLiteral("must show different values"));
    chkNullpunkt->setText(QStringLiteral("At every round the zero point of all"));
    lblNullpunktZeile2->setText(QStringLiteral("instruments must be at the same position"));
    cmdOK->setText(QStringLiteral("OK"));
    cmdPreSet->setText(QStringLiteral("Restore defaults"));
}

void frmOWTStart::setShapeOptionsEnabled(bool enabled)
{
    for (QRadioButton* option : optForm)
        option->setEnabled(enabled);
}

// x's state is read first because clearing y or z runs their rules nested, and those clear x.
// Restoring value afterwards re-ticks it. A re-set to an unchanged state emits no stateChanged, so
// the nesting stops. A partial state is turned into Unchecked, which runs the rule again and
// enables the shapes.
void frmOWTStart::criticalFeatureRule(QCheckBox* x, QCheckBox* y, QCheckBox* z)
{
    const Qt::CheckState value = x->checkState();
    // Each box that changes runs its own rule at once, nested.
    y->setCheckState(Qt::Unchecked);
    z->setCheckState(Qt::Unchecked);
    x->setCheckState(value);
    if (value == Qt::Checked) {
        optForm[2]->setChecked(true);
        setShapeOptionsEnabled(false);
    } else if (value == Qt::Unchecked) {
        setShapeOptionsEnabled(true);
    } else {
        x->setCheckState(Qt::Unchecked);
    }
}

void frmOWTStart::chkNurForm_Click()
{
    criticalFeatureRule(chkNurForm, chkNurFarbe, chkFormUndFarbe);
}

void frmOWTStart::chkNurFarbe_Click()
{
    criticalFeatureRule(chkNurFarbe, chkNurForm, chkFormUndFarbe);
}

void frmOWTStart::chkFormUndFarbe_Click()
{
    criticalFeatureRule(chkFormUndFarbe, chkNurFarbe, chkNurForm);
}

// o is the box that changed and p the other digit-position box. When o is cleared while p stays
// ticked, the digit slider keeps its current enabled state.
void frmOWTStart::digitPositionRule(QCheckBox* o, QCheckBox* p)
{
    if (o->checkState() == Qt::Checked) {
        scrZiffern->setEnabled(false);
        chkGegenueber->setEnabled(true);
    } else if (o->checkState() == Qt::Unchecked && p->checkState() == Qt::Unchecked) {
        scrZiffern->setEnabled(true);
        chkGegenueber->setEnabled(false);
        // Clearing the third-digit box fires chkGegenueber_Click, which runs recount before the
        // recount below.
        chkGegenueber->setCheckState(Qt::Unchecked);
    } else if (o->checkState() == Qt::Unchecked && p->checkState() == Qt::Checked) {
        chkGegenueber->setEnabled(true);
    }
    recount();
}

void frmOWTStart::chk2Dahinter_Click()
{
    digitPositionRule(chk2Dahinter, chk2Davor);
}

void frmOWTStart::chk2Davor_Click()
{
    digitPositionRule(chk2Davor, chk2Dahinter);
}

void frmOWTStart::chkGegenueber_Click()
{
    recount();
}

// The visible-digit count is the number of ticked boxes, with a minimum of 1. Two positions plus a
// third digit give 3; none ticked gives 1, overriding any value chosen by hand.
void frmOWTStart::recount()
{
    int ticked = 0;
    for (const QCheckBox* box : { chk2Dahinter, chk2Davor, chkGegenueber })
        if (box->checkState() == Qt::Checked)
            ++ticked;
    scrZiffern->setValue(std::max(1, ticked));
    // Set here too because setValue emits nothing when the value is unchanged.
    lblZiffern->setText(QString::number(scrZiffern->value()));
}

void frmOWTStart::scrAnzeigen_Scroll()
{
    // The text comes from the same position table that the run uses for its interval.
    lblAnzeigen->setText(OwtDisplayText(scrAnzeigen->value()));
}

void frmOWTStart::scrZiffern_Scroll()
{
    lblZiffern->setText(QString::number(scrZiffern->value()));
}

} // namespace cv
