// Every caption of every window fits its rectangle in the font the program draws it in:
// the program is started as main starts it, each window is opened as the program opens
// it, and every shown label, check box, option button, push button and drawn button is
// measured with its own font. Runs go in virtual time.
#include "ProgramStarted.h"
#include "core/ui/DrawnButton.h"
#include "core/ui/ProgramFonts.h"
#include "families/RoadFixture.h"
#include "families/common/ResultWindowBase.h"
#include "families/common/SettingsDialogBase.h"
#include "families/common/TestModuleBase.h"
#include "families/common/WrappingButton.h"
#include "families/ta/frmWisTextaufgaben.h"
#include "families/zr/frmWisGetriebe.h"
#include "mainwindow/frmMenu.h"
#include "registry/TestTable.h"
#include "seminar/TestRun.h"
#include "seminar/ui/frmACClient.h"
#include "seminar/ui/frmACServer.h"
#include "SamplePlanFile.h"
#include "training/PlanRecords.h"
#include "training/ui/frmTrainingSchedule.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFontDatabase>
#include <QGlyphRun>
#include <QLabel>
#include <QLineEdit>
#include <QPainterPath>
#include <QPushButton>
#include <QRadioButton>
#include <QRawFont>
#include <QRegularExpression>
#include <QSet>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <QTextDocument>
#include <QTextLayout>

#include <map>

namespace cv::test {

namespace {

// An '&' always drops and keeps the character after it: "&File" gives "File", "A&&B" gives "A&B";
// a lone '&' at the end is kept.
QString withoutMnemonics(QString text)
{
    QString out;
    for (int i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('&') && i + 1 < text.size()) {
            ++i;
        }
        out += text[i];
    }
    return out;
}

QString describe(const QWidget* w)
{
    // The class, name and position relative to the parent; knownOverflows match this string
    // exactly, so a change to its form unmatches them.
    const QString name = w->objectName().isEmpty() ? QStringLiteral("(unnamed)") : w->objectName();
    return QString::fromLatin1(w->metaObject()->className()) + QLatin1Char(' ') + name
        + QStringLiteral(" at (") + QString::number(w->x()) + QStringLiteral(", ") + QString::number(w->y())
        + QLatin1Char(')');
}

QString sizeText(QSize needed, QRect room)
{
    return QStringLiteral("needs %1 x %2 in %3 x %4")
        .arg(needed.width())
        .arg(needed.height())
        .arg(room.width())
        .arg(room.height());
}

// Half a pixel of smoothed ink may stray outside.
constexpr qreal InkTolerance = 0.5;

// Lays `text` out into a `room` of that size with `flags` (alignment, word wrap) as
// QPainter::drawText does, and returns the box its ink covers, relative to the room.
QRectF inkRect(const QFont& font, const QString& text, QSize room, int flags)
{
    const QFontMetricsF fm(font);
    // Only the horizontal alignment goes to the layout; the vertical one is applied below from the
    // total height.
    QTextOption option(Qt::Alignment(flags) & Qt::AlignHorizontal_Mask);
    option.setWrapMode((flags & Qt::TextWordWrap) ? QTextOption::WordWrap : QTextOption::ManualWrap);
    struct Placed {
        QList<QGlyphRun> runs;
        qreal top;
    };
    std::vector<std::unique_ptr<QTextLayout>> layouts;
    std::vector<Placed> lines;
    // Starting at minus the leading makes the first line's top 0; each later line sits one leading
    // below the one before.
    qreal height = -fm.leading();
    for (const QString& paragraph : text.split(QLatin1Char('\n'))) {
        auto layout = std::make_unique<QTextLayout>(paragraph, font);
        layout->setTextOption(option);
        layout->beginLayout();
        for (QTextLine line = layout->createLine(); line.isValid(); line = layout->createLine()) {
            line.setLineWidth(room.width());
            height += fm.leading();
            // Every line is laid out at the origin; its top within the text is kept in `lines` and
            // added when the ink is placed.
            line.setPosition(QPointF(0, 0));
            lines.push_back({ line.glyphRuns(), height });
            height += line.height();
        }
        layout->endLayout();
        layouts.push_back(std::move(layout));
    }
    // Top alignment, or none, leaves the block at the room's top. A room 20 high and text 14 high
    // give top 6 for AlignBottom and 3 for AlignVCenter.
    qreal top = 0;
    if (flags & Qt::AlignBottom)
        top = room.height() - height;
    else if (flags & Qt::AlignVCenter)
        top = (room.height() - height) / 2;
    QRectF ink;
    for (const Placed& line : lines) {
        for (const QGlyphRun& run : line.runs) {
            const QList<quint32> glyphs = run.glyphIndexes();
            const QList<QPointF> at = run.positions();
            for (int i = 0; i < glyphs.size(); ++i) {
                // An outline's own extent; a bitmap glyph's box.
                const QRawFont& raw = run.rawFont();
                // A scalable font gives the outline's real extent, which can be smaller than the
                // glyph's box; a bitmap font gives the box.
                const QRectF box = QFontDatabase::isSmoothlyScalable(raw.familyName(), raw.styleName())
                    ? raw.pathForGlyph(glyphs[i]).boundingRect()
                    : raw.boundingRect(glyphs[i]);
                // Glyphs without ink, such as spaces, would otherwise widen the rectangle.
                if (!box.isEmpty())
                    ink |= box.translated(at[i] + QPointF(0, top + line.top));
            }
        }
    }
    // An empty rectangle when no glyph has ink.
    return ink;
}

// A control that paints its whole rectangle, so that what lies under it is hidden.
bool isOpaque(const QWidget* w)
{
    // Widgets that fill their background, and the listed control types, count as opaque; plain
    // labels and containers are looked through.
    return w->autoFillBackground() || qobject_cast<const QLineEdit*>(w)
        || qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QComboBox*>(w)
        || qobject_cast<const QAbstractSpinBox*>(w) || qobject_cast<const QAbstractScrollArea*>(w);
}

// Empty when the ink of `text`, drawn into `room` of `widget`, lies inside the widget
// (which is what clips it) and no shown sibling stacked above covers it; else why not.
QString inkFault(const QWidget* widget, const QFont& font, const QString& text, const QRect& room, int flags)
{
    const QRectF ink = inkRect(font, text, room.size(), flags).translated(room.topLeft());
    // Text without ink cannot overflow.
    if (ink.isEmpty())
        return {};
    // Shrunk by the tolerance, so that a sibling overlapping the ink by half a pixel or less is
    // not reported.
    const QRectF inside = ink.adjusted(InkTolerance, InkTolerance, -InkTolerance, -InkTolerance);
    const QRect bounds = widget->rect();
    // QRect::right() is width - 1, hence the + 1: in a 33-pixel-wide widget ink may reach x =
    // 33.5.
    if (ink.left() < bounds.left() - InkTolerance || ink.top() < bounds.top() - InkTolerance
        || ink.right() > bounds.right() + 1 + InkTolerance
        || ink.bottom() > bounds.bottom() + 1 + InkTolerance)
        return QStringLiteral("its ink spans (%1, %2) to (%3, %4) in %5 x %6")
            .arg(ink.left(), 0, 'f', 1)
            .arg(ink.top(), 0, 'f', 1)
            .arg(ink.right(), 0, 'f', 1)
            .arg(ink.bottom(), 0, 'f', 1)
            .arg(bounds.width())
            .arg(bounds.height());
    // Siblings created later lie above.
    if (const QWidget* parent = widget->parentWidget()) {
        const QObjectList& siblings = parent->children();
        // Starts just after the widget in its parent's child order, the order the existing comment
        // relies on for stacking.
        for (qsizetype i = siblings.indexOf(const_cast<QWidget*>(widget)) + 1; i < siblings.size(); ++i) {
            const auto* above = qobject_cast<const QWidget*>(siblings.at(i));
            // Windows, siblings hidden within the parent and see-through widgets cannot cover the
            // caption.
            if (!above || above->isWindow() || !above->isVisibleTo(parent) || !isOpaque(above))
                continue;
            // The ink is moved into the parent's coordinates to meet the sibling's geometry; the
            // reported x values go back into the widget's.
            const QRectF covered = QRectF(above->geometry()).intersected(inside.translated(widget->pos()));
            if (!covered.isEmpty())
                return QStringLiteral("%1 covers its ink from x = %2 to %3")
                    .arg(describe(above))
                    .arg(covered.left() - widget->x(), 0, 'f', 1)
                    .arg(covered.right() - widget->x(), 0, 'f', 1);
        }
    }
    return {};
}

// A caption's fault, or an empty string when it fits.
QString labelFault(const QLabel* label)
{
    const QString text = label->text();
    // Blank captions are not measured and give no fault.
    if (text.trimmed().isEmpty())
        return {};
    // The room QLabel gives its text: the contents less the margin and the indent.
    QRect room = label->contentsRect().adjusted(
        label->margin(), label->margin(), -label->margin(), -label->margin());
    const QFontMetrics fm(label->font());
    int indent = label->indent();
    // A negative indent on a framed label is replaced by half the width of 'x' less the margin, as
    // QLabel does; an 'x' of 7 pixels and margin 0 give 3.
    if (indent < 0 && label->frameWidth() > 0)
        indent = fm.horizontalAdvance(QLatin1Char('x')) / 2 - label->margin();
    const Qt::Alignment align = QStyle::visualAlignment(label->layoutDirection(), label->alignment());
    // The indent narrows only the sides the text is aligned to.
    if (indent > 0) {
        if (align & Qt::AlignLeft)
            room.setLeft(room.left() + indent);
        if (align & Qt::AlignRight)
            room.setRight(room.right() - indent);
        if (align & Qt::AlignTop)
            room.setTop(room.top() + indent);
        if (align & Qt::AlignBottom)
            room.setBottom(room.bottom() - indent);
    }
    QSize needed;
    // Auto text counts as rich when Qt::mightBeRichText guesses so; such text is compared by
    // document size only, without the ink or sibling checks.
    const bool rich = label->textFormat() == Qt::RichText
        || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(text));
    if (rich) {
        QTextDocument doc;
        doc.setDefaultFont(label->font());
        doc.setDocumentMargin(0);
        doc.setHtml(text);
        // Without word wrap the document keeps its ideal width, so an over-long line shows up in
        // needed.width().
        if (label->wordWrap())
            doc.setTextWidth(room.width());
        needed = QSize(qCeil(doc.idealWidth()), qCeil(doc.size().height()));
        if (needed.width() <= room.width() && needed.height() <= room.height())
            return {};
        return sizeText(needed, room);
    }
    const int flags = int(align) | (label->wordWrap() ? Qt::TextWordWrap : 0);
    // Plain text is checked by its ink, with mnemonic markers removed as they are not drawn.
    return inkFault(label, label->font(), withoutMnemonics(text), room, flags);
}

QString buttonFault(QAbstractButton* button)
{
    const QString text = withoutMnemonics(button->text());
    if (text.trimmed().isEmpty())
        return {};
    QStyleOptionButton option;
    // The option is filled from the button so that subElementRect sees its state, text, icon and
    // icon size.
    option.initFrom(button);
    option.text = button->text();
    option.icon = button->icon();
    option.iconSize = button->iconSize();
    QStyle::SubElement contents = QStyle::SE_PushButtonContents;
    // The wrapping subclasses are measured with the text broken by WrapWords at the room's width;
    // other buttons draw one unbroken line.
    bool wraps = dynamic_cast<WrappingPushButton*>(button) != nullptr;
    if (qobject_cast<QCheckBox*>(button)) {
        contents = QStyle::SE_CheckBoxContents;
        wraps = dynamic_cast<WrappingCheckBox*>(button) != nullptr;
    } else if (qobject_cast<QRadioButton*>(button)) {
        contents = QStyle::SE_RadioButtonContents;
        wraps = dynamic_cast<WrappingRadioButton*>(button) != nullptr;
    }
    QRect room = button->style()->subElementRect(contents, &option, button);
    // A push button with an icon draws its text after the icon and a 4-pixel gap.
    if (contents == QStyle::SE_PushButtonContents && !button->icon().isNull())
        room.setLeft(room.left() + button->iconSize().width() + 4);
    const QFontMetrics fm(button->font());
    const QString shown = wraps ? WrapWords(text, fm, room.width()) : text;
    // Check boxes and option buttons put their caption left, push buttons centre it.
    const int flags = contents == QStyle::SE_PushButtonContents ? int(Qt::AlignCenter)
                                                                : int(Qt::AlignLeft | Qt::AlignVCenter);
    return inkFault(button, button->font(), shown, room, flags);
}

QString drawnButtonFault(const DrawnButton* button)
{
    // A blank caption needs no room.
    if (button->caption().trimmed().isEmpty())
        return {};
    const QSize needed = button->captionSize();
    const QRect face = button->layout().face;
    // Drawn buttons are compared by size against their face rectangle, not by ink.
    if (needed.width() <= face.width() && needed.height() <= face.height())
        return {};
    return sizeText(needed, face);
}

// A heading drawn turned by 90 degrees reads upwards: its text runs along the height.
QString turnedHeadingFault(const QWidget* heading)
{
    // A widget marks itself a turned heading by carrying this property; its caption is read from
    // it.
    const QString text = heading->property("turnedCaption").toString();
    if (text.trimmed().isEmpty())
        return {};
    // A bitmap font cannot be drawn turned.
    const QFontInfo info(heading->font());
    // The family named by QFontInfo is the one actually matched, not the one asked for.
    if (!QFontDatabase::isSmoothlyScalable(info.family(), info.styleName()))
        return QStringLiteral("turned text in the bitmap font ") + info.family();
    // Measured in the turned frame: the heading's height is the line's length.
    QWidget turned;
    turned.resize(heading->height(), heading->width());
    const QString fault = inkFault(
        &turned, heading->font(), text, turned.rect(), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap);
    // An empty fault stays empty; otherwise " (turned)" marks it as measured in the turned frame.
    return fault.isEmpty() ? fault : fault + QStringLiteral(" (turned)");
}

// Captions that cannot fit by any means: neither the dialog font nor wrapping inside the
// box gives them room. Each is checked to overflow still, so that a mended one leaves
// the list.
struct KnownOverflow {
    const char* window;
    // Must equal describe() of the control, class, name and position included.
    const char* control; // as the failure names it
    const char* text;
    const char* reason;
};

// Each entry must still overflow in every run: the test fails when one fits or is no longer shown.
const KnownOverflow knownOverflows[] = {
    { "main window page 0", "QLabel lblContentLink12 at (3, 216)", "Concentration and Alertness Levels",
        "a help contents link is 185 x 18 in Arial 9 pt: the title needs 205 pixels and the link holds one "
        "line" },
    { "MIC settings", "QLabel (unnamed) at (32, 336)", "Head.:",
        "the heading box at x = 62 lies over the last 3 pixels of the 33-pixel label at x = 32, where the "
        "colon is" },
    { "MIC settings", "QLabel (unnamed) at (204, 336)", "Speed:",
        "the speed box at x = 235 lies over the last 2 pixels of the 33-pixel label at x = 204, where the "
        "colon is" },
};

// An entry matches only when window name, control description and caption all match exactly.
const KnownOverflow* knownOverflow(const QString& window, const QWidget* control, const QString& text)
{
    for (const KnownOverflow& known : knownOverflows)
        if (window == QLatin1String(known.window) && describe(control) == QLatin1String(known.control)
            && text == QString::fromUtf8(known.text))
            return &known;
    return nullptr;
}

// The captions of `window` that do not fit, each as "window: control "text": why".
QStringList captionFaults(
    QWidget* window, const QString& name, int& checked, QSet<const KnownOverflow*>& seen)
{
    QStringList faults;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        // Skips widgets of nested windows, which are walked as their own windows, and widgets
        // hidden within this one.
        if (w->window() != window || !w->isVisibleTo(window))
            continue;
        QString text;
        QString fault;
        if (auto* label = qobject_cast<QLabel*>(w)) {
            // A label showing a picture has no caption to measure.
            if (!label->pixmap().isNull())
                continue;
            text = label->text();
            fault = labelFault(label);
        } else if (auto* button = qobject_cast<QAbstractButton*>(w); button
                   && (qobject_cast<QPushButton*>(w) || qobject_cast<QCheckBox*>(w)
                       || qobject_cast<QRadioButton*>(w))) {
            text = button->text();
            fault = buttonFault(button);
        } else if (auto* drawn = qobject_cast<DrawnButton*>(w)) {
            text = drawn->caption();
            fault = drawnButtonFault(drawn);
        } else if (w->property("turnedCaption").isValid()) {
            text = w->property("turnedCaption").toString();
            fault = turnedHeadingFault(w);
        } else {
            continue;
        }
        // Counted fitting or not, so the case can tell that captions were measured at all.
        ++checked;
        // Known overflows are only looked up for captions that fail; a match is recorded as seen
        // instead of reported.
        if (const KnownOverflow* known = fault.isEmpty() ? nullptr : knownOverflow(name, w, text)) {
            seen.insert(known);
            continue;
        }
        if (!fault.isEmpty())
            faults << name + QStringLiteral(": ") + describe(w) + QStringLiteral(" \"") + text
                    + QStringLiteral("\" (") + w->font().family() + QLatin1Char(' ')
                    + QString::number(QFontInfo(w->font()).pixelSize()) + QStringLiteral(" px): ") + fault;
    }
    return faults;
}

QSet<QWidget*> shownWindows()
{
    // Visible top-level widgets; click() compares two such sets to find what a click opened.
    QSet<QWidget*> shown;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible())
            shown.insert(w);
    return shown;
}

// The runs walked: a configuration of `seconds` that the family's settings dialog
// accepts; the reaction test once in each of its four input modes.
struct FamilyRun {
    const char* config;
    int seconds;
};

// Keyed by family id; a family with several entries, as the reaction test has, is walked once per
// entry. The configuration goes through SplitACConfig to the settings dialog, and seconds is how
// long virtual time runs after the countdown before the result is looked for.
const std::multimap<int16, FamilyRun> familyRuns = {
    { test_ids::ABQ, { "60;1;14;a;b;q;", 60 } },
    { test_ids::DET, { "60;1;1;0;5;1;40;", 60 } },
    { test_ids::InS, { "60;4;8;0;1;", 60 } },
    { test_ids::SAd, { "60;9;0;0;", 60 } },
    { test_ids::OWT, { "60;5;0;0;1;0;0;0;0;0;3;1;1;0;", 60 } },
    { test_ids::AkM, { "120;0;1;1;1;", 120 } },
    { test_ids::WSu, { "60;0;3;0;", 60 } },
    { test_ids::SGT, { "60;1;0;0;0;1;0;30;12;1;2;", 60 } },
    { test_ids::RMS, { "60;1;0;", 60 } },
    { test_ids::BGT, { "60;0;0;0;1;2;1;0;", 60 } },
    { test_ids::BTr, { "60;1;16;1;", 960 } },
    { test_ids::FPT, { "60;5;", 60 } },
    { test_ids::Kur, { "60;8;2;", 60 } },
    { test_ids::ViM, { "60;20;0;2;", 60 } },
    { test_ids::PPT, { "60;1;1;1;1;1;1;1;1;1;0;1;", 60 } },
    { test_ids::TOM, { "60;", 60 } },
    { test_ids::MIC, { "60;0;0;0;;;;1;5;5;5;5;0;0;", 60 } },
    { test_ids::MTC, { "120;5;0;", 120 } },
    { test_ids::RPT, { "60;12;0;", 60 } },
    { test_ids::RPT, { "60;12;1;", 60 } },
    { test_ids::RPT, { "60;12;2;", 60 } },
    { test_ids::RPT, { "60;12;3;", 60 } },
    { test_ids::WRo, { "60;1;2.5;1;2;", 60 } },
    { test_ids::KRe, { "60;0;2;1;300;1;1;1;1;0;0;15;1;5;2;", 60 } },
    { test_ids::WisGetriebe, { "0;1;1;1;1;1;0;0;0;0;0;0;0;0;0;0;0;0;60;", 60 } },
    { test_ids::WisTextaufgaben,
        { "0;1;1;60;2;5;-1;-1;-1;-1;-1;-1;-1;-1;-1;-1;-1;-1;-1;-1;-1;-1;-1;-1;", 60 } },
};

// The countdown before a run starts; the walk advances 500 ms past it.
constexpr qint64 CountdownMs = 3 * 1000;

} // namespace

class Captions : public RoadFixture {
protected:
    Captions()
        : RoadFixture(4713)
    {
    }

    std::unique_ptr<ProgramStart> start;
    QStringList faults;
    QStringList windows; // every window walked
    int checked = 0;
    QSet<const KnownOverflow*> seenOverflows;

    void SetUp() override
    {
        // The program as main starts it; then the families get the fixture's devices.
        test::writeAll(dir.filePath(QStringLiteral("training.dat")), cv::test::samplePlanFile());
        start = cv::test::startedProgram(dir.path());
        // A failed start returns from SetUp and leaves the fixture's own setup undone.
        ASSERT_TRUE(start);
        RoadFixture::SetUp();
    }

    void closeFamilies() override
    {
        for (TestModuleBase* module : registeredFamilies())
            module->CloseTest();
    }

    void TearDown() override
    {
        // The fixture's teardown runs first; then the seminar windows, the other shown windows and
        // the program itself go, in that order, with deferred deletes taken before the program is
        // reset.
        RoadFixture::TearDown();
        if (frmACClient* participant = frmACClient::instance())
            delete participant;
        if (frmACServer* instructor = frmACServer::instance())
            delete instructor;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && w != start->menu() && w != start->background() && w != start->icon())
                w->close();
        flushDeletes();
        start.reset();
        // Run flags are cleared so that the next case starts without this one's.
        program().flags = RunFlags {};
    }

    void walk(QWidget* window, const QString& name)
    {
        ASSERT_TRUE(window) << name.toStdString();
        // Only a shown window is walked; a hidden one would give no visible children to measure.
        EXPECT_TRUE(window->isVisible()) << name.toStdString();
        windows << name;
        faults << captionFaults(window, name, checked, seenOverflows);
        // A picture of each window for review.
        QString file = name;
        // Each run of characters other than letters and digits becomes one '_': "MIC settings"
        // gives captions_MIC_settings.png.
        file.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9]+")), QStringLiteral("_"));
        window->grab().save(
            QDir(test::shotsDir()).filePath(QStringLiteral("captions_") + file + QStringLiteral(".png")));
    }

    // Clicks the main window's drawn button whose caption holds `caption`; returns
    // the windows that this opened.
    QList<QWidget*> clickDrawn(QWidget* window, const QString& caption)
    {
        // The first visible match is clicked; no match gives an empty list, which walkOpened
        // reports as not opened.
        for (DrawnButton* button : window->findChildren<DrawnButton*>())
            if (button->isVisible() && button->caption().contains(caption, Qt::CaseInsensitive))
                return click(button);
        return {};
    }

    // Clicks `button`; returns the windows that this opened.
    QList<QWidget*> click(QWidget* button)
    {
        const QSet<QWidget*> before = shownWindows();
        // A null button is not clicked, and the list of opened windows comes back empty.
        if (button)
            QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
        QList<QWidget*> opened;
        // Windows shown before the click are left out, so only those the click opened are
        // returned.
        for (QWidget* w : shownWindows())
            if (!before.contains(w))
                opened << w;
        return opened;
    }

    void walkOpened(const QList<QWidget*>& opened, const QString& name)
    {
        // Every opened window is walked under the action's name followed by its class.
        EXPECT_FALSE(opened.isEmpty()) << name.toStdString() << " did not open";
        for (QWidget* w : opened)
            walk(w,
                name + QStringLiteral(" (") + QString::fromLatin1(w->metaObject()->className())
                    + QLatin1Char(')'));
    }

    void closeAll(const QList<QWidget*>& opened)
    {
        for (QWidget* w : opened)
            w->close();
        // Deferred deletes are taken so that closed windows do not stay in the top-level list for
        // the next click.
        flushDeletes();
    }

    // The table's entry is taken to be a TestModuleBase; the id must name a registered family.
    TestModuleBase& family(int16 id) { return *static_cast<TestModuleBase*>(familyTable().family(id)); }

    // Walks the family's windows in the run `run`, the family's `index`-th.
    void walkFamily(int16 id, const FamilyRun& run, int index)
    {
        TestModuleBase& module = family(id);
        // Later runs of the same family get " #2", " #3" and so on.
        QString name = QString::fromLatin1(builtInTests()[std::size_t(id)].code);
        if (index > 0)
            name += QStringLiteral(" #%1").arg(index + 1);
        // The selection and the runner's start come before startForm, which gives the settings
        // dialog to walk.
        program().SelectedTest = id;
        testRunner().StartTest(id);
        SettingsDialogBase* dialog = module.startForm();
        ASSERT_TRUE(dialog) << name.toStdString();
        walk(dialog, name + QStringLiteral(" settings"));
        // The configuration is set on the dialog before OK so that the run uses it.
        dialog->SetACConfig(SplitACConfig(QString::fromLatin1(run.config)));
        QTest::mouseClick(dialog->cmdOK, Qt::LeftButton);
        RunWindowBase* window = module.runWindow();
        ASSERT_TRUE(window) << name.toStdString();
        // Moves past the countdown, so the run window shows the running state.
        timers->advance(CountdownMs + 500);
        walk(window, name + QStringLiteral(" run"));
        if (id == test_ids::WisGetriebe || id == test_ids::WisTextaufgaben) {
            // No time limit outside the seminar: Exit ends the run, the result stays in the run window.
            QPushButton* exit = id == test_ids::WisGetriebe
                ? static_cast<frmWisGetriebe*>(window)->cmdBeenden
                : static_cast<frmWisTextaufgaben*>(window)->cmdBeenden;
            QTest::mouseClick(exit, Qt::LeftButton);
            QTest::mouseClick(exit, Qt::LeftButton);
            // The run must have ended after the clicks for the result in the run window to be
            // walked.
            ASSERT_TRUE(window->runEnded()) << name.toStdString();
            walk(window, name + QStringLiteral(" result"));
        } else {
            // The run's length plus 5 s, so that it ends and its result or review shows.
            timers->advance(qint64(run.seconds) * 1000 + 5000);
            if (ResultWindowBase* result = module.resultWindow())
                walk(result, name + QStringLiteral(" result"));
            else
                walk(module.runWindow(), name + QStringLiteral(" review"));
        }
        module.CloseTest();
        // Closed and deleted before the next run, so that windows from one family do not show
        // during the next.
        deleteFamilyWindows();
    }
};

TEST_F(Captions, EveryCaptionOfEveryWindowFitsItsRectangle)
{
    // The dialog font with the classic metrics, as scripts/install-deps installs it.
    EXPECT_TRUE(classicDialogFontLoaded()) << "the dialog font file is missing: install fonts-wine";
    frmMenu* menu = start->menu();
    ASSERT_TRUE(menu && menu->isEnabled());

    // The main window's pages.
    for (int16 tab : { 0, 1, 2, 3, 4 }) {
        // Each page is shown before its walk, as only visible widgets are measured.
        menu->imgTab_Click(tab);
        walk(menu, QStringLiteral("main window page %1").arg(tab));
    }

    // Options and the about box, from the top bar.
    menu->imgTab_Click(1);
    QList<QWidget*> opened = clickDrawn(menu, QStringLiteral("Options"));
    walkOpened(opened, QStringLiteral("options"));
    closeAll(opened);
    opened = clickDrawn(menu, QStringLiteral("About"));
    walkOpened(opened, QStringLiteral("about"));
    closeAll(opened);

    // The plan dialogs, from the plan page.
    menu->imgTab_Click(3);
    for (const char* caption : { "Import", "Export", "Add test", "Adjust" }) {
        // Qt sends no mouse events to a disabled widget, so the menu is enabled before each click.
        menu->setEnabled(true);
        opened = clickDrawn(menu, QString::fromLatin1(caption));
        walkOpened(opened, QStringLiteral("plan dialog ") + QString::fromLatin1(caption));
        closeAll(opened);
    }
    // The schedule: the training repetition's Change, and its dialog for a new date.
    menu->setEnabled(true);
    opened = click(FindButton(menu, 19));
    walkOpened(opened, QStringLiteral("plan dialog schedule"));
    for (QWidget* w : opened) {
        if (auto* schedule = qobject_cast<frmTrainingSchedule*>(w)) {
            // The new-date dialog opens from the schedule, so it is walked while the schedule is
            // still open.
            const QList<QWidget*> added = click(schedule->cmdAdd);
            walkOpened(added, QStringLiteral("plan dialog new date"));
            closeAll(added);
        }
    }
    closeAll(opened);
    menu->setEnabled(true);

    // The seminar windows, from the seminar page: the participant's, and the
    // instructor's on each of its tabs.
    menu->imgTab_Click(2);
    opened = clickDrawn(menu, QStringLiteral("Participant"));
    walkOpened(opened, QStringLiteral("participant window"));
    // The participant window is deleted through its instance, not closed.
    if (frmACClient* participant = frmACClient::instance())
        delete participant;
    menu->setEnabled(true);
    menu->imgTab_Click(2);
    opened = clickDrawn(menu, QStringLiteral("Instructor"));
    walkOpened(opened, QStringLiteral("instructor window"));
    if (frmACServer* instructor = frmACServer::instance()) {
        // Tab 0 is the one walked as the instructor window; tabs missing or hidden are skipped.
        for (int tab = 1; tab < int(instructor->optTab.size()); ++tab) {
            if (!instructor->optTab[std::size_t(tab)] || !instructor->optTab[std::size_t(tab)]->isVisible())
                continue;
            QTest::mouseClick(instructor->optTab[std::size_t(tab)], Qt::LeftButton);
            walk(instructor, QStringLiteral("instructor window tab %1").arg(tab));
        }
        delete instructor;
    }
    menu->setEnabled(true);
    flushDeletes();

    // Every family: its settings dialog, its run after the countdown and its result.
    for (TestModuleBase* module : registeredFamilies()) {
        // Every registered family must have at least one run in familyRuns.
        const auto [first, last] = familyRuns.equal_range(module->fixedId());
        EXPECT_NE(first, last) << "no run for family " << module->fixedId();
        int index = 0;
        for (auto run = first; run != last; ++run)
            walkFamily(module->fixedId(), run->second, index++);
    }

    // A lower bound: the pages, the top-bar, plan and seminar windows, and three walks (settings,
    // run, result or review) for each of at least 20 family runs.
    EXPECT_GE(windows.size(), 5 + 2 + 5 + 4 + 3 * 20) << windows.join(QStringLiteral(", ")).toStdString();
    // Guards against walks that silently measure almost nothing.
    EXPECT_GT(checked, 500);
    // A known overflow not seen in this run has been fixed or not shown, and its entry must go.
    for (const KnownOverflow& known : knownOverflows)
        EXPECT_TRUE(seenOverflows.contains(&known))
            << known.window << ": " << known.control << " \"" << known.text << "\" fits now or was not shown";
    // All faults are listed at once, one per line.
    EXPECT_TRUE(faults.isEmpty()) << faults.size() << " captions do not fit:\n"
                                  << faults.join(QLatin1Char('\n')).toStdString();
}

} // namespace cv::test
