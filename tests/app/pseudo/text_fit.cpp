// SPDX-License-Identifier: GPL-3.0-or-later
#include "text_fit.h"

#include "label_text.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QFontInfo>
#include <QFontMetrics>
#include <QFrame>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOption>
#include <QTextDocument>

#include <algorithm>
#include <cmath>

namespace orvane::testing {
namespace {

// Lower and upper case letters and their accented stand-ins.
const QString kPlain = QStringLiteral("abcdeghiklnorstuyzABCDEGHIKLNORSTUYZ");
// Paired with kPlain by position: both strings hold 36 characters in the same order, so "a" at
// index 0 becomes "å". A letter added to one needs its partner at the same index in the other.
const QString kAccented = QStringLiteral("åƀçđéĝĥîķĺñöŕšţûýžÅƁÇĐÉĜĤÎĶĹÑÖŔŠŢÛÝŽ");
// A translation's extra length, of the source's letters: what the fixed places hold at
// the smallest text size (10 px); a longer translation is rewritten to fit.
constexpr double kLonger = 0.15;

// A character outside the table, such as "m", a digit or a space, comes back unchanged.
QString accented(QChar c) {
    const qsizetype at = kPlain.indexOf(c);
    return at < 0 ? QString(c) : QString(kAccented[at]);
}

// One line of a text, lengthened.
QString pseudoLine(const QString& line, bool richText) {
    // Copies the line character by character, passing over the pieces the program or Qt must still
    // recognise, and accents the rest. The letters seen on the way are collected, and some are
    // repeated at the end to make the line longer.
    QString out;
    QString letters; // the accented letters, to lengthen the line with
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar c = line[i];
        // "%1", "%L1", "%n": kept.
        if (c == u'%') {
            // j ends up just past the marker. "%L1" steps over the L and then the digit, "%12"
            // takes both digits, "%n" takes two characters, and a lone "%" is copied by itself.
            qsizetype j = i + 1;
            if (j < line.size() && line[j] == u'L')
                ++j;
            const qsizetype digits = j;
            while (j < line.size() && line[j].isDigit())
                ++j;
            if (j == digits && i + 1 < line.size() && line[i + 1] == u'n')
                j = i + 2;
            else if (j == digits)
                j = i + 1;
            out += line.mid(i, j - i);
            // Leaves i on the marker's last character, because the loop's own ++i moves on from
            // there.
            i = j - 1;
            continue;
        }
        // A file pattern "*.csv": kept.
        if (c == u'*' && i + 1 < line.size() && line[i + 1] == u'.') {
            out += QStringLiteral("*.");
            i += 2;
            while (i < line.size() && line[i].isLetterOrNumber())
                out += line[i++];
            // The inner loop stopped one past the extension. Without this step back the loop's ++i
            // would swallow the next character, such as the ")" after "*.csv".
            --i;
            continue;
        }
        // A rich-text tag: kept.
        if (richText && c == u'<') {
            // A "<" with no ">" after it is no tag and falls through to be copied as an ordinary
            // character.
            const qsizetype end = line.indexOf(u'>', i);
            if (end > i) {
                out += line.mid(i, end - i + 1);
                i = end;
                continue;
            }
        }
        // The letter after a single "&" is accented on the next pass, so "&File" becomes "&Fîĺé"
        // plus its extra letters. Of "&&" the second is copied at once, or it would be read as the
        // start of a mnemonic.
        if (c == u'&') { // a mnemonic, or "&&" for an ampersand
            out += c;
            if (i + 1 < line.size() && line[i + 1] == u'&')
                out += line[++i];
            continue;
        }
        const QString shown = accented(c);
        out += shown;
        // Letters that have no accented partner count too, while digits and punctuation do not
        // lengthen the line.
        if (c.isLetter())
            letters += shown;
    }
    // Rounded up, so even a single letter grows: 5 letters give 0.75 and thus 1 extra, 10 give 1.5
    // and thus 2. With no letters the count is 0, and the loop below never divides by a size of
    // zero.
    const int extra = static_cast<int>(std::ceil(kLonger * static_cast<double>(letters.size())));
    QString tail;
    for (int k = 0; k < extra; ++k)
        tail += letters[k % letters.size()];
    // The extra letters before a closing colon or full stop, as a longer word would be.
    qsizetype at = out.size();
    // Walks back over closing punctuation and spaces. "Save:" has 4 letters, so one extra, and
    // becomes "ŠåvéŠ:" with the colon still at the end.
    while (at > 0 && QStringLiteral(":.?! ").contains(out[at - 1]))
        --at;
    return out.left(at) + tail + out.mid(at);
}

QString withoutMnemonics(QString text) {
    // The doubled "&&" is parked as a control character first, or removing the single "&" would
    // delete it as well. "Save && &Quit" comes out as "Save & Quit", which is what is drawn and
    // has to be measured.
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    return text.replace(QStringLiteral("\x01"), QStringLiteral("&"));
}

QString describe(const QWidget* control, const QString& text, int needed, int room,
                 const char* dimension = "wide") {
    QString name = control->objectName();
    // A control without an object name is reported by its parent's name and its own class, for
    // example "Grid/QHeaderView" for a header in a table named "Grid".
    if (name.isEmpty() && control->parentWidget())
        name =
            control->parentWidget()->objectName() + QStringLiteral("/") + control->metaObject()->className();
    return QStringLiteral("%1: \"%2\" needs %3 px, has %4 px %5")
        .arg(name, text.left(60))
        .arg(needed)
        .arg(room)
        .arg(QLatin1String(dimension));
}

// The smallest text a class reads from its seats, in pixels.
constexpr int kSmallestTextPx = 10;

// Tolerances: a text may touch its place's edge (width) and let its line gap go (height).
constexpr int kWidthSlack = 1;
// The checks report what exceeds the room by more than the slack: in a place 18 px high a text of
// 20 px passes and one of 21 px is reported.
constexpr int kHeightSlack = 2;

// The kinds of widget a label's text must not run into. inherits also matches subclasses, so
// QAbstractScrollArea covers lists and tables. Labels and plain frames are not among them.
bool isControl(const QWidget* w) {
    return qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QComboBox*>(w) ||
           w->inherits("QLineEdit") || w->inherits("QAbstractSpinBox") ||
           w->inherits("QAbstractScrollArea") || w->inherits("QAbstractSlider") ||
           w->inherits("QProgressBar");
}

// Works in two stages. First the size the text needs is compared with the label's contents. Then
// the rectangle where the text lands is compared with the window, the neighbouring controls and
// the frames around it.
void checkLabel(const QLabel* label, QStringList& found) {
    const QString text = label->text();
    // A label showing a picture draws no text to measure.
    if (text.isEmpty() || !label->pixmap().isNull())
        return;
    const QRect room =
        label->contentsRect().adjusted(label->margin(), label->margin(), -label->margin(), -label->margin());
    const QFontMetrics metrics(label->font());
    QSize needed;
    // Follows QLabel's own rule: AutoText counts as rich when Qt takes the string for markup.
    const bool rich = label->textFormat() == Qt::RichText ||
                      (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(text));
    if (rich) {
        QTextDocument document;
        // A QTextDocument has a margin by default, which would be counted as text and make labels
        // look too small.
        document.setDocumentMargin(0);
        document.setDefaultFont(label->font());
        document.setHtml(text);
        if (label->wordWrap())
            document.setTextWidth(room.width());
        // Once a text width is set, size() reports at least that width, so a wrapped text is
        // measured by idealWidth, the width its lines really use.
        needed = QSize(
            static_cast<int>(std::ceil(label->wordWrap() ? document.idealWidth() : document.size().width())),
            static_cast<int>(std::ceil(document.size().height())));
    } else if (const int lineHeight = SpacedLineHeight(label); lineHeight > 0) {
        // This kind of label has a line height of its own, so the height is lines times that
        // value: 3 lines at 14 px need 42 px. The font's own line spacing would give another
        // result.
        const QStringList lines = text.split(QLatin1Char('\n'));
        int widest = 0;
        for (const QString& line : lines)
            widest = std::max(widest, metrics.horizontalAdvance(line));
        needed = QSize(widest, lineHeight * static_cast<int>(lines.size()));
    } else {
        // The huge rectangle stands for no limit, so the text is measured at its natural size. A
        // wrapped text gets the real width as its limit, yet a single word longer than that still
        // sticks out and is reported as too wide.
        const int flags = static_cast<int>(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
        needed =
            metrics.boundingRect(QRect(0, 0, label->wordWrap() ? room.width() : 100000, 100000), flags, text)
                .size();
    }
    // A label that elides a long text must still show it whole: a cut text
    // hides its meaning from everyone who does not hover over it.
    if (needed.width() > room.width() + kWidthSlack)
        found << describe(label, text, needed.width(), room.width());
    if (needed.height() > room.height() + kHeightSlack)
        found << describe(label, text, needed.height(), room.height(), "high");

    // Where the text is drawn: inside the window, clear of the controls beside it.
    const QWidget* parent = label->parentWidget();
    // A label that is a window of its own has no siblings or surrounding window to run into.
    if (!parent)
        return;
    // Places the text as the label's alignment does, then moves it from label to parent
    // coordinates. A text of 40 px aligned right in a 100 px label at x 10 starts at x 70. The
    // size is capped at the room, since an overflow has been reported above.
    QRect drawn = QStyle::alignedRect(label->layoutDirection(), label->alignment(),
                                      needed.boundedTo(room.size()).expandedTo(QSize(0, 0)), room)
                      .translated(label->pos());
    drawn.setWidth(std::min(needed.width(), room.width()));
    if (!parent->rect().contains(drawn))
        found << QStringLiteral("%1: \"%2\" runs out of its window").arg(label->objectName(), text.left(60));
    for (const QObject* sibling : parent->children()) {
        const auto* other = qobject_cast<const QWidget*>(sibling);
        // Children that are not widgets, such as layouts, drop out by the cast. Hidden controls
        // are skipped because they draw nothing the text could run into.
        if (!other || other == label || !other->isVisibleTo(parent) || !isControl(other))
            continue;
        // The drawn text is compared, not the label's whole geometry, so the empty part of a wide
        // label may lie over a control.
        if (drawn.intersects(other->geometry()))
            found << QStringLiteral("%1: \"%2\" runs into %3")
                         .arg(label->objectName(), text.left(60), other->objectName());
    }
    // A text begun inside a frame (a bevel) ends inside it.
    for (const QObject* sibling : parent->children()) {
        const auto* frame = qobject_cast<const QFrame*>(sibling);
        // The class name must be exactly QFrame: labels and lists derive from it, and the cast
        // alone would treat them as bevels.
        if (!frame || frame == label || qstrcmp(frame->metaObject()->className(), "QFrame") != 0 ||
            !frame->isVisibleTo(parent))
            continue;
        // One pixel in from each side, which keeps the text off the frame's edge.
        const QRect inside = frame->geometry().adjusted(1, 1, -1, -1);
        // The top left corner decides whether the text belongs to this frame. A text that starts
        // outside is not held to it.
        if (inside.contains(drawn.topLeft()) && !inside.contains(drawn))
            found << QStringLiteral("%1: \"%2\" runs across the edge of %3")
                         .arg(label->objectName(), text.left(60), frame->objectName());
    }
}

void checkPushButton(const QPushButton* button, QStringList& found) {
    if (button->text().isEmpty())
        return;
    // A hand-built copy of what the button tells its style, so that the style answers with the
    // contents area it would use for this very button. The default flags matter because a style
    // may keep extra space for such buttons.
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    option.icon = button->icon();
    option.iconSize = button->iconSize();
    if (button->isDefault())
        option.features |= QStyleOptionButton::DefaultButton;
    if (button->autoDefault())
        option.features |= QStyleOptionButton::AutoDefaultButton;
    const QRect room = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
    const QString text = withoutMnemonics(button->text());
    // Measured without a width limit and without mnemonics. An icon takes its own width plus 4 px
    // from the same room.
    const QSize needed =
        button->fontMetrics().boundingRect(QRect(0, 0, 100000, 100000), Qt::AlignCenter, text).size() +
        QSize(button->icon().isNull() ? 0 : button->iconSize().width() + 4, 0);
    if (needed.width() > room.width() + kWidthSlack)
        found << describe(button, text, needed.width(), room.width());
    if (needed.height() > room.height() + kHeightSlack)
        found << describe(button, text, needed.height(), room.height(), "high");
}

// Serves check boxes and radio buttons, which differ just in the sub-element asked for. The
// contents area leaves out the mark, so a width of 100 px offers less than that to the text.
void checkMarkedButton(const QAbstractButton* button, bool radio, QStringList& found) {
    if (button->text().isEmpty())
        return;
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    const QRect room = button->style()->subElementRect(
        radio ? QStyle::SE_RadioButtonContents : QStyle::SE_CheckBoxContents, &option, button);
    const QString text = withoutMnemonics(button->text());
    const QSize needed = button->fontMetrics().boundingRect(QRect(0, 0, 100000, 100000), 0, text).size();
    if (needed.width() > room.width() + kWidthSlack)
        found << describe(button, text, needed.width(), room.width());
    // The height is compared with the whole button rather than with the contents area used for the
    // width.
    if (needed.height() > button->height() + kHeightSlack)
        found << describe(button, text, needed.height(), button->height(), "high");
}

void checkGroupBox(const QGroupBox* group, QStringList& found) {
    if (group->title().isEmpty())
        return;
    QStyleOptionGroupBox option;
    option.initFrom(group);
    option.text = group->title();
    option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
    if (group->isCheckable())
        option.subControls |= QStyle::SC_GroupBoxCheckBox;
    const QRect label =
        group->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, group);
    const QString text = withoutMnemonics(group->title());
    // Measured from the box's left edge, so the place where the style starts the title is
    // included.
    const int needed = label.left() + group->fontMetrics().horizontalAdvance(text);
    // The title ends inside the frame's right edge.
    const int room = group->width() - label.left() - 1;
    // No slack here. In a box 150 px wide with the title starting at 8, a title of 141 px ends at
    // 149 and passes. One of 145 px reaches 153 and is reported as needing 145 with 141 available.
    if (needed > group->width() - 1)
        found << describe(group, text, needed - label.left(), room);
}

// Looks at the current item alone. To check the others, a caller has to select each and ask again.
void checkComboBox(const QComboBox* box, QStringList& found) {
    if (box->currentText().isEmpty())
        return;
    QStyleOptionComboBox option;
    option.initFrom(box);
    option.editable = box->isEditable();
    option.currentText = box->currentText();
    option.subControls = QStyle::SC_All;
    // The edit field area leaves out the drop-down arrow.
    const QRect room =
        box->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, box);
    const int needed = box->fontMetrics().horizontalAdvance(box->currentText());
    if (needed > room.width() + kWidthSlack)
        found << describe(box, box->currentText(), needed, room.width());
}

void checkList(const QListWidget* list, QStringList& found) {
    if (list->horizontalScrollBarPolicy() != Qt::ScrollBarAlwaysOff || list->wordWrap())
        return; // a longer row can be scrolled to, or wraps
    for (int row = 0; row < list->count(); ++row) {
        const QListWidgetItem* item = list->item(row);
        const QRect place = list->visualItemRect(item);
        // Rows scrolled out of view are not judged.
        if (!place.intersects(list->viewport()->rect()))
            continue;
        const int indicator = (item->flags() & Qt::ItemIsUserCheckable) ? 20 : 0;
        // A checkable row gives 20 px to its mark, and each row 6 px more. A text of 100 px
        // therefore counts as 126 in a checkable row and 106 in a plain one.
        const int needed = list->fontMetrics().horizontalAdvance(item->text()) + indicator + 6;
        if (needed > list->viewport()->width() + kWidthSlack)
            found << describe(list, item->text(), needed, list->viewport()->width());
    }
}

void checkHeader(const QHeaderView* header, QStringList& found) {
    // The labels come from the model, so a header without one has nothing to measure.
    if (!header->model() || header->isHidden())
        return;
    const int margin = header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
    for (int section = 0; section < header->count(); ++section) {
        if (header->isSectionHidden(section))
            continue;
        const QString text = header->model()->headerData(section, header->orientation()).toString();
        if (text.isEmpty())
            continue;
        // The style's margin applies on both sides: with a margin of 4 a 60 px section leaves 52
        // px for its title.
        const int room = header->sectionSize(section) - 2 * margin;
        const QSize needed =
            header->fontMetrics().boundingRect(QRect(0, 0, 100000, 100000), Qt::AlignCenter, text).size();
        if (needed.width() > room + kWidthSlack)
            found << describe(header, text, needed.width(), room);
    }
}

// The text a control shows, or nothing when it shows none.
QString shownText(const QWidget* control) {
    if (const auto* label = qobject_cast<const QLabel*>(control))
        return label->pixmap().isNull() ? label->text() : QString();
    if (const auto* button = qobject_cast<const QAbstractButton*>(control))
        return button->text();
    if (const auto* group = qobject_cast<const QGroupBox*>(control))
        return group->title();
    if (const auto* box = qobject_cast<const QComboBox*>(control))
        return box->currentText();
    // The first row is enough for the size check, which uses the list's own font.
    if (const auto* list = qobject_cast<const QListWidget*>(control))
        return list->count() > 0 ? list->item(0)->text() : QString();
    // Other kinds of widget, line edits and headers among them, count as showing nothing and so
    // skip the size check.
    return {};
}

void checkTextSize(const QWidget* control, QStringList& found) {
    const QString text = shownText(control);
    if (text.trimmed().isEmpty())
        return;
    // The size really drawn, whatever unit the font was set in. Exactly 10 px passes and 9 px is
    // reported.
    const int size = QFontInfo(control->font()).pixelSize();
    if (size < kSmallestTextPx)
        found << QStringLiteral("%1: \"%2\" is drawn at %3 px, below %4 px")
                     .arg(control->objectName(), text.left(60))
                     .arg(size)
                     .arg(kSmallestTextPx);
}

} // namespace

QString PseudoText(const QString& source) {
    // Decided once for the whole text: a single line of a rich text may carry no tag that would
    // give it away.
    const bool richText = Qt::mightBeRichText(source);
    QStringList lines = source.split(QLatin1Char('\n'));
    for (QString& line : lines) {
        // The carriage return is set aside and put back afterwards. Left in place it would hide
        // the closing punctuation, and the extra letters would land behind it.
        const bool carriageReturn = line.endsWith(QLatin1Char('\r'));
        if (carriageReturn)
            line.chop(1);
        line = pseudoLine(line, richText) + (carriageReturn ? QStringLiteral("\r") : QString());
    }
    return lines.join(QLatin1Char('\n'));
}

// Once the translator is installed Qt asks it for each translatable text. Context, comment and
// plural number are ignored, so the same source gives the same result everywhere. A null source
// yields a null string, which Qt takes as no translation.
QString PseudoTranslator::translate(const char*, const char* sourceText, const char*, int) const {
    return sourceText ? PseudoText(QString::fromUtf8(sourceText)) : QString();
}

// Returns one line of text for each problem and an empty list when everything checked fits. It
// only measures and leaves the controls as they are, so it can be called again after each change.
QStringList ClippedTexts(QWidget* window) {
    QStringList found;
    for (QWidget* control : window->findChildren<QWidget*>()) {
        // Visible relative to the window, so a window that has not been shown can be checked,
        // while the controls hidden in it are left out.
        if (!control->isVisibleTo(window))
            continue;
        // The size check runs for every visible control; the chain below adds the one check made
        // for its class. A control matching no branch is judged by its text size alone.
        checkTextSize(control, found);
        if (auto* label = qobject_cast<QLabel*>(control))
            checkLabel(label, found);
        else if (auto* button = qobject_cast<QPushButton*>(control))
            checkPushButton(button, found);
        else if (auto* check = qobject_cast<QCheckBox*>(control))
            checkMarkedButton(check, false, found);
        else if (auto* radio = qobject_cast<QRadioButton*>(control))
            checkMarkedButton(radio, true, found);
        else if (auto* group = qobject_cast<QGroupBox*>(control))
            checkGroupBox(group, found);
        else if (auto* box = qobject_cast<QComboBox*>(control))
            checkComboBox(box, found);
        else if (auto* list = qobject_cast<QListWidget*>(control))
            checkList(list, found);
        else if (auto* header = qobject_cast<QHeaderView*>(control))
            checkHeader(header, found);
    }
    return found;
}

} // namespace orvane::testing
