// SPDX-License-Identifier: GPL-3.0-or-later
#include "accessible_controls.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLineEdit>

#include <memory>

namespace orvane {
namespace {

// A control that moves a cursor, read as a slider with its owner's value.
class RangeInterface final : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    RangeInterface(QWidget* widget, AccessibleValueSource* source)
        : QAccessibleWidget(widget, QAccessible::Slider), m_source(source) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }
    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Value)
            return QString::number(range().current);
        return QAccessibleWidget::text(kind);
    }
    QVariant currentValue() const override { return range().current; }
    void setCurrentValue(const QVariant&) override {} // moved with the keys only
    QVariant maximumValue() const override { return range().maximum; }
    QVariant minimumValue() const override { return range().minimum; }
    QVariant minimumStepSize() const override { return range().step; }

private:
    AccessibleRange range() const {
        return m_source->valueForReaders ? m_source->valueForReaders() : AccessibleRange{};
    }
    AccessibleValueSource* m_source;
};

QAccessibleInterface* programInterfaces(const QString& className, QObject* object) {
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget)
        return nullptr;
    if (className == QLatin1String("orvane::NamedPanel"))
        return new QAccessibleWidget(widget, QAccessible::Grouping);
    if (className == QLatin1String("orvane::StatusNotice"))
        return new QAccessibleWidget(widget, QAccessible::Notification);
    if (auto* source = dynamic_cast<AccessibleValueSource*>(widget))
        return new RangeInterface(widget, source);
    return nullptr;
}

QAccessible::UpdateHandler previousHandler = nullptr;

// What a password edit shows for `text`: a star per character, none without echo.
QString masked(const QLineEdit* edit, const QString& text) {
    return edit->echoMode() == QLineEdit::NoEcho ? QString() : QString(text.size(), QLatin1Char('*'));
}

// Passes every event on, those of an edit that hides its text with the text
// masked: Qt sends the typed characters themselves.
void guardPasswords(QAccessibleEvent* event) {
    const std::unique_ptr<QAccessibleEvent> replacement = MaskedForReaders(event);
    // The handler steps aside while the event goes its ordinary way.
    QAccessible::installUpdateHandler(previousHandler);
    QAccessible::updateAccessibility(replacement ? replacement.get() : event);
    QAccessible::installUpdateHandler(&guardPasswords);
}

} // namespace

std::unique_ptr<QAccessibleEvent> MaskedForReaders(QAccessibleEvent* event) {
    auto* edit = qobject_cast<QLineEdit*>(event->object());
    if (!edit || edit->echoMode() == QLineEdit::Normal)
        return nullptr;
    switch (event->type()) {
    case QAccessible::TextInserted: {
        const auto* inserted = static_cast<QAccessibleTextInsertEvent*>(event);
        return std::make_unique<QAccessibleTextInsertEvent>(edit, inserted->changePosition(),
                                                            masked(edit, inserted->textInserted()));
    }
    case QAccessible::TextRemoved: {
        const auto* removed = static_cast<QAccessibleTextRemoveEvent*>(event);
        return std::make_unique<QAccessibleTextRemoveEvent>(edit, removed->changePosition(),
                                                            masked(edit, removed->textRemoved()));
    }
    case QAccessible::TextUpdated: {
        const auto* updated = static_cast<QAccessibleTextUpdateEvent*>(event);
        return std::make_unique<QAccessibleTextUpdateEvent>(edit, updated->changePosition(),
                                                            masked(edit, updated->textRemoved()),
                                                            masked(edit, updated->textInserted()));
    }
    default:
        return nullptr;
    }
}

void InstallAccessibility() {
    static const bool installed = [] {
        QAccessible::installFactory(&programInterfaces);
        previousHandler = QAccessible::installUpdateHandler(&guardPasswords);
        return true;
    }();
    (void)installed;
}

void TellValueChanged(QWidget* control) {
    if (!QAccessible::isActive())
        return;
    auto* source = dynamic_cast<AccessibleValueSource*>(control);
    const double value = source && source->valueForReaders ? source->valueForReaders().current : 0.0;
    QAccessibleValueChangeEvent event(control, value);
    QAccessible::updateAccessibility(&event);
}

void TellListItemChecked(QWidget* list, int row) {
    if (!QAccessible::isActive())
        return;
    QAccessibleInterface* view = QAccessible::queryAccessibleInterface(list);
    QAccessibleInterface* item = view ? view->child(row) : nullptr;
    if (!item)
        return;
    QAccessible::State changed;
    changed.checked = true;
    QAccessibleStateChangeEvent event(item, changed);
    QAccessible::updateAccessibility(&event);
}

StatusNotice::StatusNotice(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Notice"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(0, 0, 1, 1);
    hide();
}

void Announce(QWidget* window, const QString& message) {
    auto* notice = window->findChild<StatusNotice*>(QStringLiteral("Notice"), Qt::FindDirectChildrenOnly);
    if (!notice)
        notice = new StatusNotice(window);
    // Hidden and shown again, so that the same message twice is said twice.
    notice->hide();
    notice->setAccessibleName(message);
    notice->show();
}

} // namespace orvane
