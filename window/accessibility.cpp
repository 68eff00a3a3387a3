// SPDX-FileCopyrightText: 2026 Farbsuche contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/accessibility.h"

#include "layout/form1_layout.h"
#include "window/announcer.h"
#include "window/score_badge.h"
#include "window/value_label.h"

#include <QAccessibleWidget>
#include <QFrame>

namespace farbsuche {

namespace {

// A label whose text is a value: its name is the caption that describes it and
// its text the value; Qt relates it to the caption, whose buddy it is.
class ValueLabelAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit ValueLabelAccessible(ValueLabel* label)
        : QAccessibleWidget(label, QAccessible::StaticText) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::TextInterface ? static_cast<QAccessibleTextInterface*>(this)
                                                  : QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text kind) const override {
        switch (kind) {
        case QAccessible::Name:
            return CaptionText();
        case QAccessible::Value:
            return Value();
        default:
            return QAccessibleWidget::text(kind);
        }
    }

    // The text interface, read only, over the label's text.
    QString text(int start, int end) const override { return Value().mid(start, end - start); }
    int characterCount() const override { return static_cast<int>(Value().size()); }
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    void selection(int, int* start, int* end) const override { *start = *end = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int* start, int* end) const override {
        *start = *end = offset;
        return {};
    }

private:
    const ValueLabel* Label() const { return static_cast<const ValueLabel*>(widget()); }
    QString Value() const { return Label()->text().trimmed(); }
    QString CaptionText() const {
        const QLabel* caption = Label()->CaptionLabel();
        return caption ? caption->text().remove(QLatin1Char(':')).trimmed() : QString();
    }
};

// A colour panel is a picture; its name says which member it shows and its
// channels in words.
class PanelAccessible : public QAccessibleWidget {
public:
    explicit PanelAccessible(QWidget* panel) : QAccessibleWidget(panel, QAccessible::Graphic) {}

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Name) {
            const QString channels = widget()->accessibleDescription();
            return channels.isEmpty()
                       ? widget()->accessibleName()
                       : widget()->accessibleName() + QStringLiteral(", ") + channels;
        }
        return QAccessibleWidget::text(kind);
    }
};

class NotificationAccessible : public QAccessibleWidget {
public:
    explicit NotificationAccessible(Announcer* announcer)
        : QAccessibleWidget(announcer, QAccessible::Notification) {}

    QString text(QAccessible::Text kind) const override {
        return kind == QAccessible::Name ? static_cast<const Announcer*>(widget())->Message()
                                         : QAccessibleWidget::text(kind);
    }
};

// Qt asks by class name; comparing with each class's own meta-object keeps the
// match when a class is renamed.
bool Named(const QString& className, const QMetaObject& meta) {
    return className == QLatin1String(meta.className());
}

QAccessibleInterface* Factory(const QString& className, QObject* object) {
    if (Named(className, Announcer::staticMetaObject))
        return new NotificationAccessible(static_cast<Announcer*>(object));
    if (Named(className, ScoreBadge::staticMetaObject))
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::StaticText);
    if (Named(className, ValueLabel::staticMetaObject))
        return new ValueLabelAccessible(static_cast<ValueLabel*>(object));
    if (Named(className, QFrame::staticMetaObject)) {
        const ControlLayout* control = ControlNamed(object->objectName().toStdString());
        if (control && control->member != NoMember)
            return new PanelAccessible(static_cast<QWidget*>(object));
    }
    return nullptr;
}

} // namespace

void InstallAccessibility() {
    QAccessible::installFactory(Factory);
}

} // namespace farbsuche
