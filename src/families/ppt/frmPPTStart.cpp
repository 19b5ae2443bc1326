/*
 * Builds the dice folding settings dialog: a duration box, nine category check boxes on a
 * three-by-three grid, each beside a drawn sketch of its category's first net, select-all and
 * select-none buttons, two option boxes, OK and restore. Each input is bound to a settings key,
 * and the base dialog loads and stores values through those bindings. The tab order is set
 * explicitly because the controls are created in a different order. OK intercepts only the
 * missing-category problem and passes everything else to the base class.
 */
#include "frmPPTStart.h"

#include "modPPT.h"

#include "core/ProgramState.h"

#include "families/common/WrappingButton.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>

namespace cv {

namespace {

// The shape of a category's first net: six 17-pixel squares on a 16-pixel pitch, so
// that neighbours share their border line.
class NetSketch : public QWidget {
public:
    NetSketch(QWidget* parent, int net)
        : QWidget(parent)
        , m_net(net)
    {
        // Five columns and three rows on a 16-pixel pitch, plus one pixel so the right and bottom
        // border lines of the last squares still fit: 81 x 49 pixels.
        resize(5 * 16 + 1, 3 * 16 + 1);
        // Clicks pass through the sketch to the dialog behind it, so the sketch never takes input.
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setPen(QPen(Qt::black, 1));
        // The squares are filled with the dialog's own window colour, so only their outlines stand
        // out.
        painter.setBrush(palette().color(QPalette::Window));
        // A square is drawn wherever PptNetLayout gives a non-zero value for this net, column and
        // row.
        for (int x = 0; x < 5; ++x)
            for (int y = 0; y < 3; ++y)
                if (PptNetLayout(m_net, x, y) != 0)
                    painter.drawRect(16 * x, 16 * y, 16, 16);
    }

private:
    int m_net;
};

// The first net of each category.
constexpr int kFirstNet[PptNetCategories] = { 0, 2, 3, 5, 7, 8, 10, 12, 14 };

} // namespace

frmPPTStart::frmPPTStart(modPPT& module)
    : SettingsDialogBase(module, QSize(377, 505))
{
    setObjectName(QStringLiteral("frmPPTStart"));
    // One bullet for each group: duration, categories and the two option boxes, each placed 3
    // pixels below its label's top.
    for (int top : { 19, 80, 352, 403 })
        addBullet(16, top);
    lblDauer = addLabel(32, 16, 201, 17);
    txtDauer = addBox(32, 32);
    lblMinuten = addLabel(64, 35, 57, 17);
    lblGrundflaechen = addLabel(32, 77, 329, 17);

    constexpr int lefts[3] = { 32, 144, 256 };
    constexpr int tops[3] = { 104, 168, 240 };
    for (int i = 0; i < PptNetCategories; ++i) {
        // Category i goes to column i % 3 and row i / 3; category 5, for example, sits at left 256
        // and top 168, and its sketch starts 24 pixels further right.
        const int left = lefts[i % 3], top = tops[i / 3];
        auto* box = new QCheckBox(this);
        box->setObjectName(QStringLiteral("chkArt%1").arg(i));
        box->setGeometry(left, top, 16, 17);
        chkArt[std::size_t(i)] = box;
        auto* sketch = new NetSketch(this, kFirstNet[i]);
        sketch->move(left + 24, top);
    }

    cmdSetzen = new QPushButton(this);
    cmdSetzen->setGeometry(32, 304, 153, 25);
    cmdEntfernen = new QPushButton(this);
    cmdEntfernen->setGeometry(208, 304, 153, 25);
    chkGleicheLage = new WrappingCheckBox(this);
    chkGleicheLage->setGeometry(32, 349, 329, 30);
    chkLoesungAnzeigen = new WrappingCheckBox(this);
    chkLoesungAnzeigen->setGeometry(32, 400, 329, 30);

    cmdOK = new QPushButton(this);
    cmdOK->setGeometry(48, 464, 73, 25);
    cmdOK->setFont(dialogFont(true));
    cmdOK->setDefault(true);
    cmdPreSet = new QPushButton(this);
    cmdPreSet->setGeometry(136, 464, 193, 25);
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    connect(cmdPreSet, &QPushButton::clicked, this, [this] { cmdPreSet_Click(); });
    connect(cmdSetzen, &QPushButton::clicked, this, &frmPPTStart::cmdSetzen_Click);
    connect(cmdEntfernen, &QPushButton::clicked, this, &frmPPTStart::cmdEntfernen_Click);

    // Each setTabOrder call links the previous widget to the next one, which chains the duration
    // box, the nine categories, the two select buttons, the two options, OK and restore.
    QWidget* previous = txtDauer;
    for (QWidget* next : std::initializer_list<QWidget*> { chkArt[0], chkArt[1], chkArt[2], chkArt[3], chkArt[4],
             chkArt[5], chkArt[6], chkArt[7], chkArt[8], cmdSetzen, cmdEntfernen, chkGleicheLage,
             chkLoesungAnzeigen, cmdOK, cmdPreSet }) {
        setTabOrder(previous, next);
        previous = next;
    }

    // Category i is bound to key Layer(i), the same key modPPT::categoryAllowed reads.
    bindBox(ppt_keys::Duration, txtDauer);
    for (int i = 0; i < PptNetCategories; ++i)
        bindCheck(ppt_keys::Layer(i), chkArt[std::size_t(i)]);
    bindCheck(ppt_keys::Simplification, chkGleicheLage);
    bindCheck(ppt_keys::Feedback, chkLoesungAnzeigen);
}

void frmPPTStart::setEnglishTexts()
{
    setWindowTitle(QStringLiteral("Dice Folding Test"));
    lblDauer->setText(QStringLiteral("Duration:"));
    lblMinuten->setText(QStringLiteral("minute(s)"));
    lblGrundflaechen->setText(QStringLiteral("Dice surface types to practice:"));
    cmdSetzen->setText(QStringLiteral("select all"));
    cmdEntfernen->setText(QStringLiteral("select none"));
    chkGleicheLage->setText(QStringLiteral(
        "For simplification show the front of the dice in the same angle as they are shown on the surface."));
    chkLoesungAnzeigen->setText(
        QStringLiteral("If there was selected a wrong dice, show right solution (time will be stopped)"));
    cmdOK->setText(QStringLiteral("OK"));
    cmdPreSet->setText(QStringLiteral("Restore defaults"));
}

void frmPPTStart::cmdOK_Click()
{
    const RunFlags& flags = module().context().flags();
    // In config-view mode and client mode the check is skipped and OK goes straight to the base
    // class.
    if (!flags.ACConfigViewMode && !flags.ACClientMode) {
        const auto problem = module().settingsTable().checkInputs(inputs());
        // Only the no-category message is handled here; any other problem from checkInputs falls
        // through to the base class's OK handling.
        if (problem && problem->message == PptNoCategoryMessage()) {
            module().context().showMessage(this, BoxIcon::None, problem->message);
            // Focus moves to the first category box so the user can tick one immediately.
            chkArt[0]->setFocus();
            return;
        }
    }
    SettingsDialogBase::cmdOK_Click();
}

void frmPPTStart::cmdSetzen_Click()
{
    // Setting the check state of the bound boxes only changes what the dialog shows; the values
    // are stored through the bindings.
    for (QCheckBox* box : chkArt)
        box->setChecked(true);
}

void frmPPTStart::cmdEntfernen_Click()
{
    for (QCheckBox* box : chkArt)
        box->setChecked(false);
}

} // namespace cv
