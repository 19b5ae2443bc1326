/*
 * Builds the symbol addition settings dialog: boxes for duration and symbol count, three option
 * buttons each beside a SymbolRow showing its set's pictures, the rearrange check box, and OK and
 * defaults buttons. The bind calls tie each control to its settings key, so loading and storing
 * the values go through the base class. selectedSet reads the option state back. runSeconds
 * reports the module's stored duration rather than the text in txtDauer.
 */
#include "frmSAdStart.h"

#include "SadArt.h"
#include "modSAd.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>

namespace cv {

namespace {

// One row of a set's 20 pictures in a thin flat frame of 324 x 20; picture i at 1 + 16 i.
class SymbolRow : public QWidget {
public:
    SymbolRow(QWidget* parent, int set, int top)
        : QWidget(parent)
        , m_set(set)
    {
        setGeometry(55, top, 324, 20);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), Qt::white);
        // Picture i starts at x = 1 + 16 i, so picture 3 is at x 49.
        for (int i = 0; i < SadSymbolCount; ++i)
            p.drawPixmap(1 + 16 * i, 1, SadSymbolPicture(m_set, i));
        p.setPen(Qt::black);
        // The rectangle is shrunk by one so the one-pixel outline's right and bottom edges stay
        // inside the widget.
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }

private:
    int m_set;
};
} // namespace

frmSAdStart::frmSAdStart(modSAd& module)
    : SettingsDialogBase(module, QSize(401, 353))
    , m_sad(module)
{
    setObjectName(QStringLiteral("frmSAdStart"));
    auto label = [this](int l, int t, int w) { return addLabel(l, t, w, 17); };
    // Each bullet sits 3 pixels below the top of its line: labels at 16, 64 and 112 and the check
    // box at 232.
    for (int top : { 19, 67, 115, 235 })
        addBullet(16, top);
    lblDauer = label(32, 16, 201);
    txtDauer = addBox(32, 32);
    lblMinuten = label(64, 35, 100);
    lblAnzahlSymbole = label(32, 64, 300);
    txtAnzahlSymbole = new QLineEdit(this);
    txtAnzahlSymbole->setGeometry(32, 80, 25, 19);
    lblVerwendeterSymbolsatz = label(32, 112, 200);

    // Rows top to bottom: set 1, set 2, set 0.
    const int rowTop[3] = { 184, 136, 160 };
    // rowTop is indexed by set number. Each button goes 1 pixel below its row top and each picture
    // row 1 pixel above it; for set 1, the button is at 137 and the pictures at 135.
    for (int set = 0; set < 3; ++set) {
        auto* option = new QRadioButton(this);
        option->setGeometry(32, rowTop[set] + 1, 17, 17);
        optSymbolsatz[std::size_t(set)] = option;
        new SymbolRow(this, set, rowTop[set] - 1);
    }
    // Set 1, the top row, is the default and is also the option button named in the tab chain.
    optSymbolsatz[1]->setChecked(true);

    chkNeuAnordnen = new QCheckBox(this);
    chkNeuAnordnen->setGeometry(32, 232, 353, 17);
    chkNeuAnordnen->setChecked(true);

    cmdOK = new QPushButton(this);
    cmdOK->setGeometry(64, 312, 81, 25);
    cmdOK->setFont(dialogFont(true));
    cmdOK->setDefault(true);
    cmdPreSet = new QPushButton(this);
    cmdPreSet->setGeometry(160, 312, 177, 25);
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    connect(cmdPreSet, &QPushButton::clicked, this, [this] { cmdPreSet_Click(); });

    setTabOrder(txtDauer, txtAnzahlSymbole);
    setTabOrder(txtAnzahlSymbole, optSymbolsatz[1]);
    setTabOrder(optSymbolsatz[1], chkNeuAnordnen);
    setTabOrder(chkNeuAnordnen, cmdOK);
    setTabOrder(cmdOK, cmdPreSet);

    bindBox(sad_keys::Dauer, txtDauer);
    bindBox(sad_keys::Symbole, txtAnzahlSymbole);
    // A set without an option (only a received configuration can name one) selects
    // nothing new; the selected option stays and is what OK stores.
    bindOptions(sad_keys::Symbolsatz, { optSymbolsatz[0], optSymbolsatz[1], optSymbolsatz[2] });
    bindCheck(sad_keys::NeuAnordnen, chkNeuAnordnen);
}

int frmSAdStart::selectedSet() const
{
    // Returns -1 only when no option button is checked.
    for (int set = 0; set < 3; ++set)
        if (optSymbolsatz[std::size_t(set)]->isChecked())
            return set;
    return -1;
}

void frmSAdStart::setEnglishTexts()
{
    setWindowTitle(QStringLiteral("Symbol Addition"));
    lblDauer->setText(QStringLiteral("Duration:"));
    lblMinuten->setText(QStringLiteral("minute(s)"));
    lblAnzahlSymbole->setText(QStringLiteral("Different symbols in the search box:"));
    lblVerwendeterSymbolsatz->setText(QStringLiteral("Symbol set:"));
    chkNeuAnordnen->setText(QStringLiteral("Arrange symbols in the search box after every line break"));
    cmdOK->setText(QStringLiteral("OK"));
    cmdPreSet->setText(QStringLiteral("Restore defaults"));
}

int frmSAdStart::runSeconds() const
{
    // Read from the module's settings, not from the text box.
    return m_sad.SAdDauer();
}

} // namespace cv
