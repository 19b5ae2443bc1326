#pragma once
// Help page files: the parser of the page format (described in assets/help/README.md),
// loading a page by number from the help folder, and laying a page out into the
// positioned text and image elements that the text area shows.
#include <QFont>
#include <QList>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

namespace cv {

enum class HelpBlockKind {
    Heading,    // "= text": the page title at the top
    Subheading, // "== text": a bold paragraph
    Paragraph,  // plain lines, joined until a blank line
    Bullet,     // "- text": an indented list item
    Picture,    // "[picture W H name] caption": framed
    Diagram,    // "[diagram W H name] caption": borderless
};

struct HelpBlock {
    HelpBlockKind kind = HelpBlockKind::Paragraph;
    QString text; // the text, or the caption of a picture or diagram
    QString name; // picture or diagram name
    QSize size;   // picture or diagram size in pixels
};

struct HelpPage {
    int number = -1;
    QList<HelpBlock> blocks;
};

// Upper bounds the parser enforces on a picture or diagram.
inline constexpr int HelpPictureMaxWidth = 644;
inline constexpr int HelpPictureMaxHeight = 1200;
// Page files larger than this are not read.
inline constexpr qint64 HelpPageMaxFileSize = 256 * 1024;

// Parses the text of a page file. Lines it cannot understand are skipped and described
// in errors (when given) as "line N: ..."; the rest of the page is kept.
HelpPage parseHelpPage(const QString& text, QStringList* errors = nullptr);

// "<folder>/<number>.txt"
QString helpPageFile(const QString& helpFolder, int number);

// Reads and parses page number from the folder (UTF-8). A page whose file is missing,
// unreadable or too large becomes a stand-in page that names its number.
HelpPage loadHelpPage(const QString& helpFolder, int number);

// ---- Layout ---------------------------------------------------------------------

// Fonts of the pages: Liberation Sans, 11.25 pt bold headings and 9 pt text, in pixels.
QFont helpHeadingFont();
QFont helpTextFont(bool bold = false);

inline constexpr int HelpTextLeft = 2;
inline constexpr int HelpTextWidth = 644;

struct HelpElement {
    enum Kind { Text, Image };
    Kind kind = Text;
    QRect rect;           // on the page, unscrolled
    QString text;         // text of a text element
    QFont font;           // font of a text element
    bool bullet = false;  // text element drawn with a bullet in front
    bool framed = false;  // image element with a border
    bool centred = false; // text element centred in its rectangle (captions)
    QString name;         // image: picture or diagram name
    QString caption;      // image: caption shown by a placeholder
};

// Places the blocks of a page from the top: the heading at top 0, paragraphs 644 pixels
// wide below one another, pictures centred with their caption underneath.
QList<HelpElement> layoutHelpPage(const HelpPage& page);

// Smallest top and greatest bottom of the elements, starting from 0 (so top <= 0 <= bottom).
void helpElementExtent(const QList<HelpElement>& elements, int* top, int* bottom);

} // namespace cv
