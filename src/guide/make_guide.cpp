// SPDX-License-Identifier: GPL-3.0-or-later
// orvane3-make-guide: turns the "Getting Started" guide, written in Markdown,
// into a PDF with its pictures, using Qt's own text layout and PDF writer.
//
//   orvane3-make-guide --source guide.md --output Getting_Started.pdf
//                      [--images DIR]...
//
// A picture is written in the source as ![caption](name.png) and looked up by
// its file name in each --images folder in turn. A picture found nowhere is
// replaced by a framed note, so a missing screenshot never stops the guide.
//
// Layout of the handout: everything above the first horizontal rule ("---")
// makes the title page, with the version and licence below it; a table of
// contents with page numbers follows on its own page. Each chapter starts a
// page; a heading stays on the page of the text after it, a picture with its
// caption, a line ending in ":" with what it introduces, and a command
// (code block) or formula (quote) is never split across pages; a table that
// fits on a page is kept whole, and a longer one repeats its header row on
// every page. Words are never broken, and a table cell that holds only a
// command keeps it on one line. A chapter starts a new page unless the page
// before would be left mostly empty. Pages are numbered at the foot as a PDF
// viewer counts them, the title page unnumbered.
//
// The PDF has bookmarks (its outline) for the contents page, every chapter and
// every section, and each line of the contents page links to its page. With
// SOURCE_DATE_EPOCH set, the PDF's date is that time and two builds from the
// same sources are byte for byte the same.

#include <QAbstractTextDocumentLayout>
#include <QCommandLineParser>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QHashFunctions>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextImageFormat>
#include <QTextLayout>
#include <QTextTable>
#include <QUrl>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <vector>

#ifndef ORVANE_VERSION
#error "ORVANE_VERSION is set by the build from the project version"
#endif

namespace {

// Pictures are laid out in 96-per-inch pixels: 440 of them are 116 mm, so a
// screen picture and its text share an A4 page.
constexpr double kPictureWidth = 440.0;

// An A4 page in the same 96-per-inch pixels, with margins of 2 cm and room
// for the page number at the foot.
constexpr double kPageWidth = 210.0 / 25.4 * 96.0;
constexpr double kPageHeight = 297.0 / 25.4 * 96.0;
constexpr double kMargin = 20.0 / 25.4 * 96.0;
constexpr double kFootRoom = 10.0 / 25.4 * 96.0;

// A screen picture with a thin grey frame, so that white screens stand out
// from the white page. Small pictures (the icon) stay as they are.
QImage framed(const QImage& picture) {
    if (picture.width() < 300)
        return picture;
    QImage image(picture.width() + 2, picture.height() + 2, QImage::Format_RGB32);
    image.fill(QColor(0x80, 0x80, 0x80));
    QPainter painter(&image);
    painter.drawImage(1, 1, picture);
    return image;
}

QImage missingPicture(const QString& name) {
    QImage image(620, 120, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setPen(QPen(Qt::gray, 3));
    painter.drawRect(image.rect().adjusted(1, 1, -2, -2));
    painter.setPen(Qt::darkGray);
    QFont font = painter.font();
    font.setPixelSize(22);
    painter.setFont(font);
    painter.drawText(image.rect(), Qt::AlignCenter, QStringLiteral("(picture not available: %1)").arg(name));
    return image;
}

QImage findPicture(const QString& name, const QStringList& folders) {
    const QString fileName = QFileInfo(QUrl(name).path()).fileName();
    for (const QString& folder : folders) {
        const QString path = QDir(folder).filePath(fileName);
        QImage image;
        if (QFileInfo::exists(path) && image.load(path))
            return framed(image);
    }
    std::fprintf(stderr, "orvane3-make-guide: warning: picture %s not found\n", qPrintable(fileName));
    return missingPicture(fileName);
}

// Gives every picture of the document its image and its printed size.
void attachPictures(QTextDocument& document, const QStringList& folders) {
    struct Placed {
        int position;
        int length;
        QTextImageFormat format;
    };
    std::vector<Placed> pictures;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (fragment.isValid() && fragment.charFormat().isImageFormat())
                pictures.push_back(
                    {fragment.position(), fragment.length(), fragment.charFormat().toImageFormat()});
        }
    }
    for (Placed& picture : pictures) {
        const QString name = picture.format.name();
        const QImage image = findPicture(name, folders);
        document.addResource(QTextDocument::ImageResource, QUrl(name), image);
        const double width = std::min<double>(kPictureWidth, image.width());
        picture.format.setWidth(width);
        picture.format.setHeight(width * image.height() / image.width());
        QTextCursor cursor(&document);
        cursor.setPosition(picture.position);
        cursor.setPosition(picture.position + picture.length, QTextCursor::KeepAnchor);
        cursor.setCharFormat(picture.format);
        QTextBlockFormat centred = cursor.blockFormat();
        centred.setAlignment(Qt::AlignHCenter);
        cursor.setBlockFormat(centred);
    }
}

// Every chapter (a first-level heading) after the first starts a new page.
void breakPagesBeforeChapters(QTextDocument& document) {
    bool first = true;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        if (block.blockFormat().headingLevel() != 1)
            continue;
        if (first) {
            first = false;
            continue;
        }
        QTextBlockFormat format = block.blockFormat();
        format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
        QTextCursor(block).setBlockFormat(format);
    }
}

double pageContentHeight() {
    return kPageHeight - 2 * kMargin - kFootRoom;
}

bool isHeading(const QTextBlock& block) {
    return block.blockFormat().headingLevel() > 0;
}

bool isPicture(const QTextBlock& block) {
    for (auto it = block.begin(); !it.atEnd(); ++it)
        if (it.fragment().charFormat().isImageFormat())
            return true;
    return false;
}

// A command or a formula: a line of a code block, or a quoted block.
bool isUnbreakable(const QTextBlock& block) {
    const QTextBlockFormat format = block.blockFormat();
    return format.nonBreakableLines() || format.hasProperty(QTextFormat::BlockCodeFence) ||
           format.intProperty(QTextFormat::BlockQuoteLevel) > 0;
}

int pageOf(double y) {
    return static_cast<int>(std::floor(y / kPageHeight));
}

// Where a block's lines are measured from, in document coordinates: its
// layout's place, and for a block in a table cell the cell's place too.
double blockOrigin(const QTextBlock& block) {
    return block.document()->documentLayout()->blockBoundingRect(block).top();
}

double lineTop(const QTextBlock& block, int line) {
    return blockOrigin(block) + block.layout()->lineAt(line).rect().top();
}

double lineBottom(const QTextBlock& block, int line) {
    return blockOrigin(block) + block.layout()->lineAt(line).rect().bottom();
}

int firstPage(const QTextBlock& block) {
    return pageOf(lineTop(block, 0));
}
int lastPage(const QTextBlock& block) {
    return pageOf(lineBottom(block, block.layout()->lineCount() - 1) - 0.5);
}

bool laidOut(const QTextBlock& block) {
    return block.isValid() && block.isVisible() && block.layout() && block.layout()->lineCount() > 0;
}

void breakBefore(const QTextBlock& block) {
    QTextBlockFormat format = block.blockFormat();
    format.setPageBreakPolicy(format.pageBreakPolicy() | QTextFormat::PageBreak_AlwaysBefore);
    QTextCursor(block).setBlockFormat(format);
}

bool startsPage(const QTextBlock& block) {
    return (block.blockFormat().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore) != 0;
}

// A chapter whose page before would be less than half full continues that
// page instead (a short introduction shares its page with the first chapter).
void joinShortPages(QTextDocument& document) {
    document.documentLayout()->documentSize();
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        if (block.blockFormat().headingLevel() != 1 || !startsPage(block) || !laidOut(block.previous()))
            continue;
        const QTextBlock before = block.previous();
        const double bottom = lineBottom(before, before.layout()->lineCount() - 1);
        const double used = bottom - pageOf(bottom) * kPageHeight - kMargin;
        if (startsPage(before) || used >= pageContentHeight() / 2)
            continue;
        QTextBlockFormat format = block.blockFormat();
        format.setPageBreakPolicy(QTextFormat::PageBreak_Auto);
        QTextCursor(block).setBlockFormat(format);
        document.documentLayout()->documentSize();
    }
}

// A heading, a picture (with its caption) and a line ending in ":" stay on
// the page of what follows them.
bool keepsWithNext(const QTextBlock& block) {
    return block.isValid() &&
           (isHeading(block) || isPicture(block) || block.text().trimmed().endsWith(QLatin1Char(':')));
}

QList<QTextTable*> tablesOf(QTextDocument& document) {
    QList<QTextTable*> tables;
    for (QTextFrame* frame : document.rootFrame()->childFrames())
        if (auto* table = qobject_cast<QTextTable*>(frame))
            tables.append(table);
    return tables;
}

// Tables as a handout needs them: the header row repeated on each page, and a
// cell that is only a command (code) kept on one line, so that no option is
// cut in two.
void formatTables(QTextDocument& document) {
    for (QTextTable* table : tablesOf(document)) {
        QTextTableFormat format = table->format();
        format.setHeaderRowCount(1);
        table->setFormat(format);
        for (int row = 0; row < table->rows(); ++row)
            for (int column = 0; column < table->columns(); ++column) {
                const QTextTableCell cell = table->cellAt(row, column);
                // The Markdown reader leaves an empty line before the text of
                // a table's first cell; the header reads bold.
                QTextCursor start = cell.firstCursorPosition();
                if (start.block().text().isEmpty() && start.block().next().isValid() &&
                    start.block().next().position() < cell.lastCursorPosition().position())
                    start.deleteChar();
                if (row == 0) {
                    QTextCursor whole = cell.firstCursorPosition();
                    whole.setPosition(cell.lastCursorPosition().position(), QTextCursor::KeepAnchor);
                    QTextCharFormat bold;
                    bold.setFontWeight(QFont::Bold);
                    whole.mergeCharFormat(bold);
                    continue;
                }
                QTextBlock block = cell.firstCursorPosition().block();
                bool code = !block.text().trimmed().isEmpty();
                for (auto it = block.begin(); code && !it.atEnd(); ++it)
                    code = it.fragment().text().trimmed().isEmpty() ||
                           it.fragment().charFormat().fontFixedPitch() ||
                           it.fragment().charFormat().fontFamilies().toStringList().contains(
                               QStringLiteral("monospace"));
                if (!code)
                    continue;
                // As high as a line of the text beside it, so that a row
                // breaks across pages whole.
                QTextBlockFormat blockFormat = block.blockFormat();
                blockFormat.setNonBreakableLines(true);
                blockFormat.setLineHeight(QFontMetricsF(document.defaultFont()).lineSpacing(),
                                          QTextBlockFormat::MinimumHeight);
                QTextCursor cursor(block);
                cursor.setBlockFormat(blockFormat);
                cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
                QTextCharFormat smaller;
                smaller.setFontPointSize(8.0);
                cursor.mergeCharFormat(smaller);
            }
    }
}

// A table split across pages that would fit on one moves to the next page.
bool keepTableTogetherOnce(QTextDocument& document) {
    for (QTextTable* table : tablesOf(document)) {
        if (table->format().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore)
            continue;
        const QRectF box = document.documentLayout()->frameBoundingRect(table);
        const bool split = pageOf(box.top()) != pageOf(box.bottom() - 0.5);
        const bool atTop = pageOf(box.top()) * kPageHeight + kMargin + 1 >= box.top();
        if (!split || atTop || box.height() >= pageContentHeight())
            continue;
        // What introduces the table (its heading, a line ending in ":") moves
        // with it.
        QTextBlock first = table->firstCursorPosition().block().previous();
        while (laidOut(first) && !startsPage(first) && keepsWithNext(first) &&
               keepsWithNext(first.previous()))
            first = first.previous();
        if (laidOut(first) && keepsWithNext(first) && pageOf(lineTop(first, 0)) == pageOf(box.top())) {
            if (startsPage(first) ||
                pageOf(lineTop(first, 0)) * kPageHeight + kMargin + 1 >= lineTop(first, 0))
                continue; // it already starts its page
            breakBefore(first);
            return true;
        }
        QTextTableFormat format = table->format();
        format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
        table->setFormat(format);
        return true;
    }
    return false;
}

// One pass over the laid-out document: the first block that must move to the
// next page gets a page break before it. False when every block is in place
// (or a block already starting a page cannot be helped).
bool keepTogetherOnce(QTextDocument& document) {
    document.documentLayout()->documentSize(); // lays the document out
    if (keepTableTogetherOnce(document))
        return true;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        if (!laidOut(block) || startsPage(block) || QTextCursor(block).currentTable())
            continue;
        // A run of command or formula lines moves whole when it would be split
        // and fits on a page.
        if (isUnbreakable(block) && !isUnbreakable(block.previous())) {
            QTextBlock last = block;
            while (laidOut(last.next()) && isUnbreakable(last.next()))
                last = last.next();
            const double height = lineBottom(last, last.layout()->lineCount() - 1) - lineTop(block, 0);
            if (firstPage(block) != lastPage(last) && height < pageContentHeight() &&
                pageOf(lineTop(block, 0)) * kPageHeight + kMargin + 1 < lineTop(block, 0)) {
                breakBefore(block);
                return true;
            }
        }
        const QTextBlock next = block.next();
        if (keepsWithNext(block) && laidOut(next) && lastPage(block) != firstPage(next) &&
            pageOf(lineTop(block, 0)) * kPageHeight + kMargin + 1 < lineTop(block, 0)) {
            breakBefore(block);
            return true;
        }
    }
    return false;
}

void keepTogether(QTextDocument& document) {
    for (int pass = 0; pass < 400 && keepTogetherOnce(document); ++pass) {
    }
}

struct ContentsEntry {
    QTextBlock heading;
    QTextBlock entry;
};

struct Contents {
    QTextBlock title; // the "Contents" heading
    std::vector<ContentsEntry> entries;
};

// Turns the first horizontal rule into the title page's end: the version and
// licence below the title, then the table of contents on a page of its own,
// then the text from a new page. Returns the contents entries, their page
// numbers still to be filled in.
Contents makeTitleAndContents(QTextDocument& document) {
    QTextBlock rule;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        if (block.blockFormat().hasProperty(QTextFormat::BlockTrailingHorizontalRulerWidth)) {
            rule = block;
            break;
        }
    if (!rule.isValid())
        return {};
    QTextBlock text = rule.next();

    // The title page: everything above the rule, centred, lower on the page.
    for (QTextBlock block = document.begin(); block != rule; block = block.next()) {
        QTextBlockFormat format = block.blockFormat();
        format.setAlignment(Qt::AlignHCenter);
        if (block == document.begin())
            format.setTopMargin(180);
        QTextCursor(block).setBlockFormat(format);
    }
    QTextCursor cursor(rule);
    QTextBlockFormat plain;
    plain.setAlignment(Qt::AlignHCenter);
    plain.setTopMargin(24);
    cursor.setBlockFormat(plain);
    QTextCharFormat small;
    small.setFontPointSize(9);
    cursor.insertText(QStringLiteral("Version %1").arg(QStringLiteral(ORVANE_VERSION)), small);
    cursor.insertBlock(plain);
    cursor.insertText(QStringLiteral("Orvane 3 is free software under the GNU General Public License, "
                                     "version 3 or later."),
                      small);

    // The contents page.
    QTextBlockFormat contentsHead;
    contentsHead.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    contentsHead.setHeadingLevel(0);
    contentsHead.setBottomMargin(12);
    QTextCharFormat headFont;
    headFont.setFontPointSize(16);
    headFont.setFontWeight(QFont::Bold);
    cursor.insertBlock(contentsHead, headFont);
    cursor.insertText(QStringLiteral("Contents"), headFont);
    Contents contents;
    contents.title = cursor.block();

    std::vector<QTextBlock> headings;
    for (QTextBlock block = text; block.isValid(); block = block.next())
        if (block.blockFormat().headingLevel() == 1 || block.blockFormat().headingLevel() == 2)
            headings.push_back(block);
    const double textWidth = kPageWidth - 2 * kMargin;
    std::vector<ContentsEntry>& entries = contents.entries;
    for (const QTextBlock& heading : headings) {
        const int level = heading.blockFormat().headingLevel();
        QTextBlockFormat format;
        format.setIndent(0);
        format.setLeftMargin(level == 1 ? 0 : 18);
        format.setTopMargin(level == 1 ? 8 : 1);
        format.setTabPositions(
            {QTextOption::Tab(textWidth - format.leftMargin() - 1, QTextOption::RightTab)});
        QTextCharFormat font;
        font.setFontPointSize(10);
        font.setFontWeight(level == 1 ? QFont::Bold : QFont::Normal);
        cursor.insertBlock(format, font);
        cursor.insertText(heading.text() + QStringLiteral("\t00"), font);
        entries.push_back({heading, cursor.block()});
    }
    breakBefore(text);
    return contents;
}

// The page numbers, as a PDF viewer counts them: the title page is page 1.
void fillContents(QTextDocument& document, const std::vector<ContentsEntry>& entries) {
    document.documentLayout()->documentSize();
    for (const ContentsEntry& entry : entries) {
        const int page = firstPage(entry.heading) + 1;
        QTextCursor cursor(entry.entry);
        cursor.movePosition(QTextCursor::EndOfBlock);
        cursor.movePosition(QTextCursor::StartOfBlock, QTextCursor::KeepAnchor);
        const QString text = entry.entry.text();
        cursor.insertText(text.left(text.lastIndexOf(QLatin1Char('\t')) + 1) + QString::number(page),
                          entry.entry.charFormat());
    }
}

// Drops the platform's note about a missing runtime folder, which a build
// machine often has; everything else is passed on.
void quietMessages(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (text.contains(QStringLiteral("XDG_RUNTIME_DIR")))
        return;
    std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, text)));
}

// Draws each page of the paginated document with its number at the foot;
// a title page has none.
void printPages(QTextDocument& document, QPdfWriter& writer, bool titlePage) {
    const int pages = std::max(1, static_cast<int>(std::ceil(document.size().height() / kPageHeight - 0.01)));
    QPainter painter(&writer);
    const double scale = writer.width() / kPageWidth;
    painter.scale(scale, scale);
    QFont footFont = document.defaultFont();
    footFont.setPointSizeF(9.0);
    for (int page = 0; page < pages; ++page) {
        if (page > 0)
            writer.newPage();
        painter.save();
        painter.translate(0, -page * kPageHeight);
        QAbstractTextDocumentLayout::PaintContext context;
        context.clip = QRectF(0, page * kPageHeight, kPageWidth, kPageHeight);
        painter.setClipRect(context.clip);
        document.documentLayout()->draw(&painter, context);
        painter.restore();
        if (page > 0 || !titlePage) {
            painter.setFont(footFont);
            painter.setPen(Qt::darkGray);
            painter.drawText(QRectF(0, kPageHeight - kMargin - kFootRoom / 2, kPageWidth, kFootRoom),
                             Qt::AlignHCenter | Qt::AlignVCenter, QString::number(page + 1));
        }
    }
}

// Where a bookmark or a link of the contents page leads: a page (counted from
// 0) and a height on it, in the layout's pixels from the page's top.
struct Place {
    int page = 0;
    double top = 0;
};

struct Bookmark {
    QString title;
    int level = 1; // 1 for a chapter (and the contents), 2 for a section
    Place place;
};

struct Link {
    int page = 0;
    QRectF area; // on its page, in the layout's pixels
    Place target;
};

struct Navigation {
    std::vector<Bookmark> bookmarks;
    std::vector<Link> links;
};

Place placeOf(const QTextBlock& block) {
    const double top = lineTop(block, 0);
    const int page = pageOf(top);
    return {page, top - page * kPageHeight};
}

Navigation navigationOf(QTextDocument& document, const Contents& contents) {
    document.documentLayout()->documentSize();
    Navigation navigation;
    if (!laidOut(contents.title))
        return navigation;
    navigation.bookmarks.push_back({contents.title.text(), 1, placeOf(contents.title)});
    for (const ContentsEntry& entry : contents.entries) {
        if (!laidOut(entry.heading) || !laidOut(entry.entry))
            continue;
        const Place target = placeOf(entry.heading);
        navigation.bookmarks.push_back(
            {entry.heading.text(), entry.heading.blockFormat().headingLevel(), target});
        const Place from = placeOf(entry.entry);
        const QRectF line = document.documentLayout()->blockBoundingRect(entry.entry);
        navigation.links.push_back({from.page,
                                    QRectF(line.left(), from.top - 1, line.width(),
                                           lineBottom(entry.entry, entry.entry.layout()->lineCount() - 1) -
                                               lineTop(entry.entry, 0) + 2),
                                    target});
    }
    return navigation;
}

// A text string of the PDF in UTF-16 with its byte order mark, as hex.
QByteArray pdfText(const QString& text) {
    QByteArray bytes("\xFE\xFF", 2);
    for (const QChar c : text) {
        bytes.append(static_cast<char>(c.unicode() >> 8));
        bytes.append(static_cast<char>(c.unicode() & 0xFF));
    }
    return '<' + bytes.toHex().toUpper() + '>';
}

// The body of object `number` (between "obj" and "endobj"), as the PDF writer
// left it; empty when it is not there.
QByteArray objectBody(const QByteArray& pdf, int number) {
    const QByteArray head = '\n' + QByteArray::number(number) + " 0 obj";
    const qsizetype start = pdf.indexOf(head);
    if (start < 0)
        return {};
    const qsizetype body = start + head.size();
    const qsizetype end = pdf.indexOf("endobj", body);
    return end < 0 ? QByteArray() : pdf.mid(body, end - body).trimmed();
}

// The object a key of a dictionary refers to ("/Key 12 0 R"), or 0.
int reference(const QByteArray& dictionary, const QByteArray& key) {
    const qsizetype at = dictionary.lastIndexOf(key + ' ');
    if (at < 0)
        return 0;
    return dictionary.mid(at + key.size() + 1).split(' ').value(0).trimmed().toInt();
}

QByteArray number(double value) {
    return QByteArray::number(value, 'f', 2);
}

// Adds the bookmarks and the contents page's links to the PDF written by
// QPdfWriter, as an update at its end (the way a PDF is amended). `scale` turns
// the layout's pixels into points.
bool addNavigation(QByteArray& pdf, const Navigation& navigation, double scale, double pageHeight) {
    const qsizetype trailerAt = pdf.lastIndexOf("trailer");
    const qsizetype startxrefAt = pdf.lastIndexOf("startxref");
    if (trailerAt < 0 || startxrefAt < trailerAt)
        return false;
    const QByteArray trailer = pdf.mid(trailerAt, startxrefAt - trailerAt);
    const QByteArray previous = pdf.mid(startxrefAt + 9).split('%').value(0).trimmed();
    const int root = reference(trailer, "/Root");
    const int info = reference(trailer, "/Info");
    int size =
        trailer.mid(trailer.indexOf("/Size") + 5).trimmed().split(' ').value(0).split('\n').value(0).toInt();
    QByteArray catalog = objectBody(pdf, root);
    const QByteArray pagesBody = objectBody(pdf, reference(catalog, "/Pages"));
    const qsizetype kids = pagesBody.indexOf('[');
    if (root == 0 || size == 0 || kids < 0 || !catalog.endsWith(">>"))
        return false;
    std::vector<int> pages;
    const QByteArray kidList = pagesBody.mid(kids + 1, pagesBody.indexOf(']', kids) - kids - 1).simplified();
    const QList<QByteArray> words = kidList.split(' ');
    for (qsizetype i = 0; i + 2 < words.size(); i += 3)
        pages.push_back(words[i].toInt());
    const auto destination = [&](const Place& place) {
        if (place.page < 0 || place.page >= static_cast<int>(pages.size()))
            return QByteArray("null");
        return '[' + QByteArray::number(pages[place.page]) + " 0 R /XYZ 0 " +
               number(pageHeight - place.top * scale + 4) + " null]";
    };

    std::vector<std::pair<int, QByteArray>> objects; // the new and changed objects

    // The outline: chapters at the top level, their sections below them, all
    // open (each /Count is how many bookmarks show below).
    const int outline = size++;
    std::vector<int> ids(navigation.bookmarks.size());
    for (int& id : ids)
        id = size++;
    std::vector<int> parents(ids.size(), outline);
    for (size_t i = 0; i < ids.size(); ++i)
        if (navigation.bookmarks[i].level > 1)
            for (size_t j = i; j-- > 0;)
                if (navigation.bookmarks[j].level == 1) {
                    parents[i] = ids[j];
                    break;
                }
    for (size_t i = 0; i < ids.size(); ++i) {
        QByteArray item = "<<\n/Title " + pdfText(navigation.bookmarks[i].title) + "\n/Parent " +
                          QByteArray::number(parents[i]) + " 0 R\n/Dest " +
                          destination(navigation.bookmarks[i].place) + '\n';
        std::vector<int> siblings;
        std::vector<int> children;
        for (size_t j = 0; j < ids.size(); ++j) {
            if (parents[j] == parents[i])
                siblings.push_back(static_cast<int>(j));
            if (parents[j] == ids[i])
                children.push_back(ids[j]);
        }
        const auto self = std::find(siblings.begin(), siblings.end(), static_cast<int>(i));
        if (self != siblings.begin())
            item += "/Prev " + QByteArray::number(ids[*(self - 1)]) + " 0 R\n";
        if (self + 1 != siblings.end())
            item += "/Next " + QByteArray::number(ids[*(self + 1)]) + " 0 R\n";
        if (!children.empty())
            item += "/First " + QByteArray::number(children.front()) + " 0 R\n/Last " +
                    QByteArray::number(children.back()) + " 0 R\n/Count " +
                    QByteArray::number(children.size()) + '\n';
        objects.emplace_back(ids[i], item + ">>");
    }
    std::vector<int> top;
    for (size_t i = 0; i < ids.size(); ++i)
        if (parents[i] == outline)
            top.push_back(ids[i]);
    QByteArray outlineBody = "<<\n/Type /Outlines\n";
    if (!top.empty())
        outlineBody += "/First " + QByteArray::number(top.front()) + " 0 R\n/Last " +
                       QByteArray::number(top.back()) + " 0 R\n/Count " + QByteArray::number(ids.size()) +
                       '\n';
    objects.emplace_back(outline, outlineBody + ">>");
    catalog.chop(2);
    objects.emplace_back(root, catalog.trimmed() + "\n/Outlines " + QByteArray::number(outline) +
                                   " 0 R\n/PageMode /UseOutlines\n>>");

    // The contents page's lines, each a link to its page, added to the
    // annotations of the page it is on.
    std::vector<QByteArray> annotations(pages.size());
    for (const Link& link : navigation.links) {
        if (link.page < 0 || link.page >= static_cast<int>(pages.size()))
            continue;
        const int id = size++;
        const QRectF area = link.area;
        objects.emplace_back(id, "<<\n/Type /Annot\n/Subtype /Link\n/Rect [" + number(area.left() * scale) +
                                     ' ' + number(pageHeight - area.bottom() * scale) + ' ' +
                                     number(area.right() * scale) + ' ' +
                                     number(pageHeight - area.top() * scale) + "]\n/Border [0 0 0]\n/Dest " +
                                     destination(link.target) + "\n>>");
        annotations[link.page] += ' ' + QByteArray::number(id) + " 0 R";
    }
    for (size_t page = 0; page < pages.size(); ++page) {
        if (annotations[page].isEmpty())
            continue;
        const QByteArray pageBody = objectBody(pdf, pages[page]);
        const int annots = reference(pageBody, "/Annots");
        QByteArray list = objectBody(pdf, annots);
        if (annots == 0 || !list.startsWith('[') || !list.endsWith(']'))
            return false;
        list.chop(1);
        objects.emplace_back(annots, list.trimmed() + annotations[page] + " ]");
    }

    QByteArray update;
    std::vector<std::pair<int, qsizetype>> offsets;
    if (!pdf.endsWith('\n'))
        update += '\n';
    for (const auto& [id, body] : objects) {
        offsets.emplace_back(id, pdf.size() + update.size());
        update += QByteArray::number(id) + " 0 obj\n" + body + "\nendobj\n";
    }
    const qsizetype xref = pdf.size() + update.size();
    update += "xref\n0 1\n0000000000 65535 f \n";
    std::sort(offsets.begin(), offsets.end());
    for (const auto& [id, offset] : offsets)
        update += QByteArray::number(id) + " 1\n" + QByteArray::number(offset).rightJustified(10, '0') +
                  " 00000 n \n";
    update +=
        "trailer\n<<\n/Size " + QByteArray::number(size) + "\n/Root " + QByteArray::number(root) + " 0 R\n";
    if (info != 0)
        update += "/Info " + QByteArray::number(info) + " 0 R\n";
    update += "/Prev " + previous + "\n>>\nstartxref\n" + QByteArray::number(xref) + "\n%%EOF\n";
    pdf += update;
    return true;
}

// The time a reproducible build is made at (SOURCE_DATE_EPOCH), if any.
std::optional<QDateTime> sourceDate() {
    bool ok = false;
    const qint64 seconds = qEnvironmentVariable("SOURCE_DATE_EPOCH").toLongLong(&ok);
    if (!ok)
        return std::nullopt;
    return QDateTime::fromSecsSinceEpoch(seconds, Qt::UTC);
}

// The PDF writer stamps the file with the current time; a reproducible build
// gets SOURCE_DATE_EPOCH's instead, written in the same number of bytes so
// that the file's index of objects stays right.
void setCreationDate(QByteArray& pdf, const QDateTime& date) {
    const QByteArray key = "/CreationDate (";
    const qsizetype start = pdf.indexOf(key);
    const qsizetype end = start < 0 ? -1 : pdf.indexOf(')', start + key.size());
    if (end < 0)
        return;
    const qsizetype length = end - start - key.size();
    QByteArray stamp = "D:" + date.toUTC().toString(QStringLiteral("yyyyMMddHHmmss")).toLatin1() + 'Z';
    if (length == stamp.size() + 6)
        stamp += "00'00'";
    if (length == stamp.size())
        pdf.replace(start + key.size(), length, stamp);
}

} // namespace

int main(int argc, char* argv[]) {
    // Fonts and pictures are written in the order of Qt's hash tables: with a
    // fixed seed, in the same order at every build.
    QHashSeed::setDeterministicGlobalSeed();
    qInstallMessageHandler(quietMessages);
    QGuiApplication application(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Builds the Getting Started guide as a PDF."));
    parser.addHelpOption();
    const QCommandLineOption sourceOption(QStringLiteral("source"), QStringLiteral("Guide text (Markdown)."),
                                          QStringLiteral("file"));
    const QCommandLineOption outputOption(QStringLiteral("output"), QStringLiteral("PDF to write."),
                                          QStringLiteral("file"));
    const QCommandLineOption imagesOption(QStringLiteral("images"),
                                          QStringLiteral("Folder to look for pictures in."),
                                          QStringLiteral("folder"));
    parser.addOptions({sourceOption, outputOption, imagesOption});
    parser.process(application);
    if (!parser.isSet(sourceOption) || !parser.isSet(outputOption)) {
        std::fprintf(stderr, "orvane3-make-guide: --source and --output are needed\n");
        return 2;
    }

    QFile source(parser.value(sourceOption));
    if (!source.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "orvane3-make-guide: cannot read %s\n", qPrintable(source.fileName()));
        return 1;
    }
    const QString text = QString::fromUtf8(source.readAll());

    QTextDocument document;
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSizeF(10.0);
    document.setDefaultFont(font);
    QTextOption wrapping = document.defaultTextOption();
    wrapping.setWrapMode(QTextOption::WordWrap);
    document.setDefaultTextOption(wrapping);
    document.setMarkdown(text, QTextDocument::MarkdownDialectGitHub);
    attachPictures(document, parser.values(imagesOption));
    formatTables(document);
    breakPagesBeforeChapters(document);
    document.setPageSize(QSizeF(kPageWidth, kPageHeight));
    QTextFrameFormat page = document.rootFrame()->frameFormat();
    page.setLeftMargin(kMargin);
    page.setRightMargin(kMargin);
    page.setTopMargin(kMargin);
    page.setBottomMargin(kMargin + kFootRoom);
    document.rootFrame()->setFrameFormat(page);
    const Contents contents = makeTitleAndContents(document);
    joinShortPages(document);
    keepTogether(document);
    fillContents(document, contents.entries);
    keepTogether(document); // the numbers change no line; this only confirms it
    const Navigation navigation = navigationOf(document, contents);

    const QString outputPath = parser.value(outputOption);
    const QString partialPath = outputPath + QStringLiteral(".part");
    QFile::remove(partialPath);
    double scale = 0;
    double pageHeight = 0;
    {
        QPdfWriter writer(partialPath);
        writer.setTitle(QStringLiteral("Orvane 3 - Getting Started"));
        writer.setCreator(QStringLiteral("Orvane 3 guide builder"));
        writer.setPageLayout(
            QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
        writer.setResolution(300);
        printPages(document, writer, !contents.entries.empty());
        scale = writer.width() / kPageWidth * 72.0 / writer.resolution();
        pageHeight = writer.pageLayout().fullRectPoints().height();
    }
    QFile partial(partialPath);
    if (partial.open(QIODevice::ReadWrite)) {
        QByteArray pdf = partial.readAll();
        if (const std::optional<QDateTime> date = sourceDate())
            setCreationDate(pdf, *date);
        if (!navigation.bookmarks.empty() && !addNavigation(pdf, navigation, scale, pageHeight))
            std::fprintf(stderr, "orvane3-make-guide: warning: the PDF has no bookmarks\n");
        partial.seek(0);
        if (partial.write(pdf) != pdf.size()) {
            std::fprintf(stderr, "orvane3-make-guide: cannot write %s\n", qPrintable(partialPath));
            return 1;
        }
        partial.close();
    }
    // Replace the old guide only with a complete new one.
    if (QFileInfo(partialPath).size() == 0) {
        std::fprintf(stderr, "orvane3-make-guide: nothing was written to %s\n", qPrintable(partialPath));
        return 1;
    }
    QFile::remove(outputPath);
    if (!QFile::rename(partialPath, outputPath)) {
        std::fprintf(stderr, "orvane3-make-guide: cannot write %s\n", qPrintable(outputPath));
        return 1;
    }
    return 0;
}
