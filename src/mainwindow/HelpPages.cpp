/*
 * Turns a help page's text file into blocks, then into positioned elements for the text area.
 * loadHelpPage reads the numbered file from the help folder. parseHelpPage runs a line-based
 * Parser that groups lines into headings, subheadings, paragraphs, bullets and images.
 * layoutHelpPage stacks the blocks downward, measuring wrapped text with the fonts from
 * helpHeadingFont and helpTextFont. helpElementExtent gives the vertical span of the result. A
 * missing, too large or block-less file yields a fallback page with a heading and a notice.
 */
#include "mainwindow/HelpPages.h"

#include <QFile>
#include <QFontMetrics>
#include <QRegularExpression>

#include <algorithm>
#include <climits>
#include <optional>

namespace cv {

namespace {

// Pixel size of a font given in points on a 96-dpi screen.
int pointsToPixels(double points) { return int(points * 96.0 / 72.0 + 0.5); }

// "[picture 400 300 name] caption" or "[diagram 600 200 name]"
const QRegularExpression& imageLinePattern()
{
    // The pattern is anchored to the whole line: a kind word, two sizes of 1 to 5 digits, a name
    // of letters, digits, '_', '.' or '-', then an optional caption. It is compiled once.
    static const QRegularExpression re(
        QStringLiteral(R"(^\[\s*(picture|diagram)\s+(\d{1,5})\s+(\d{1,5})\s+([A-Za-z0-9_.-]+)\s*\]\s*(.*)$)"));
    return re;
}

// The Parser keeps at most one open text block, which a line either extends or closes. A blank
// line closes it. Headings and subheadings close at once. Images flush the open block and are
// appended directly.
class Parser {
public:
    explicit Parser(QStringList* errors) : m_errors(errors) {}

    HelpPage run(const QString& text)
    {
        QString all = text;
        // The byte order mark is removed so a marker at the start of the first line is still seen.
        if (all.startsWith(QChar(0xFEFF)))
            all.remove(0, 1);
        // Lines are split on '\n' only. line() strips a trailing '\r', so CRLF files parse the
        // same. Line numbers start at 1 for the messages.
        const QStringList lines = all.split(QLatin1Char('\n'));
        for (int i = 0; i < lines.size(); ++i)
            line(i + 1, lines.at(i));
        // The final flush keeps a last block that has no blank line after it.
        flush();
        return m_page;
    }

private:
    void error(int lineNumber, const QString& what)
    {
        // With a null list, the messages are dropped.
        if (m_errors)
            m_errors->append(QStringLiteral("line %1: %2").arg(lineNumber).arg(what));
    }

    void flush()
    {
        if (m_open) {
            // simplified() collapses the spaces added by joining lines. A block that ends up
            // empty, such as a lone "=" or "-", adds nothing.
            m_open->text = m_open->text.simplified();
            if (!m_open->text.isEmpty())
                m_page.blocks.append(*m_open);
            m_open.reset();
        }
    }

    void open(HelpBlockKind kind, const QString& text)
    {
        flush();
        m_open = HelpBlock{kind, text, QString(), QSize()};
    }

    void line(int number, QString raw)
    {
        if (raw.endsWith(QLatin1Char('\r')))
            raw.chop(1);
        const QString trimmed = raw.trimmed();
        if (trimmed.isEmpty()) {
            flush();
            return;
        }
        // Comment lines do not close the open block, so a comment inside a paragraph does not
        // split it.
        if (trimmed.startsWith(QLatin1Char('#')))
            return;
        // A leading backslash lets a line start with '#', '=', '-' or '[' as ordinary text, and it
        // joins an open paragraph or bullet.
        if (trimmed.startsWith(QLatin1Char('\\'))) { // escaped first character: plain text
            continueText(trimmed.mid(1));
            return;
        }
        // "==" is tested before '=' because a subheading line also starts with '='.
        if (trimmed.startsWith(QLatin1String("=="))) {
            open(HelpBlockKind::Subheading, trimmed.mid(2));
            flush();
            return;
        }
        if (trimmed.startsWith(QLatin1Char('='))) {
            // Only the first '=' line becomes the heading, and later ones are reported. A first
            // heading that follows other blocks is kept as the heading but also reported.
            if (m_headingSeen)
                error(number, QStringLiteral("second heading, kept as a subheading"));
            open(m_headingSeen ? HelpBlockKind::Subheading : HelpBlockKind::Heading, trimmed.mid(1));
            if (!m_headingSeen && !m_page.blocks.isEmpty())
                error(number, QStringLiteral("the heading is not the first block"));
            m_headingSeen = true;
            flush();
            return;
        }
        // "- item" loses the marker and its space. A line like "-x" falls through to plain text.
        if (trimmed == QLatin1String("-") || trimmed.startsWith(QLatin1String("- "))) {
            open(HelpBlockKind::Bullet, trimmed.mid(2));
            return;
        }
        // Every line starting with '[' is taken as an image. If it does not match, it is reported
        // and dropped.
        if (trimmed.startsWith(QLatin1Char('['))) {
            image(number, trimmed);
            return;
        }
        continueText(trimmed);
    }

    void continueText(const QString& text)
    {
        // Continuation lines join an open paragraph or bullet with one space. After a heading,
        // which is already closed, they start a new paragraph.
        if (m_open && (m_open->kind == HelpBlockKind::Paragraph || m_open->kind == HelpBlockKind::Bullet)) {
            m_open->text += QLatin1Char(' ') + text;
            return;
        }
        open(HelpBlockKind::Paragraph, text);
    }

    void image(int number, const QString& trimmed)
    {
        flush();
        const QRegularExpressionMatch m = imageLinePattern().match(trimmed);
        if (!m.hasMatch()) {
            error(number, QStringLiteral("unreadable picture line"));
            return;
        }
        const int width = m.captured(2).toInt();
        const int height = m.captured(3).toInt();
        // The 5-digit limit in the pattern keeps toInt in range before this check. "[picture 400
        // 300 gears.png] A gear" passes if the limits allow it, giving a framed 400 x 300 block
        // with the caption "A gear".
        if (width < 1 || height < 1 || width > HelpPictureMaxWidth || height > HelpPictureMaxHeight) {
            error(number, QStringLiteral("picture size %1 x %2 out of range").arg(width).arg(height));
            return;
        }
        HelpBlock block;
        block.kind = m.captured(1) == QLatin1String("picture") ? HelpBlockKind::Picture : HelpBlockKind::Diagram;
        block.size = QSize(width, height);
        block.name = m.captured(4);
        block.text = m.captured(5).simplified();
        m_page.blocks.append(block);
    }

    QStringList* m_errors;
    HelpPage m_page;
    std::optional<HelpBlock> m_open;
    bool m_headingSeen = false;
};

HelpPage standInPage(int number)
{
    HelpPage page;
    page.number = number;
    page.blocks.append({HelpBlockKind::Heading, QStringLiteral("Help page %1").arg(number), QString(), QSize()});
    page.blocks.append({HelpBlockKind::Paragraph,
                        QStringLiteral("The text of this page could not be read from the help folder of the "
                                       "program."),
                        QString(), QSize()});
    return page;
}

int textHeight(const QFont& font, int width, const QString& text)
{
    const QFontMetrics metrics(font);
    // An effectively unlimited height leaves width as the only limit on word wrapping, so the
    // result is the wrapped text's full height.
    return metrics.boundingRect(QRect(0, 0, width, INT_MAX / 4), Qt::TextWordWrap, text).height();
}

} // namespace

HelpPage parseHelpPage(const QString& text, QStringList* errors)
{
    return Parser(errors).run(text);
}

QString helpPageFile(const QString& helpFolder, int number)
{
    // Folder "/x/help" and page 1007 give "/x/help/1007.txt".
    return helpFolder + QLatin1Char('/') + QString::number(number) + QStringLiteral(".txt");
}

HelpPage loadHelpPage(const QString& helpFolder, int number)
{
    QFile file(helpPageFile(helpFolder, number));
    // A file over the size limit is rejected, not shortened.
    if (helpFolder.isEmpty() || !file.open(QIODevice::ReadOnly) || file.size() > HelpPageMaxFileSize)
        return standInPage(number);
    HelpPage page = parseHelpPage(QString::fromUtf8(file.read(HelpPageMaxFileSize)));
    // The parser leaves the number unset, so it is filled in here.
    page.number = number;
    if (page.blocks.isEmpty())
        return standInPage(number);
    return page;
}

QFont helpHeadingFont()
{
    QFont font(QStringLiteral("Liberation Sans"));
    // 11.25 points is 11.25 × 96 / 72 = 15, rounded to 15 pixels.
    font.setPixelSize(pointsToPixels(11.25));
    font.setBold(true);
    return font;
}

QFont helpTextFont(bool bold)
{
    QFont font(QStringLiteral("Liberation Sans"));
    // 9 points gives 9 × 96 / 72 + 0.5 = 12.5, truncated to 12 pixels.
    font.setPixelSize(pointsToPixels(9));
    font.setBold(bold);
    return font;
}

QList<HelpElement> layoutHelpPage(const HelpPage& page)
{
    constexpr int kBulletIndent = 18;
    constexpr int kGap = 8;          // between paragraphs
    constexpr int kHeadingGap = 14;  // below the heading
    constexpr int kSectionGap = 6;   // extra space above a subheading
    constexpr int kPictureGap = 12;  // around pictures
    constexpr int kCaptionGap = 4;   // between a picture and its caption

    QList<HelpElement> elements;
    // y is the top of the next element. A 20-pixel heading occupies 0 to 19, and y becomes 20 + 14
    // = 34. A 48-pixel paragraph then occupies 34 to 81, and y becomes 90.
    int y = 0;
    bool first = true;
    for (const HelpBlock& block : page.blocks) {
        HelpElement element;
        switch (block.kind) {
        case HelpBlockKind::Heading:
        case HelpBlockKind::Subheading:
        case HelpBlockKind::Paragraph:
        case HelpBlockKind::Bullet: {
            const bool heading = block.kind == HelpBlockKind::Heading;
            element.kind = HelpElement::Text;
            element.text = block.text;
            element.font = heading ? helpHeadingFont() : helpTextFont(block.kind == HelpBlockKind::Subheading);
            element.bullet = block.kind == HelpBlockKind::Bullet;
            // The extra 6 pixels above a subheading are skipped when it opens the page.
            if (block.kind == HelpBlockKind::Subheading && !first)
                y += kSectionGap;
            const int left = HelpTextLeft + (element.bullet ? kBulletIndent : 0);
            const int width = HelpTextWidth - (element.bullet ? kBulletIndent : 0);
            element.rect = QRect(left, y, width, textHeight(element.font, width, element.text));
            elements.append(element);
            // bottom() is top + height - 1, hence the + 1. The gap below is 14 after the heading,
            // 4 after a bullet and 8 after other text.
            y = element.rect.bottom() + 1 + (heading ? kHeadingGap : (element.bullet ? kGap / 2 : kGap));
            break;
        }
        case HelpBlockKind::Picture:
        case HelpBlockKind::Diagram: {
            // The previous text already left 8 pixels, so 4 more makes the gap 12. After a
            // heading, which left 14, the gap becomes 18.
            if (!first)
                y += kPictureGap - kGap;
            element.kind = HelpElement::Image;
            element.framed = block.kind == HelpBlockKind::Picture;
            element.name = block.name;
            element.caption = block.text;
            // The image is centred in the text width. One 100 pixels narrower than the text width
            // is indented 50, and one wider than it starts at HelpTextLeft.
            const int left = HelpTextLeft + std::max(0, (HelpTextWidth - block.size.width()) / 2);
            element.rect = QRect(QPoint(left, y), block.size);
            elements.append(element);
            y = element.rect.bottom() + 1;
            if (!block.text.isEmpty()) {
                HelpElement caption;
                caption.kind = HelpElement::Text;
                caption.text = block.text;
                caption.font = helpTextFont();
                caption.font.setItalic(true);
                const int height = textHeight(caption.font, HelpTextWidth, caption.text);
                // The caption is italic, centred and 4 pixels below the image. The 12-pixel gap
                // after the image comes after the caption.
                caption.rect = QRect(HelpTextLeft, y + kCaptionGap, HelpTextWidth, height);
                caption.centred = true;
                elements.append(caption);
                y = caption.rect.bottom() + 1;
            }
            y += kPictureGap;
            break;
        }
        }
        first = false;
    }
    return elements;
}

// Both values start at 0, so top is never above 0 and bottom never below 0, matching the clamping
// in textScrollMaximum. An empty list gives 0 and 0, and a null pointer is skipped.
void helpElementExtent(const QList<HelpElement>& elements, int* top, int* bottom)
{
    int t = 0;
    int b = 0;
    for (const HelpElement& element : elements) {
        t = std::min(t, element.rect.top());
        b = std::max(b, element.rect.top() + element.rect.height());
    }
    if (top)
        *top = t;
    if (bottom)
        *bottom = b;
}

} // namespace cv
