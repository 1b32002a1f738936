// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A translation for screen tests: every text of the program's own classes comes
// back as "[context] text", so that a test sees which texts a screen translates
// and in which context. Qt's own texts are left as they are. It is in place for
// as long as it lives.

#include <QCoreApplication>
#include <QTranslator>

namespace orvane::testing {

class MarkingTranslator final : public QTranslator {
public:
    MarkingTranslator() { QCoreApplication::installTranslator(this); }
    ~MarkingTranslator() override { QCoreApplication::removeTranslator(this); }
    MarkingTranslator(const MarkingTranslator&) = delete;
    MarkingTranslator& operator=(const MarkingTranslator&) = delete;

    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char* = nullptr,
                      int = -1) const override {
        const QString where = QString::fromUtf8(context);
        if (!where.startsWith(QStringLiteral("orvane::")))
            return {};
        return marked(where, QString::fromUtf8(source));
    }

    // What `text` becomes in `context`.
    static QString marked(const QString& context, const QString& text) {
        return QStringLiteral("[") + context + QStringLiteral("] ") + text;
    }
};

} // namespace orvane::testing
